/*
 * Loads the built island through the IslandScene fixture and checks what the scene holds before
 * anything is played. Most checks gather objects with all() or named(), which also visit hidden
 * ones, and then compare tags, behaviours and counts with the island's own constants or with fixed
 * numbers. Other checks use the handles kept in island, such as the player and the buildings. The
 * last test reloads the scene twice from one seed and compares the positions.
 */
#include <string>
#include <vector>

#include "content/scenes/island/IslandLayout.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Terrain.h"
#include "game/core/MissionTable.h"
#include "game/inventory/PickUpItem.h"
#include "game/inventory/StorageInventory.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "game/world/CoconutCut.h"
#include "game/world/FireCampHandler.h"
#include "game/world/MinimapMarker.h"
#include "game/world/StoneCut.h"
#include "game/world/SunByMe.h"
#include "game/world/TanningRackHandler.h"
#include "game/world/TreeCut.h"
#include "tests/content/IslandScene.h"

namespace {

using IslandLayoutTest = IslandScene;

// Looks on the object itself, not on its children. Each instantiation is a plain function with the
// same signature, so a table row can hold it as a pointer.
template <class Behaviour>
bool has(const engine::Object& o) {
    return o.get<Behaviour>() != nullptr;
}

TEST_F(IslandLayoutTest, GroundHasSeaBeachAndPlainAndEveryMissionStartsOnLand) {
    const auto* terrain = engine.findOfType<engine::Terrain>();
    ASSERT_NE(terrain, nullptr);
    EXPECT_TRUE(terrain->object().isDescendantOf(*island.environment));
    EXPECT_LT(terrain->heightAt(3, 3), island::kSeaLevel) << "the corners are sea";
    // A point 66 units from the centre along x has to lie on the slope, above the sea but below
    // the plain.
    const float beach = terrain->heightAt(island::kIslandCentre.x + 66, island::kIslandCentre.z);
    EXPECT_GT(beach, island::kSeaLevel);
    EXPECT_LT(beach, island::kPlainHeight);
    EXPECT_NE(engine.findByName("Water"), nullptr);

    engine::Object& missions = *island.missions;
    // The count is asserted because the mission test further down picks a group by its mission
    // number.
    ASSERT_EQ(missions.childCount(), island::kMissionGroups);
    for (std::size_t m = 0; m < missions.childCount(); ++m) {
        const engine::Object& group = *missions.child(m);
        EXPECT_FALSE(group.activeSelf()) << m;
        ASSERT_NE(group.child(0), nullptr) << m;
        // The group's first child marks where the mission starts, so the order of children matters
        // here. Its position is read while the group is still hidden.
        const engine::Vec3 start = group.child(0)->transform().position();
        EXPECT_GT(terrain->heightAt(start.x, start.z), island::kSeaLevel) << m;
    }
}

TEST_F(IslandLayoutTest, GatherablesCarryTheirBehaviourAndColliderOnOneObject) {
    struct Row {
        const char* tag;
        bool (*behaviour)(const engine::Object&);
        std::size_t count;
        bool fellable;
    };
    // The rows take kGrowing by index, so its order must stay trees, coconuts, stones. Stones
    // number one more than their ring, and the Hint object checked below also carries the Stone
    // tag.
    const Row rows[] = {
        {"Wood", &has<TreeCut>, island::kGrowing[0].ring.count, true},
        {"Coconut", &has<CoconutCut>, island::kGrowing[1].ring.count, true},
        {"Stone", &has<StoneCut>, island::kGrowing[2].ring.count + 1, false},
    };
    for (const Row& row : rows) {
        // The tag alone would find too much: loose pick-ups are tagged Wood and Stone too. Asking
        // for the cutting behaviour as well leaves only the standing sources.
        const auto found =
            all([&](engine::Object& o) { return o.hasTag(row.tag) && row.behaviour(o); });
        EXPECT_EQ(found.size(), row.count) << row.tag;
        for (const engine::Object* o : found) {
            EXPECT_NE(o->get<engine::MeshCollider>(), nullptr) << row.tag;
            if (row.fellable) {
                // A tree's body must be kinematic, so that gravity and collisions don't move it
                // while it stands.
                ASSERT_NE(o->get<engine::RigidBody>(), nullptr) << row.tag;
                EXPECT_TRUE(o->get<engine::RigidBody>()->isKinematic()) << row.tag;
            }
        }
    }
    engine::Object& hint = named("Hint");
    EXPECT_TRUE(hint.hasTag("Stone"));
    EXPECT_NE(hint.getInChildren<MinimapMarker>(true), nullptr);
}

TEST_F(IslandLayoutTest, ResourcesAndAnimalsAreThereToPickAndHunt) {
    // The loot spawner's items lie at the scene's root; the island's own lie in its groups.
    const auto lying = [&](const char* tag) {
        // PickUpItem separates a loose piece from a standing source with the same tag, so the 15
        // Wood below are pick-ups and no tree is among them.
        return all([&](engine::Object& o) {
                   return o.parent() && o.hasTag(tag) && has<PickUpItem>(o);
               })
            .size();
    };
    const auto animals = [&](const char* kind) {
        // Animals are told apart by object name, matched exactly, capitals included. The whole
        // scene is searched, hidden mission groups too, so quarry added to a mission can change
        // the totals below.
        return all([&](engine::Object& o) { return o.name() == kind && has<AnimalDamage>(o); })
            .size();
    };
    const struct {
        const char* tag;
        std::size_t count;
    } resources[] = {
        {"Apple", 30}, {"Fiber", 30}, {"Wood", 15}, {"Stone", 15}, {"metal", 12}, {"Screw", 20},
    };
    for (const auto& row : resources)
        EXPECT_EQ(lying(row.tag), row.count) << row.tag;
    // One more of each hunted kind than the hunting goals ask (2, 5, 4, 5, 10, 6).
    const struct {
        const char* kind;
        std::size_t count;
    } herds[] = {
        {"Rabbit", 15}, {"CROCODILE", 5}, {"Stag", 25}, {"Bear", 3}, {"Wolf", 7},
    };
    for (const auto& row : herds)
        EXPECT_EQ(animals(row.kind), row.count) << row.kind;
    // Each hunting mission's group holds enough of its own quarry for its goal.
    for (const Mission& goal : kMissions) {
        if (goal.goal != GoalKind::Kills)
            continue;
        // The mission's number is used directly as the child index, so the groups must stand in
        // the order of their numbers, counted from zero.
        const engine::Object& group =
            *island.missions->child(static_cast<std::size_t>(goal.number));
        // Only direct children of the group count as quarry; an animal nested one level deeper
        // would be missed.
        const auto quarry =
            all([&](engine::Object& o) { return o.parent() == &group && has<AnimalDamage>(o); });
        EXPECT_GE(quarry.size(), static_cast<std::size_t>(goal.count)) << goal.number;
    }
}

TEST_F(IslandLayoutTest, BuildingsAreHiddenAndThePlayerCarriesTheKit) {
    for (engine::Object* building :
         {island.storageBox.get(), island.campfire.get(), island.tanningRack.get(),
          island.shelter.get(), island.boat.get()}) {
        ASSERT_NE(building, nullptr);
        EXPECT_FALSE(building->activeSelf()) << building->name();
    }
    EXPECT_NE(island.storageBox->get<StorageInventory>(), nullptr);
    auto* campfire = island.campfire->get<FireCampHandler>();
    ASSERT_NE(campfire, nullptr);
    EXPECT_TRUE(campfire->cookfill);
    // Fire has to be the second child, so putting another child before it fails here.
    EXPECT_EQ(island.campfire->child(1)->name(), "Fire");
    ASSERT_NE(island.tanningRack->get<TanningRackHandler>(), nullptr);
    EXPECT_NE(island.tanningRack->child(0), nullptr);

    EXPECT_TRUE(island.player->hasTag("Player"));
    ASSERT_TRUE(island.weapons);
    // The order is part of the check: selectWeapon takes a position in this list, and the play
    // tests pick the axe as number 1.
    const char* weapons[] = {"Hands", "Axe", "PickAxe", "Knife", "Bow"};
    // Asserted, not expected, because the loop below indexes the holder's list by the length of
    // this one.
    ASSERT_EQ(island.weapons->weapons().size(), std::size(weapons));
    for (std::size_t i = 0; i < std::size(weapons); ++i)
        EXPECT_EQ(island.weapons->weapons()[i]->object().name(), weapons[i]);
    for (const auto& model : island.playerModels) {
        ASSERT_TRUE(model);
        EXPECT_FALSE(model->activeSelf());
        EXPECT_EQ(model->parent(), island.player.get());
    }
    EXPECT_TRUE(island.camera);
    const auto* sun = engine.findOfType<SunByMe>();
    ASSERT_NE(sun, nullptr);
    EXPECT_TRUE(sun->sun);
}

TEST_F(IslandLayoutTest, TheSameSeedLaysTheSameIsland) {
    // Reseeding comes before loading because building the scene draws on the engine's random
    // numbers, and the fixture's own load has already used some. The load is checked with EXPECT,
    // as gtest's ASSERT can't be used in a lambda that returns a value.
    const auto layout = [&] {
        engine.random().reseed(7);
        EXPECT_TRUE(engine.loadScene("GamePlay"));
        // Positions are copied out, since the objects of the first load don't outlive the second.
        std::vector<engine::Vec3> spots;
        for (const char* group : {"Trees", "Rocks", "Resources", "Animals"}) {
            const engine::Object& g = named(group);
            for (std::size_t i = 0; i < g.childCount(); ++i)
                spots.push_back(g.child(i)->transform().position());
        }
        return spots;
    };
    const std::vector<engine::Vec3> first = layout();
    // The lists are compared whole and without tolerance, so a different number of objects,
    // another order or a slightly moved one all fail.
    EXPECT_EQ(layout(), first);
}

}  // namespace
