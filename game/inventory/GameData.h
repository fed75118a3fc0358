#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/inventory/PlainRecord.h"

// The name a new test record carries until one is given.
inline constexpr std::string_view kPlaceholderName = "Castaway";

// The test record of the JSON file store.
struct GameData {
    std::string Name{kPlaceholderName};
    std::vector<std::int32_t> lisl;

    static constexpr auto kFields =
        std::tuple{RecordField<GameData, std::string>{"Name", &GameData::Name},
                   RecordField<GameData, std::vector<std::int32_t>>{"lisl", &GameData::lisl}};
};

// A second test record; nothing saves it.
struct GameData2 {
    std::string FatherName{kPlaceholderName};

    static constexpr auto kFields =
        std::tuple{RecordField<GameData2, std::string>{"FatherName", &GameData2::FatherName}};
};
