#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/InventoryTemplates.h"
#include "content/scenes/UiParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "game/core/ItemAssets.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/PlayerInventory.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/PlayerMovement.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "runner/HeadlessRun.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/SolidObject.h"

namespace {

constexpr std::int32_t kWoodId = 45;
constexpr float kDegrees = 1 / engine::kDegToRad;

// A small world the script loads as "Arena": flat ground; the player at the origin facing +z as
// the kit lays it out (vitals, movement, a body, the weapons holder with Hands, an owned Axe,
// PickAxe, Knife and an unowned Bow) and its PlayerInventory naming the main inventory; a root
// view; a tree "Tree" (tagged "Wood") 10 away ahead and to the right, a rock "Rock" behind to the
// left; the canvas (tagged "Canvas") with the main inventory panel (child 0, 4 × 3), a storage
// stand-in and the fire control "Button-Fire" wired to the holder as the touch controls do.
struct PlayStepsTest : ::testing::Test {
    // A fresh one for each play, kept afterwards to look at.
    std::unique_ptr<engine::Engine> engine;
    // What the swings handed to the gathering rule: collider and weapon names.
    std::vector<std::pair<std::string, std::string>> routed;
    std::string out, err;
    // A player whose look input turns nothing, as if the scene had set it so.
    bool lookLocked = false;

    void TearDown() override { resetRun(); }

