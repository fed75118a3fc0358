#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The languages the game ships, in the order of the language lists of the first-run screen and
// of the main menu. Each name is also its language file's name and the value kept under
// "Language".
inline constexpr std::array<std::string_view, 7> kLanguageFiles = {
    "English", "Spanish", "Chinese", "Protegues", "Russian", "French", "Vietnamese",
};

// Language files are text resources in this folder: "Localization/English", ...
inline constexpr std::string_view kLocalizationFolder = "Localization/";

// The position of a language in the lists, or nothing for a name that is none of them.
constexpr std::optional<int> languagePosition(std::string_view fileName) {
    for (std::size_t i = 0; i < kLanguageFiles.size(); ++i) {
        if (kLanguageFiles[i] == fileName)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// The language at a list position, or nothing outside the list.
constexpr std::optional<std::string_view> languageAt(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= kLanguageFiles.size())
        return std::nullopt;
    return kLanguageFiles[static_cast<std::size_t>(position)];
}
