/*
 * Turns the text of the recipe asset into a BlueprintDatabase whose recipes the crafting panel can
 * use as they are. The text is parsed into an object first, then each record of its "blueprints"
 * list goes through readRecipe, which checks it against the item list passed in. A record either
 * yields a complete Blueprint or an error text, so one damaged recipe is logged and dropped while
 * the others load.
 */
#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ItemAssetReaders.h"
#include "game/core/JsonMemberReader.h"

namespace {

// A list of whole numbers, each at least 1; nothing when the member is missing or anything else.
std::optional<std::vector<std::int32_t>> readPositiveList(const JsonMemberReader& reader,
                                                          std::string_view member) {
    const auto* list = reader.find(member);
    if (!list || !list->is_array())
        return std::nullopt;
    std::vector<std::int32_t> numbers;
    for (const auto& element : *list) {
        const auto number = jsonToInt32(element);
        // One bad element rejects the whole list: ingredients and amounts pair up by index, so
        // dropping just the element would shift the rest. [3, 0, 2] gives nothing, not [3, 2]. An
        // empty array passes and yields an empty list.
        if (!number || *number < 1)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// A recipe: "ingredients" (item ids), "amount" (units of each), "finalItem" (the result's item
// id), "amountOfFinalItem" and "timeToCraft". Nothing when the recipe is damaged or names an item
// the database lacks, since the crafting panel could never offer or make it.
std::optional<Blueprint> readRecipe(const nlohmann::json& record, const ItemDataBaseList& items,
                                    std::string& error) {
    if (!record.is_object()) {
        error = "it is not an object";
        return std::nullopt;
    }
    JsonMemberReader reader(record);
    Blueprint blueprint;
    std::int32_t finalItemId = 0;
    reader.read("finalItem", finalItemId);
    reader.read("amountOfFinalItem", blueprint.amountOfFinalItem);
    reader.read("timeToCraft", blueprint.timeToCraft);
    const auto ingredients = readPositiveList(reader, "ingredients");
    const auto amounts = readPositiveList(reader, "amount");
    // The order of this chain matters: later tests dereference both lists, which only the earlier
    // tests prove present. Ingredients [40, 41] with amounts [2] stop at the size test; [40, 40]
    // with [1, 2] reaches the set, which holds one id against two and so shows the duplicate.
    if (!ingredients || ingredients->empty())
        reader.fail("ingredients", "is not a list of item ids");
    else if (!amounts || amounts->size() != ingredients->size())
        reader.fail("amount", "does not give one amount for each ingredient");
    else if (std::set(ingredients->begin(), ingredients->end()).size() != ingredients->size())
        reader.fail("ingredients", "names an item twice");
    else if (std::any_of(ingredients->begin(), ingredients->end(),
                         [&](auto id) { return !items.getItemByID(id); }))
        reader.fail("ingredients", "names an item the database lacks");
    if (blueprint.amountOfFinalItem < 1)
        reader.fail("amountOfFinalItem", "is missing or below 1");
    // The lookup makes a new copy each time, so two recipes for the same item still hold different
    // finalItem objects and the panel can tell them apart.
    blueprint.finalItem = items.getItemByID(finalItemId);
    if (!blueprint.finalItem)
        reader.fail("finalItem", "is missing or not in the item database");
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    blueprint.ingredients = *ingredients;
    blueprint.amount = *amounts;
    return blueprint;
}

}  // namespace

BlueprintDatabase readBlueprintDatabase(std::string_view text, const ItemDataBaseList& items,
                                        engine::Log& log) {
    BlueprintDatabase database;
    const auto asset = parseAssetObject(text, "BlueprintDatabase", log);
    if (!asset)
        return database;
    std::size_t position = 0;
    // The loop walks a reference into the parsed asset, so the asset must stay alive until it
    // ends. The position also advances past rejected records, so a log entry gives the zero-based
    // place in the file: a bad second record is "recipe 1".
    for (const auto& record : assetList(*asset, "blueprints", "BlueprintDatabase", log)) {
        std::string error;
        if (auto blueprint = readRecipe(record, items, error)) {
            database.blueprints.push_back(std::move(*blueprint));
        } else {
            log.error(kItemAssetsLog,
                      "recipe " + std::to_string(position) + " is left out: " + error);
        }
        ++position;
    }
    return database;
}
