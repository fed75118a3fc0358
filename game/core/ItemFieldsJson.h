#pragma once

#include "game/core/ItemFields.h"
#include "game/core/JsonMemberReader.h"

// Reads the members that saved lists and the item database write alike, named after the fields:
// "itemName", "itemID", "itemDesc", "itemValue", "itemWeight", "maxStack", "indexItemInList",
// "rarity" and "itemAttributes" (objects with "attributeName" and "attributeValue"; elements that
// are not objects are skipped). The item gets a new attribute list of its own. Kind, icon and
// model are written differently by each format and left to the caller.
void readItemFields(JsonMemberReader& reader, ItemFields& item);
