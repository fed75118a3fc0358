#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Item.h"

namespace engine {
class Log;
}

// The saved text of an item list ("DataInventory", "DataStorage"): one object whose only member
// "Items" holds the items in list order, each with its members in field order. The icon and model
// references are written as {"instanceID":N}, N being a number made from the reference's resource
// path (0 for none); they mean nothing once read back, where the item database supplies them again.
class JsonHelper {
public:
    // The compact text, without spaces or line breaks. Null entries are left out.
    static std::string ToJson(const std::vector<std::shared_ptr<Item>>& array);
    // The same, indented over several lines when prettyPrint is set.
    static std::string ToJson(const std::vector<std::shared_ptr<Item>>& array, bool prettyPrint);

    // What a read left out.
    struct Salvage {
        // Elements that are objects but hold a member of the wrong type or range.
        std::size_t damaged = 0;
        // Elements past `room`.
        std::size_t beyondRoom = 0;
    };

    // The items of a saved text, whoever wrote it: members in any order, unknown members ignored,
    // missing members at their defaults, elements that are not objects skipped. Icons and models
    // stay empty. A damaged element (a member of the wrong type or range) is left out and the
    // others kept; at most `room` items are read, the rest skipped as they are parsed, so a huge
    // text costs time in its length and memory in `room`. A text that does not parse or has no
    // "Items" list gives nothing. The log says what was left out and why.
    static std::optional<std::vector<std::shared_ptr<Item>>> FromJson(
        std::string_view text, engine::Log& log,
        std::size_t room = std::numeric_limits<std::size_t>::max(), Salvage* salvage = nullptr);
};
