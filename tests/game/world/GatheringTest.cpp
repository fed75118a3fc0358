/*
 * Drives the gathering rules through routed tool hits and checks what they leave behind: items,
 * tool wear, tallies, missions, notices and the struck objects themselves. Each test first seeds
 * the preferences or the inventory size where it needs them, then loads the scene, strikes a named
 * target and lets simulated time run before it looks at the delayed effects. The tallies and wear
 * counts are static members of TreeCut and StoneCut, so they belong to no single object. A table
 * covers the ordinary yields and missions, and separate tests follow the timing of a fall or a
 * break.
 */
#include <string>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/world/CoconutCut.h"
#include "game/world/GatheringRouter.h"
#include "game/world/MinimapMarker.h"
#include "tests/game/world/GameplayScene.h"

namespace {

// A tree, a coconut tree and a rock, each with the collider the kit strikes; a rock named "Hint"
// carries a minimap marker.
void addGatherables(engine::Scene& s) {
    engine::Object& tree = s.createObject("Tree");
    tree.setTag("Wood");
    tree.add<engine::MeshCollider>();
    // Kinematic keeps the trunk standing; felling is seen later as this flag turning false.
    tree.add<engine::RigidBody>().setKinematic(true);
    tree.add<TreeCut>();

    engine::Object& palm = s.createObject("Palm");
    palm.setTag("Coconut");
    palm.transform().setLocalPosition({10, 0, 0});
    palm.add<engine::MeshCollider>();
    palm.add<engine::RigidBody>().setKinematic(true);
    palm.add<CoconutCut>();

    engine::Object& rock = s.createObject("Hint");
    rock.setTag("Stone");
    rock.transform().setLocalPosition({20, 0, 0});
    // The rock gets no rigid body, since it vanishes where it stands instead of falling.
    rock.add<engine::MeshCollider>();
    rock.add<StoneCut>();
    rock.createChild("Marker").add<MinimapMarker>();
}

struct GatheringTest : GameplayScene {
    // The hook is set in the constructor, so it is in place before a test calls load().
    GatheringTest() { extra = addGatherables; }

    // Lands all the hits in one go with no frame in between, so effects that wait for time to pass
    // have not happened when it returns. The target must exist under that name and carry a mesh
    // collider, as both lookups are dereferenced directly.
    void strike(const char* target, const char* weapon, int times) {
        engine::Collider& collider = *engine.findByName(target)->get<engine::MeshCollider>();
        for (int i = 0; i < times; ++i)
            routeGatheringHit(collider, weapon);
    }
    int saved(const saved_keys::IntKey& key) { return saved_keys::read(engine.prefs(), key); }
};

struct GatherCase {
    const char* target;
    const char* weapon;
    int hits;
    // "Mission" and the tally of the target's kind before the hits.
    int mission, tallyBefore;
    // What the hits should leave in the inventory. A tree gives one wood per hit up to the fifth.
    // A palm gives wood for four hits and four coconuts on the fifth. A rock gives nothing until
    // the third hit, then two stone. Hits after the last of these add nothing.
    int wood, stone, coconut;
    // A use is counted for the finishing blow, not for every hit: four axe hits cost 0 and five
    // cost 1.
    int axeUses, pickAxeUses;
    int treeTally, rockTally;
    int missionAfter;
};

// A mission completes when the tally lands exactly on its target. At mission 5 a fifth hit takes
// the tally from 2 to 3 and the mission to 6, but from 3 to 4 it stays at 5. The rows show targets
// of 3 for mission 5 and 5 for mission 8 with trees, and 3 for mission 6 and 10 for mission 10
// with rocks. At mission 7 the tree is counted and no mission moves.
constexpr GatherCase kCases[] = {
    // target   weapon     hits  m  t0  wood stone coco axe pick trees rocks  mAfter
    {"Tree", "Axe", 4, 5, 2, 4, 0, 0, 0, 0, 2, 0, 5},
    {"Tree", "Axe", 5, 5, 2, 5, 0, 0, 1, 0, 3, 0, 6},
    {"Tree", "Axe", 8, 7, 0, 5, 0, 0, 1, 0, 1, 0, 7},
    {"Tree", "Axe", 5, 8, 4, 5, 0, 0, 1, 0, 5, 0, 9},
    {"Tree", "Axe", 5, 8, 3, 5, 0, 0, 1, 0, 4, 0, 8},
    {"Tree", "Axe", 5, 5, 3, 5, 0, 0, 1, 0, 4, 0, 5},
    {"Palm", "Axe", 4, 5, 2, 4, 0, 0, 0, 0, 2, 0, 5},
    {"Palm", "Axe", 5, 5, 2, 4, 0, 4, 1, 0, 3, 0, 6},
    {"Palm", "Axe", 7, 8, 4, 4, 0, 4, 1, 0, 5, 0, 9},
    {"Hint", "PickAxe", 2, 6, 2, 0, 0, 0, 0, 0, 0, 2, 6},
    {"Hint", "PickAxe", 3, 6, 2, 0, 2, 0, 0, 1, 0, 3, 7},
    {"Hint", "PickAxe", 5, 10, 9, 0, 2, 0, 0, 1, 0, 10, 11},
    {"Hint", "PickAxe", 3, 6, 3, 0, 2, 0, 0, 1, 0, 4, 6},
    // The wrong tool gathers nothing.
    {"Tree", "PickAxe", 5, 5, 2, 0, 0, 0, 0, 0, 2, 0, 5},
    {"Palm", "Hands", 5, 5, 2, 0, 0, 0, 0, 0, 2, 0, 5},
    {"Hint", "Axe", 3, 6, 2, 0, 0, 0, 0, 0, 0, 2, 6},
};

}  // namespace