    // Plays the script, from a fresh run, once the arena has come in; `before` comes first, to
    // set up the saved state the arena starts from.
    int play(const std::string& script, double maxSeconds = 10, const std::string& before = "") {
        engine.reset();
        resetRun();
        routed.clear();
        engine = std::make_unique<engine::Engine>();
        engine->log().setEcho(false);
        useShippedAssets(*engine);
        registerItemAssets(*engine);
        registerInventoryTemplates(engine->resources());
        engine->registerScene("Arena", [this](engine::Scene& s) {
            build(s, lookLocked);
            // Set with the scene, as the game sets its rule: a run starts from cleared hooks.
            // A tree struck with the axe yields one wood, the way the game adds it.
            WeaponBehaviour::gatheringRouter = [this](engine::Collider& struck,
                                                      const std::string& weapon) {
                routed.emplace_back(struck.object().name(), weapon);
                if (struck.object().hasTag("Wood") && weapon == "Axe")
                    PlayerInventory::mainInventoryOf(*engine)->addProducedItem(kWoodId, 1);
            };
        });
        HeadlessRun run;
        run.maxSeconds = maxSeconds;
        std::ostringstream outStream, errStream;
        const int code = playScript(*engine, before + "load Arena\nscene Arena\n" + script, run,
                                    outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return code;
    }

    engine::Object& player() { return *engine->findByTag("Player"); }
    engine::Vec3 at(const char* name) { return engine->findByName(name)->transform().position(); }
    float levelDistanceTo(const char* name) {
        const engine::Vec3 gap = at(name) - player().transform().position();
        return std::hypot(gap.x, gap.z);
    }
    // The heading that faces the object, in (-180, 180].
    float headingTo(const char* name) {
        const engine::Vec3 gap = at(name) - player().transform().position();
        return std::atan2(gap.x, gap.z) * kDegrees;
    }
    float heading() { return std::remainder(player().transform().localEulerAngles().y, 360.0f); }
    float pitch() { return engine->findOfType<CameraController>()->pitch; }

private:
    static void resetRun() { engine::resetClassValues(); }

    static void build(engine::Scene& s, bool lookLocked) {
        engine::Object& ground = s.createObject("Ground");
        ground.transform().setLocalPosition({-100, 0, -100});
        ground.add<engine::Terrain>().setSize(200, 200);

        engine::Object& canvas = engine::createCanvas(s, "Canvas", {1280, 720});
        canvas.setTag("Canvas");
        Inventory& main = buildInventoryPanel(
            canvas, {.name = "Inventory", .tag = "MainInventory", .width = 4, .height = 3});
        engine::createRectChild(canvas, "Storage");

        engine::Object& p = s.createObject("Player");
        p.setTag("Player");
        p.add<engine::AudioSource>();
        p.add<engine::CapsuleCollider>().setCenter({0, 1, 0});
        p.add<FirstPersonPlayer>();
        PlayerMovement& movement = p.add<PlayerMovement>();
        if (lookLocked)
            movement.lookSensitivity = 0;
        p.add<PlayerInventory>().inventory = main.object();
        engine::Object& weapons = p.createChild("Weapons");
        for (const char* name : {"Hands", "Axe", "PickAxe", "Knife", "Bow"})
            weapons.createChild(name).add<WeaponBehaviour>().owned = std::string(name) != "Bow";
        WeaponsHolder& holder = weapons.add<WeaponsHolder>();
        s.createObject("View").add<CameraController>();

        engine::Object& fire =
            ui_parts::picture(canvas, "Button-Fire", {{0.84f, 0.1f}, {0.96f, 0.3f}}, 0.5f).object();
        fire.add<engine::Button>().onClick().subscribe([kept = engine::Ref<WeaponsHolder>(holder)] {
            if (WeaponsHolder* alive = kept.get())
                alive->fire();
        });

        solidObject(s, "Tree", "Wood", {6, 0, 8});
        solidObject(s, "Rock", "Stone", {-3, 0, -3});
    }
};

TEST_F(PlayStepsTest, WalkToArrivesWithinReachLookingAtTheObject) {
    ASSERT_EQ(play("walk-to Tree\n"), kRunPassed) << err;
    // Stopped on arrival, not walked on into the trunk.
    EXPECT_LE(levelDistanceTo("Tree"), 1.5f);
    EXPECT_GT(levelDistanceTo("Tree"), 1.3f);
    EXPECT_NEAR(heading(), headingTo("Tree"), 0.5f);
}

TEST_F(PlayStepsTest, FaceTurnsThePlayerAndTiltsTheViewAtTheObject) {
    // The rock lies behind to the left: more than half a turn the other way.
    ASSERT_EQ(play("face Rock\n"), kRunPassed) << err;
    EXPECT_NEAR(heading(), -135.0f, 0.5f);
    // From the eyes (1.6 up) down to the middle of the rock's body (1 up), 4.24 away.
    EXPECT_NEAR(pitch(), std::atan2(0.6f, std::hypot(3.0f, 3.0f)) * kDegrees, 0.5f);
    EXPECT_EQ(player().transform().position(), (engine::Vec3{0, 0, 0})) << "turned, not walked";
}

TEST_F(PlayStepsTest, FaceFailsWhenThePlayerDoesNotTurn) {
    lookLocked = true;
    EXPECT_EQ(play("face Rock\n"), kRunFailed);
    EXPECT_NE(err.find("step failed at line 3: the player turned to heading 0 degrees, not -135 "
                       "degrees"),
              std::string::npos)
        << err;
}

TEST_F(PlayStepsTest, SwingsRouteHitsAndTheInventorySumsItsStacks) {
    // Two stacks of wood and one of stone in the saved list the main inventory restores.
    const std::string saved =
        R"(pref set DataInventory string "{\"Items\":[{\"itemID\":45,\"itemValue\":50},)"
        R"({\"itemID\":45,\"itemValue\":4},{\"itemID\":43,\"itemValue\":3}]}")"
        "\n";
    const std::string script = R"(wait 0.6
expect inventory Wood 54
expect inventory Stone 3
expect inventory Apple 0
select-weapon 1
fire
walk-to Tree
fire
fire
expect inventory Wood 56
dump inventory
)";
    ASSERT_EQ(play(script, 10, saved), kRunPassed) << err;
    using Routed = std::vector<std::pair<std::string, std::string>>;
    // The first swing, far from the tree, struck nothing; each fire after the walk swung again.
    EXPECT_EQ(routed, (Routed{{"Tree", "Axe"}, {"Tree", "Axe"}}));
    EXPECT_NE(out.find("inventory \"Canvas/Inventory\" 12 slots\n"
                       "  slot 0 \"Wood\" id 45 units 50\n"
                       "  slot 1 \"Wood\" id 45 units 6\n"
                       "  slot 2 \"Stone\" id 43 units 3\n"),
              std::string::npos)
        << out;
}

TEST_F(PlayStepsTest, FailuresNameTheLineAndWhatWentWrong) {
    struct Case {
        const char* name;
        std::string script;
        double maxSeconds;
        int code;
        const char* err;
    };
    const Case cases[] = {
        {"missing object", "walk-to Nothing\n", 10, kRunFailed,
         "step failed at line 3: no object named \"Nothing\""},
        {"no time to walk", "walk-to Tree\n", 1.5, kRunFailed,
         "step failed at line 3: --max-seconds 1.5 passed while waiting for the player to reach "
         "\"Tree\""},
        {"face a missing object", "face Nothing\n", 10, kRunFailed,
         "step failed at line 3: no object named \"Nothing\""},
        {"weapon not owned", "select-weapon 4\n", 10, kRunFailed,
         "step failed at line 3: weapon 4 \"Bow\" is not owned; the bare hands were taken out"},
        {"no such weapon", "select-weapon 9\n", 10, kRunFailed,
         "step failed at line 3: the weapons holder has no weapon 9 (it holds 5)"},
        {"units differ", "wait 0.6\nfire\nexpect inventory Wood 2\n", 10, kRunFailed,
         "expect failed at line 5: the main inventory holds 0 units of \"Wood\", not 2"},
        {"missing argument", "walk-to\n", 10, kScriptMalformed,
         "script error at line 3: walk-to takes 1 argument"},
        {"units not a number", "frames 1\nexpect inventory Wood many\n", 10, kScriptMalformed,
         "script error at line 4: expect inventory: \"many\" is no count of units"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play(c.script, c.maxSeconds), c.code) << c.name << ": " << err;
        EXPECT_NE(err.find(c.err), std::string::npos) << c.name << " gave: " << err;
    }
}

}  // namespace
