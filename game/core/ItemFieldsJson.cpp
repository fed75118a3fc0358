/*
 * Fills the fields common to item types from a JSON record, reporting problems through the
 * caller's reader, which must be checked afterwards.
 */
#include "game/core/ItemFieldsJson.h"

namespace {

SharedItemAttributes readAttributes(JsonMemberReader& reader) {
    auto attributes = makeItemAttributes();
    const auto* list = reader.find("itemAttributes");
    if (!list)
        return attributes;
    if (!list->is_array()) {
        reader.fail("itemAttributes", "is not a list");
        return attributes;
    }
    for (const auto& element : *list) {
        // An element that is no object is skipped without an error: [5, {"attributeName": "Slots",
        // "attributeValue": 3}] gives one attribute.
        if (!element.is_object())
            continue;
        JsonMemberReader attributeReader(element);
        ItemAttribute attribute;
        attributeReader.read("attributeName", attribute.attributeName);
        attributeReader.read("attributeValue", attribute.attributeValue);
        if (!attributeReader.ok()) {
            // A damaged attribute, unlike a skipped element, is passed on to the record's own
            // reader, so readRecord then rejects the whole item.
            reader.fail("itemAttributes", attributeReader.error());
            break;
        }
        attributes->push_back(std::move(attribute));
    }
    return attributes;
}

}  // namespace

void readItemFields(JsonMemberReader& reader, ItemFields& item) {
    reader.read("itemName", item.itemName);
    reader.read("itemID", item.itemID);
    reader.read("itemDesc", item.itemDesc);
    reader.read("itemValue", item.itemValue);
    reader.read("itemWeight", item.itemWeight);
    reader.read("maxStack", item.maxStack);
    reader.read("indexItemInList", item.indexItemInList);
    reader.read("rarity", item.rarity);
    // Replaces the list outright, and the new one is never null, even when the member is missing
    // or damaged.
    item.itemAttributes = readAttributes(reader);
}
