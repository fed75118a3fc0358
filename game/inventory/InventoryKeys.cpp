/*
 * Answers whether a key given by name went down or up, by turning the name into a key code and
 * asking the event system's input.
 */
#include "game/inventory/InventoryKeys.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyCode.h"

namespace inventory_keys {

namespace {

// Null without an event system; both callers test for it and then answer false.
const engine::Input* inputOf(const engine::Engine& engine) {
    const engine::EventSystem* events = engine::EventSystem::find(engine);
    return events ? &events->input() : nullptr;
}

}  // namespace

bool wentDown(const engine::Engine& engine, std::string_view keyName) {
    const engine::Input* input = inputOf(engine);
    return input && input->keyWentDown(engine::keyCodeFromName(keyName));
}

bool wentUp(const engine::Engine& engine, std::string_view keyName) {
    const engine::Input* input = inputOf(engine);
    return input && input->keyWentUp(engine::keyCodeFromName(keyName));
}

}  // namespace inventory_keys
