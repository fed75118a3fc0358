/*
 * Connects the item asset readers to the engine's resources. registerItemAssets stores one loader
 * per resource path, and the loaders for file-backed assets go through loadAsset, which fetches
 * the text and passes it to the matching reader. The readers in turn use parseAssetObject and
 * assetList, so damaged files are reported in one way. A failure at any of these steps is logged
 * and still leaves the caller an asset to use.
 */
#include "game/core/ItemAssets.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/core/ItemAssetReaders.h"
#include "game/core/JsonText.h"

namespace {

// The asset read from the text asset of the same path; an empty one (logged) without a file.
template <class Asset, class Read>
std::shared_ptr<Asset> loadAsset(engine::Engine& engine, std::string_view path, Read read) {
    const auto text = engine.resources().loadText(path);
    if (!text) {
        engine.log().error(kItemAssetsLog,
                           "no file for \"" + std::string(path) + "\"; it is left empty");
        return std::make_shared<Asset>();
    }
    return std::make_shared<Asset>(read(*text));
}

}  // namespace

std::optional<nlohmann::json> parseAssetObject(std::string_view text, std::string_view asset,
                                               engine::Log& log) {
    std::string error;
    auto parsed = parseJsonText(text, error);
    // Valid JSON of the wrong kind, such as [1, 2], gets its own error text here, so it shares the
    // log line and the empty result with text that does not parse.
    if (parsed && !parsed->is_object())
        error = "it is not an object";
    if (error.empty())
        return parsed;
    log.error(kItemAssetsLog, "\"" + std::string(asset) + "\" is damaged and left empty: " + error);
    return std::nullopt;
}

const nlohmann::json& assetList(const nlohmann::json& asset, std::string_view name,
                                std::string_view assetName, engine::Log& log) {
    // Static because the function returns a reference: the fallback must outlive the call. The
    // other return points into the caller's asset and is valid only as long as that is.
    static const nlohmann::json empty = nlohmann::json::array();
    const auto it = asset.find(name);
    if (it != asset.end() && it->is_array())
        return *it;
    log.error(kItemAssetsLog, "\"" + std::string(assetName) + "\" has no list \"" +
                                  std::string(name) + "\" and is left empty");
    return empty;
}

void registerItemAssets(engine::Engine& engine) {
    auto& resources = engine.resources();
    // The loaders keep a reference to the engine and run after this function has returned, so the
    // engine must outlive them.
    resources.addData<ItemDataBaseList>("ItemDatabase", [&engine] {
        return loadAsset<ItemDataBaseList>(engine, "ItemDatabase", [&](std::string_view text) {
            return readItemDatabase(text, engine.resources(), engine.log());
        });
    });
    // The save lists are rebuilt before every save, so they need no file.
    for (const char* saveList : {"InventoryStorage", "PlayerStorage"}) {
        resources.addData<ItemDataBaseList>(saveList,
                                            [] { return std::make_shared<ItemDataBaseList>(); });
    }
    resources.addData<BlueprintDatabase>("BlueprintDatabase", [&engine] {
        // Recipes are checked against the items, so the item database is loaded first, from inside
        // this loader.
        const auto items = engine.resources().loadData<ItemDataBaseList>("ItemDatabase");
        return loadAsset<BlueprintDatabase>(
            engine, "BlueprintDatabase", [&](std::string_view text) {
                // Without an item database the recipes are read against an empty list, so each is
                // logged and left out because its items cannot be found.
                return readBlueprintDatabase(text, items ? *items : ItemDataBaseList{},
                                             engine.log());
            });
    });
    resources.addData<InputManager>("InputManager", [&engine] {
        return loadAsset<InputManager>(engine, "InputManager", [&](std::string_view text) {
            return readInputManager(text, engine.log());
        });
    });
}
