/*
 * Turns an inventory item into a world object that can be picked up, with the player's position as
 * one choice of place.
 */
#include "game/inventory/WorldItems.h"

#include "engine/core/Engine.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/PickUpItem.h"

namespace world_items {

engine::Object& drop(engine::Engine& engine, std::shared_ptr<Item> item, engine::Vec3 position) {
    engine::Scene& scene = engine.activeScene();
    engine::Object* model = nullptr;
    // The item must not be null; it is read here without a test.
    if (!item->itemModel.empty())
        model = engine.resources().instantiate(item->itemModel, scene);
    // Reached both for an item that names no model and for a model that could not be made.
    if (!model) {
        engine.log().warning(kInventoryLog, "no world model for " + item->itemName +
                                                "; it lies in the world without one");
        model = &scene.createObject(item->itemName);
    }
    model->transform().setPosition(position);
    // The item is handed over last, because the fallback above still needs its name.
    model->add<PickUpItem>().item = std::move(item);
    return *model;
}

engine::Object& dropBesidePlayer(engine::Engine& engine, std::shared_ptr<Item> item) {
    const engine::Object* player = engine.findByTag("Player");
    const engine::Vec3 position = player ? player->transform().localPosition() : engine::Vec3{};
    return drop(engine, std::move(item), position);
}

}  // namespace world_items
