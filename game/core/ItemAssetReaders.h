#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/BlueprintDatabase.h"
#include "game/core/InputManager.h"
#include "game/core/ItemDataBaseList.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

// Log module of the item assets.
inline constexpr std::string_view kItemAssetsLog = "ITEMS";

// The readers behind registerItemAssets: each takes the asset file's text and never fails hard.

// Icons are looked up in `resources` by their path as the records are read.
ItemDataBaseList readItemDatabase(std::string_view text, engine::Resources& resources,
                                  engine::Log& log);
// Ingredients and results must be items of `items`; each final item is a copy from it.
BlueprintDatabase readBlueprintDatabase(std::string_view text, const ItemDataBaseList& items,
                                        engine::Log& log);
InputManager readInputManager(std::string_view text, engine::Log& log);

// The asset file as a JSON object, or nothing (logged) when it does not parse or is no object.
std::optional<nlohmann::json> parseAssetObject(std::string_view text, std::string_view asset,
                                               engine::Log& log);
// The list held by the member `name` of an asset; an empty list (logged) when it is not a list.
const nlohmann::json& assetList(const nlohmann::json& asset, std::string_view name,
                                std::string_view assetName, engine::Log& log);