TEST_F(GatheringTest, HitsYieldWearAndCountByKindAndCompleteTheirMissions) {
    for (const GatherCase& c : kCases) {
        SCOPED_TRACE(std::string(c.target) + " x" + std::to_string(c.hits) + " with " + c.weapon +
                     " at mission " + std::to_string(c.mission));
        // Every row starts from a new run, so items, wear and tallies of the row before do not add
        // to its numbers.
        freshRun();
        saved_keys::write(engine.prefs(), saved_keys::Mission, c.mission);
        load();
        // Tree and palm share TreeCut's tally and the rock has its own. The tally is set after
        // load(), just before the blows, and the other one is expected to be still 0 at the end.
        const bool rock = std::string(c.target) == "Hint";
        (rock ? StoneCut::MissionCount : TreeCut::MissionCount) = c.tallyBefore;

        strike(c.target, c.weapon, c.hits);
        // One second outlasts the 0.8 s a broken rock stays, so the counts are read after the
        // short delays have run.
        seconds(1.0);

        EXPECT_EQ(count("Wood"), c.wood);
        EXPECT_EQ(count("Stone"), c.stone);
        EXPECT_EQ(count("Coconut"), c.coconut);
        EXPECT_EQ(TreeCut::countaxe, c.axeUses);
        EXPECT_EQ(saved(saved_keys::AxeCount), c.axeUses);
        EXPECT_EQ(StoneCut::pickaxecount, c.pickAxeUses);
        EXPECT_EQ(saved(saved_keys::PickAxeCount), c.pickAxeUses);
        // Each use takes a fifth off the tool's gauge, so one use leaves 0.8.
        EXPECT_NEAR(gauge(3).fillAmount(), 1 - 0.2 * c.axeUses, 1e-5);
        EXPECT_NEAR(gauge(4).fillAmount(), 1 - 0.2 * c.pickAxeUses, 1e-5);
        EXPECT_EQ(TreeCut::MissionCount, c.treeTally);
        EXPECT_EQ(StoneCut::MissionCount, c.rockTally);
        EXPECT_EQ(saved(saved_keys::Mission), c.missionAfter);
        EXPECT_EQ(taskDone(), c.missionAfter != c.mission);
    }
}

