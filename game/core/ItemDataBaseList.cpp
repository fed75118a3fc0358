/*
 * Looks items up by a linear search that hands out copies, so changing a result's own fields
 * leaves the record alone; the attribute list is still shared.
 */
#include "game/core/ItemDataBaseList.h"

#include <algorithm>
#include <cctype>

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts matter because tolower is undefined for negative values, which a plain char
        // can hold for bytes outside ASCII.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

template <class Match>
std::shared_ptr<Item> copyOfFirst(const std::vector<std::shared_ptr<Item>>& items, Match match) {
    // Null entries are skipped before the match runs, so match may take a reference.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const auto& item) { return item && match(*item); });
    return found == items.end() ? nullptr : std::make_shared<Item>((*found)->getCopy());
}

}  // namespace

std::shared_ptr<Item> ItemDataBaseList::getItemByID(std::int32_t id) const {
    return copyOfFirst(itemList, [id](const Item& item) { return item.itemID == id; });
}

std::shared_ptr<Item> ItemDataBaseList::getItemByName(std::string_view name) const {
    return copyOfFirst(itemList,
                       [name](const Item& item) { return sameIgnoringCase(item.itemName, name); });
}
