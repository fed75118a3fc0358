#include "game/inventory/SaveLists.h"

#include "engine/core/Engine.h"
#include "game/inventory/JsonHelper.h"
#include "game/inventory/SlotIcons.h"

namespace SaveLists {

ItemDataBaseList& ensureLoaded(engine::Engine& engine, std::shared_ptr<ItemDataBaseList>& field,
                               std::string_view path) {
    if (!field)
        field = engine.resources().loadData<ItemDataBaseList>(path);
    // A missing asset still gives a list to work on, so a save never reads a null.
    if (!field)
        field = std::make_shared<ItemDataBaseList>();
    return *field;
}

void refill(ItemDataBaseList& list, const engine::Object* container) {
    list.itemList = SlotIcons::itemsOfSlots(container);
}

void write(engine::Engine& engine, const SavedKeys::StringKey& key, const ItemDataBaseList& list) {
    SavedKeys::write(engine.prefs(), key, JsonHelper::ToJson(list.itemList));
    engine.prefs().save();
}

}  // namespace SaveLists
