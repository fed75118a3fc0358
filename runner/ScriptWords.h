#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

// Reading the words of a script: whole numbers, numbers and truth words, all in full (a word
// with anything after its number is no number).
template <class Number>
std::optional<Number> numberWord(std::string_view word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

inline std::optional<bool> truthWord(std::string_view word) {
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    return std::nullopt;
}
