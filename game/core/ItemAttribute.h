#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A named whole-number property of an item ("Slots" on backpacks).
struct ItemAttribute {
    std::string attributeName;
    std::int32_t attributeValue = 0;

    ItemAttribute() = default;
    ItemAttribute(std::string name, std::int32_t value)
        : attributeName(std::move(name)), attributeValue(value) {}
};

// An item's attribute list. Copies of an item share the list of the record they came from, so it
// is held by shared pointer and never null.
using SharedItemAttributes = std::shared_ptr<std::vector<ItemAttribute>>;

inline SharedItemAttributes makeItemAttributes(std::vector<ItemAttribute> attributes = {}) {
    return std::make_shared<std::vector<ItemAttribute>>(std::move(attributes));
}
