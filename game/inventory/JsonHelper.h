#pragma once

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

    // The items of a saved text, whoever wrote it: members in any order, unknown members ignored,
    // missing members at their defaults, elements that are not objects skipped. Icons and models
    // stay empty. A text that does not parse, has no "Items" list or holds a member of the wrong
    // type or range is damaged: nothing comes back and the log says why.
    static std::optional<std::vector<std::shared_ptr<Item>>> FromJson(std::string_view text,
                                                                      engine::Log& log);
};
