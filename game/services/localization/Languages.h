#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A language the game ships: its file's name (also the value kept under "Language"), its entry
// on the first-run screen's list and its entry on the main menu's list, in its own words.
struct Language {
    std::string_view file;
    std::string_view firstRunEntry;
    std::string_view ownName;
};

// In the order of both lists; a list position is an index here.
inline constexpr std::array<Language, 7> kLanguages = {{
    {"English", "ENGLISH", "English"},
    {"Spanish", "SPANISH", "Español"},
    {"Chinese", "CHINESE", "中文"},
    {"Protegues", "PROTEGUES", "Português"},
    {"Russian", "RUSSIAN", "Русский"},
    {"French", "FRENCH", "Français"},
    {"Vietnamese", "VIETNAMESE", "Tiếng Việt"},
}};

// The file names alone, in list order.
inline constexpr std::array<std::string_view, kLanguages.size()> kLanguageFiles = [] {
    std::array<std::string_view, kLanguages.size()> files{};
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        files[i] = kLanguages[i].file;
    return files;
}();

// One list's entries (`&Language::firstRunEntry` or `&Language::ownName`), in list order.
inline std::vector<std::string> languageEntries(std::string_view Language::*entry) {
    std::vector<std::string> entries;
    for (const Language& language : kLanguages)
        entries.emplace_back(language.*entry);
    return entries;
}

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
