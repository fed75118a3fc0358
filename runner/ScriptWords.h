#pragma once

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Reading the words of a script: whole numbers, numbers and truth words, all in full (a word
// with anything after its number is no number).
#if defined(__cpp_lib_to_chars)
inline constexpr bool kCharconvReadsReals = true;
#else
// The browser build's library reads whole numbers only; the others go through strtod there.
inline constexpr bool kCharconvReadsReals = false;
#endif

template <class Number>
std::optional<Number> numberWord(std::string_view word) {
    Number value{};
    if constexpr (std::is_floating_point_v<Number> && !kCharconvReadsReals) {
        const std::string text(word);
        char* stop = nullptr;
        if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])))
            return std::nullopt;
        value = static_cast<Number>(std::strtod(text.c_str(), &stop));
        if (stop != text.c_str() + text.size())
            return std::nullopt;
    } else {
        const char* end = word.data() + word.size();
        const auto [ptr, ec] = std::from_chars(word.data(), end, value);
        if (ec != std::errc() || ptr != end)
            return std::nullopt;
    }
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
