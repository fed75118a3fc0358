/*
 * Builds the item database from its asset text. Each record of "itemList" passes through
 * readRecord, which fills an Item from the JSON members, checks it and only then loads its icon. A
 * rejected record is logged with its zero-based position and left out. Accepted records keep the
 * order of the file, which decides the winner when an id is repeated.
 */
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/ItemAssetReaders.h"
#include "game/core/ItemFieldsJson.h"

namespace {

// A database record: the fields under their own names, the kind by name ("Backpack"), the icon
// and the world model by resource path. Nothing when the record is damaged (`error` says why).
std::shared_ptr<Item> readRecord(const nlohmann::json& record, engine::Resources& resources,
                                 std::string& error) {
    if (!record.is_object()) {
        error = "it is not an object";
        return nullptr;
    }
    auto item = std::make_shared<Item>();
    JsonMemberReader reader(record);
    readItemFields(reader, *item);
    std::string kind = "None";
    reader.read("itemType", kind);
    reader.read("itemIcon", item->itemIconPath);
    reader.read("itemModel", item->itemModel);
    // Presence is tested, not the value: itemID starts at 0, so a missing id would otherwise look
    // like a stored 0.
    if (!reader.find("itemID"))
        reader.fail("itemID", "is missing");
    if (item->itemName.empty())
        reader.fail("itemName", "is missing or empty");
    // A record without a kind is looked up as "None", the text set before the read.
    const auto type = itemTypeFromName(kind);
    if (!type)
        reader.fail("itemType", "names no item kind");
    const std::pair<const char*, const std::string*> paths[] = {{"itemIcon", &item->itemIconPath},
                                                                {"itemModel", &item->itemModel}};
    for (const auto& [member, path] : paths) {
        // An empty path means no icon or no model and is allowed. The model path is checked here
        // although this reader loads only the icon.
        if (!path->empty() && !engine::Resources::isSafePath(*path))
            reader.fail(member, "is no usable resource path");
    }
    if (!reader.ok()) {
        error = reader.error();
        return nullptr;
    }
    item->itemType = *type;
    // Loading waits until every check has passed, so a rejected record never asks for a sprite.
    if (!item->itemIconPath.empty())
        item->itemIcon = resources.loadSprite(item->itemIconPath);
    return item;
}

}  // namespace

ItemDataBaseList readItemDatabase(std::string_view text, engine::Resources& resources,
                                  engine::Log& log) {
    ItemDataBaseList database;
    const auto asset = parseAssetObject(text, "ItemDatabase", log);
    if (!asset)
        return database;
    std::set<std::int32_t> ids;
    std::size_t position = 0;
    for (const auto& record : assetList(*asset, "itemList", "ItemDatabase", log)) {
        std::string error;
        auto item = readRecord(record, resources, error);
        if (!item) {
            log.error(kItemAssetsLog, "item database record " + std::to_string(position) +
                                          " is left out: " + error);
        } else {
            // A repeated id is reported but the record stays in the list. Ids 40, 41, 40 give
            // three records and one warning, and getItemByID(40) copies the first.
            if (!ids.insert(item->itemID).second) {
                log.warning(kItemAssetsLog, "item id " + std::to_string(item->itemID) +
                                                " appears twice; lookups find the first");
            }
            database.itemList.push_back(std::move(item));
        }
        ++position;
    }
    return database;
}
