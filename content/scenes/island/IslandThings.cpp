/*
 * Makes single objects for the island: trees, palms, rocks, bushes, animals and item models. The
 * makers of natural things go through placed(), which names, tags and grounds an object, and then
 * add colliders and behaviours. Item models come from makeWorldModel, which makeResource uses
 * directly and registerWorldModels wraps into templates, so an item looks up its tag the same way
 * on both paths.
 */
#include "content/scenes/island/IslandThings.h"

#include <algorithm>

#include "content/scenes/island/IslandTerrain.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/ItemDataBaseList.h"
#include "game/inventory/PickUpItem.h"
#include "game/services/playerkit/Animal.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/world/CoconutCut.h"
#include "game/world/MinimapMarker.h"
#include "game/world/StoneCut.h"
#include "game/world/TreeCut.h"

namespace island {

namespace {

constexpr engine::Vec3 kTrunk{1, 8, 1};
constexpr engine::Vec3 kBoulder{2, 1.5f, 2};

engine::Object& placed(engine::Object& parent, std::string name, std::string tag, engine::Vec3 at) {
    engine::Object& o = parent.createChild(std::move(name));
    o.setTag(std::move(tag));
    o.transform().setPosition(onGround(at));
    return o;
}

// The object's origin is on the ground, so the collider is raised by half its height: a trunk 8
// high is centred at 4 and reaches from 0 to 8.
void addMesh(engine::Object& o, engine::Vec3 size) {
    auto& collider = o.add<engine::MeshCollider>();
    collider.setBoundsSize(size);
    collider.setCenter({0, size.y / 2, 0});
}

// The creation step of a gatherable sets its kind's tally back to 0, which is right at scene
// load; one that grows back while the scene runs must leave the tally of this load alone.
template <class Cut>
void addKeepingTally(engine::Object& o, std::int32_t& tally) {
    // The tally must be read before the component is added and written back after it. With 3
    // counted so far, adding the component sets 0 and the last line restores 3.
    const std::int32_t kept = tally;
    o.add<Cut>();
    tally = kept;
}

// The kinematic body keeps gravity and collisions from moving the tree.
engine::Object& makeFellable(engine::Object& parent, std::string name, std::string tag,
                             engine::Vec3 at) {
    engine::Object& tree = placed(parent, std::move(name), std::move(tag), at);
    addMesh(tree, kTrunk);
    tree.add<engine::RigidBody>().setKinematic(true);
    return tree;
}

// The first entry with this id wins; an item without an entry is "Untagged".
std::string_view resourceTag(std::int32_t itemID) {
    const auto it = std::find_if(kResourceTagItems.begin(), kResourceTagItems.end(),
                                 [&](const ResourceTagItem& r) { return r.itemID == itemID; });
    return it == kResourceTagItems.end() ? std::string_view("Untagged") : it->tag;
}

}  // namespace

// The incoming y is dropped, so callers may leave it 0.
engine::Vec3 onGround(engine::Vec3 at) {
    return {at.x, groundHeight(at.x, at.z), at.z};
}

engine::Object& makeTree(engine::Object& parent, engine::Vec3 at) {
    engine::Object& tree = makeFellable(parent, "Tree", "Wood", at);
    addKeepingTally<TreeCut>(tree, TreeCut::MissionCount);
    return tree;
}

// CoconutCut is added directly, without the tally handling that trees and rocks get.
engine::Object& makeCoconutTree(engine::Object& parent, engine::Vec3 at) {
    engine::Object& palm = makeFellable(parent, "CoconutTree", "Coconut", at);
    palm.add<CoconutCut>();
    return palm;
}

engine::Object& makeRock(engine::Object& parent, engine::Vec3 at, std::string name) {
    // Compared before the name is moved into placed(), after which its content can't be relied on.
    const bool hint = name == "Hint";
    engine::Object& rock = placed(parent, std::move(name), "Stone", at);
    addMesh(rock, kBoulder);
    addKeepingTally<StoneCut>(rock, StoneCut::MissionCount);
    if (hint)
        rock.createChild("Marker").add<MinimapMarker>();
    return rock;
}

// Has no collider or behaviour of its own; the caller hangs the apples below it.
engine::Object& makeBush(engine::Object& parent, engine::Vec3 at) {
    return placed(parent, "Bush", "Untagged", at);
}

engine::Object& makeResource(engine::Object& parent, std::string_view itemName, std::int32_t itemID,
                             engine::Vec3 at) {
    // The tag follows from the item id, not from the name.
    engine::Object& model = makeWorldModel(parent.scene(), &parent, std::string(itemName), itemID);
    model.transform().setPosition(onGround(at));
    model.add<PickUpItem>();
    return model;
}

engine::Object& makeAnimal(engine::Object& parent, std::string_view kind, engine::Vec3 at) {
    engine::Object& animal = placed(parent, std::string(kind), "Animal", at);
    // Lifted by one unit, because the animal's origin is at its feet on the ground.
    animal.add<engine::CapsuleCollider>().setCenter({0, 1, 0});
    animal.add<AnimalDamage>();
    animal.add<Animal>();
    return animal;
}

// The scene is used only when there is no parent. No position is set, so the caller has to place
// the model.
engine::Object& makeWorldModel(engine::Scene& scene, engine::Object* parent,
                               const std::string& itemName, std::int32_t itemID) {
    engine::Object& model = parent ? parent->createChild(itemName) : scene.createObject(itemName);
    model.setTag(std::string(resourceTag(itemID)));
    return model;
}

// Without the database nothing is registered and no error is raised.
void registerWorldModels(engine::Resources& resources) {
    const auto database = resources.loadData<ItemDataBaseList>("ItemDatabase");
    if (!database)
        return;
    for (const std::shared_ptr<Item>& item : database->itemList) {
        // Items without a model path are passed over, and so are paths already taken. Calling this
        // again therefore adds no duplicates, and of two items sharing a path the first keeps it.
        if (item->itemModel.empty() || resources.hasTemplate(item->itemModel))
            continue;
        // Name and id are copied into the closure, so the template does not depend on the item or
        // the database staying loaded.
        resources.addTemplate(item->itemModel,
                              [name = item->itemName, id = item->itemID](
                                  engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                                  return makeWorldModel(scene, parent, name, id);
                              });
    }
}

}  // namespace island
