/*
 * Plays on the island in simulated time: an axe fells a tree and a single heavy hit kills a stag,
 * and both tests then wait for the replacement. axeAt() places and arms the player, swing()
 * strikes once and runs the frames a stroke needs, and the results are read from the inventory and
 * the scene. The long waits are taken from island::regrowthSeconds with some seconds added, so
 * they follow changes to those times.
 */
#include "content/scenes/island/IslandLayout.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "game/world/TreeCut.h"
#include "tests/content/IslandScene.h"

namespace {

struct IslandPlayTest : IslandScene {
    engine::Object& firstTree() { return *named("Trees").child(0); }
    // Stands the player 1.5 in front of the object (facing it along +z) with the axe in hand.
    void axeAt(engine::Object& target) {
        // Only the position is set, so the player must not have been turned beforehand.
        const engine::Vec3 at = target.transform().position();
        island.player->transform().setPosition({at.x, at.y, at.z - 1.5f});
        island.weapons->weapons()[1]->owned = true;
        island.weapons->selectWeapon(1);
        seconds(0.5);
    }
    void swing() {
        island.weapons->fire();
        // This runs 42 frames, so one stroke lands before the next is fired; the wood counts below
        // rely on one piece per swing.
        seconds(0.7);
    }
    // A killed animal can still be in the scene, so it is left out by dead() and not by its
    // absence.
    std::size_t living(std::string_view kind) {
        return all([&](engine::Object& o) {
                   const auto* animal = o.get<AnimalDamage>();
                   return o.name() == kind && animal && !animal->dead();
               })
            .size();
    }
};

TEST_F(IslandPlayTest, AxeSwingsFellATreeForFiveWoodAndItGrowsBackWithTheTallyKept) {
    engine::Object& tree = firstTree();
    const engine::Vec3 spot = tree.transform().position();
    axeAt(tree);
    swing();
    EXPECT_EQ(count("Wood"), 1);
    // Four more swings after the first make five, one wood each, and the fifth fells the tree.
    for (int hit = 2; hit <= 5; ++hit)
        swing();
    EXPECT_EQ(count("Wood"), 5);
    EXPECT_EQ(TreeCut::MissionCount, 1);

    // Taken after the felling but before the removal, so the fallen tree is still counted.
    const std::size_t standing = named("Trees").childCount();
    seconds(7);
    EXPECT_EQ(named("Trees").childCount(), standing - 1) << "the felled tree is removed";
    seconds(island::regrowthSeconds("Gatherable") + 1);
    ASSERT_EQ(named("Trees").childCount(), standing);
    // The new tree is added at the end of the group, so it is found at the last index and
    // firstTree() would return another one.
    engine::Object& regrown = *named("Trees").child(standing - 1);
    EXPECT_TRUE(regrown.hasTag("Wood"));
    EXPECT_EQ(regrown.transform().position(), spot);
    EXPECT_EQ(TreeCut::MissionCount, 1) << "a tree growing back leaves this load's tally";

    axeAt(regrown);
    swing();
    EXPECT_EQ(count("Wood"), 6);
}

TEST_F(IslandPlayTest, AKilledAnimalComesBackAfterItsTime) {
    const std::size_t stags = living("Stag");
    engine::Object& stag = *named("Animals").child(0);
    ASSERT_EQ(stag.name(), "Stag");
    // No frame runs between the hit and the next count, so death has to register at once.
    stag.get<AnimalDamage>()->takeHit(1000);
    EXPECT_EQ(living("Stag"), stags - 1);
    seconds(island::regrowthSeconds("Animal") + 10);
    EXPECT_EQ(living("Stag"), stags);
}

}  // namespace
