/*
 * Picks the model an object is drawn with, or none, from its pick-up component, parent, tag and
 * name. The tests in modelFor run in a fixed order and the first that settles it wins, since one
 * object can meet several of them.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Object.h"
#include "game/inventory/PickUpItem.h"
#include "render/WorldModels.h"

namespace render {

namespace {

struct NamedModel {
    std::string_view name;
    Model model;
};

// Things known by their own name wherever they stand.
constexpr std::array<NamedModel, 14> kByName{{
    {"Bush", Model::Bush},
    {"Rabbit", Model::Rabbit},
    {"Stag", Model::Stag},
    {"CROCODILE", Model::Crocodile},
    {"Bear", Model::Bear},
    {"Wolf", Model::Wolf},
    {"StorageBox", Model::StorageBox},
    {"Campfire", Model::Campfire},
    {"TanningRack", Model::TanningRack},
    {"Shelter", Model::Shelter},
    {"Boat", Model::Boat},
    {"Raft", Model::Raft},
    {"Windmill", Model::Windmill},
    {"Sails", Model::Sails},
}};

// The player's four bodies, children of the object tagged "Player".
constexpr std::array<NamedModel, 4> kPlayerBodies{{
    {"Male", Model::Male},
    {"Female", Model::Female},
    {"MaleClothes", Model::MaleClothes},
    {"FemaleClothes", Model::FemaleClothes},
}};

// These tags mean the standing source: "Wood" is a tree here, while a pick-up named "Wood" becomes
// a log through itemModel.
constexpr std::array<NamedModel, 3> kByTag{{
    {"Wood", Model::Tree},
    {"Coconut", Model::CoconutTree},
    {"Stone", Model::Rock},
}};

// The whole key must match, case included; no match gives an empty result.
std::optional<Model> lookUp(std::string_view key, const auto& table) {
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const NamedModel& entry) { return entry.name == key; });
    return it == table.end() ? std::nullopt : std::optional<Model>(it->model);
}

bool parentNamed(const engine::Object& object, std::string_view name) {
    return object.parent() && object.parent()->name() == name;
}

}  // namespace

bool isPlayerBody(Model model) {
    return std::any_of(kPlayerBodies.begin(), kPlayerBodies.end(),
                       [&](const NamedModel& body) { return body.model == model; });
}

std::optional<Model> modelFor(const engine::Object& object) {
    // An item lying about may carry its resource's tag, so the pick-up comes first.
    if (object.get<PickUpItem>())
        return itemModel(object);
    // This returns even when the name is not in the table, so other children of the player get no
    // model and their tags and names are not tried further down.
    if (const engine::Object* parent = object.parent(); parent && parent->hasTag("Player"))
        return lookUp(object.name(), kPlayerBodies);
    if (auto byTag = lookUp(object.tag(), kByTag))
        return byTag;
    // A "Fire" under any other parent falls through to kByName, which has no such entry, and so
    // gets no model.
    if (object.name() == "Fire" && parentNamed(object, "Campfire"))
        return Model::Fire;
    // Matched by its start, so whatever follows "Segment" in the name makes no difference.
    if (object.name().starts_with("Segment") && parentNamed(object, "RopeBridge"))
        return Model::RopeSegment;
    return lookUp(object.name(), kByName);
}

}  // namespace render