TEST_F(GatheringTest, FullInventoryLosesTheResourceButStillWearsTheToolAndCounts) {
    // Two by one gives two slots, which fillInventory() then occupies; the size is set before
    // load().
    inventoryWidth = 2;
    inventoryHeight = 1;
    saved_keys::write(engine.prefs(), saved_keys::Mission, 5);
    load();
    fillInventory();
    TreeCut::MissionCount = 2;

    strike("Tree", "Axe", 5);
    // Checked before any time passes, because notices go away by themselves.
    EXPECT_TRUE(noticeShown(GameController::GeneralNotice));
    EXPECT_EQ(noticeText(), "InventoryFull....!");
    seconds(0.5);

    EXPECT_EQ(count("Wood"), 0);
    EXPECT_EQ(TreeCut::countaxe, 1);
    EXPECT_NEAR(gauge(3).fillAmount(), 0.8, 1e-5);
    EXPECT_EQ(TreeCut::MissionCount, 3);
    EXPECT_EQ(saved(saved_keys::Mission), 6);
}

TEST_F(GatheringTest, FelledTreeFallsAlongNegativeZAndGoesSixSecondsLater) {
    load();
    // A Ref turns false once its object is gone, which lets the last checks ask about the tree
    // without touching a dead pointer.
    const engine::Ref<engine::Object> tree = engine.findByName("Tree");
    strike("Tree", "Axe", 5);
    EXPECT_TRUE(gatheringNotice(0).activeSelf());
    // Six frames fall short of the 0.2 s delay, and the twelve after them carry the tree past it.
    frames(6);
    EXPECT_TRUE(tree->get<engine::RigidBody>()->isKinematic()) << "the fall waits 0.2 s";
    frames(12);
    EXPECT_TRUE(tree->get<engine::MeshCollider>()->convex());
    EXPECT_FALSE(tree->get<engine::RigidBody>()->isKinematic());
    EXPECT_LT(tree->get<engine::RigidBody>()->velocity().z, 0);
    seconds(0.5);
    EXPECT_FALSE(gatheringNotice(0).activeSelf()) << "the notice goes after 0.7 s";

    // A hit on the falling tree pushes it again and yields nothing more.
    strike("Tree", "Axe", 1);
    seconds(0.3);
    EXPECT_EQ(count("Wood"), 5);
    EXPECT_EQ(TreeCut::countaxe, 1);
    // At sixty frames a second this makes 6.1 s since the felling blow. The six seconds run from
    // the fall at 0.2 s, so the tree is due at 6.2 s: still there now, gone half a second later.
    seconds(5.0);
    EXPECT_TRUE(tree);
    seconds(0.5);
    EXPECT_FALSE(tree);
}

TEST_F(GatheringTest, PalmDropsWithoutPushAndBrokenHintRockHidesItsMarker) {
    load();
    const engine::Ref<engine::Object> palm = engine.findByName("Palm");
    const engine::Ref<engine::Object> rock = engine.findByName("Hint");
    // The marker sits on a child of the rock, so it is fetched now and examined while the rock
    // still exists.
    const engine::Ref<MinimapMarker> marker = rock->getInChildren<MinimapMarker>();
    strike("Palm", "Axe", 5);
    strike("Hint", "PickAxe", 3);
    EXPECT_TRUE(gatheringNotice(2).activeSelf());
    EXPECT_TRUE(gatheringNotice(1).activeSelf());
    seconds(0.3);
    EXPECT_FALSE(palm->get<engine::RigidBody>()->isKinematic());
    EXPECT_NEAR(palm->get<engine::RigidBody>()->velocity().z, 0, 1e-4);
    // 0.3 + 0.45 = 0.75 s, between the end of the notices at 0.7 s and the removal of the rock at
    // 0.8 s; the next 0.1 s crosses the latter.
    seconds(0.45);
    EXPECT_FALSE(gatheringNotice(2).activeSelf());
    EXPECT_FALSE(gatheringNotice(1).activeSelf());
    EXPECT_TRUE(marker->hidden());
    EXPECT_TRUE(rock);
    seconds(0.1);
    EXPECT_FALSE(rock) << "a broken rock goes 0.8 s after the hit";
}

TEST_F(GatheringTest, TheKitsWeaponHitsReachTheGatheringRule) {
    load();
    // The hook is called on the next line, so the test has to stop here if nothing is installed.
    ASSERT_TRUE(WeaponBehaviour::gatheringRouter);
    WeaponBehaviour::gatheringRouter(*engine.findByName("Tree")->get<engine::MeshCollider>(),
                                     "Axe");
    EXPECT_EQ(engine.findByName("Tree")->get<TreeCut>()->hitcount, 1);
    EXPECT_EQ(count("Wood"), 1);
}
