/*
 * Tests the campfire and the tanning rack, which turn materials into a product over time. A press
 * of CookedItem() checks and takes the materials, a fill then grows and is saved as it goes, and
 * about a second after it is full the product is handed out with a notice. The product goes to the
 * inventory, or beside the station if there is no room. Static flags on the handlers tell whether
 * a station is free, and the player's distance decides whether its button shows.
 */
#include <string>

#include "game/inventory/PickUpItem.h"
#include "tests/game/world/GameplayScene.h"

namespace {

constexpr engine::Vec3 kCampfireAt{0, 0, 0};
constexpr engine::Vec3 kTanningRackAt{50, 0, 0};

// A station: child 0 its display, child 1 (the campfire's) its fire, with a progress image.
template <class Handler>
void addStation(engine::Scene& s, const char* name, engine::Vec3 at) {
    // Display and fire start hidden, so a test that finds one active knows the station switched it
    // on. Their order is fixed, as they are fetched by index 0 and 1.
    engine::Object& station = s.createObject(name);
    station.transform().setLocalPosition(at);
    station.createChild("Display").setActive(false);
    station.createChild("Fire").setActive(false);
    Handler& handler = station.add<Handler>();
    handler.cookfill = station.add<engine::Image>();
}

struct StationTest : GameplayScene {
    StationTest() {
        extra = [](engine::Scene& s) {
            addStation<FireCampHandler>(s, "Campfire", kCampfireAt);
            addStation<TanningRackHandler>(s, "TanningRack", kTanningRackAt);
        };
    }
    FireCampHandler& campfire() { return *engine.findByName("Campfire")->get<FireCampHandler>(); }
    TanningRackHandler& rack() {
        return *engine.findByName("TanningRack")->get<TanningRackHandler>();
    }
    engine::Object& fire() { return *engine.findByName("Campfire")->child(1); }
    bool has(const saved_keys::FloatKey& key) { return saved_keys::has(engine.prefs(), key); }
    // The frame after the move lets the stations notice the new position.
    void standAt(engine::Vec3 at) {
        engine.findByTag("Player")->transform().setLocalPosition(at);
        frames(1);
    }
    // Runs the fill to its end and the hand-out 1 s later.
    void finishProcess() { seconds(18.5); }
};

}  // namespace

TEST_F(StationTest, CampfireStartsOnlyWithTenWoodAndOneMeatAndTakesThem) {
    load();
    // Item 45 counts as wood and 46 as meat. Nine wood is one short, so the press is refused and
    // nothing is taken, although there is meat enough.
    give(45, 9);
    give(46, 3);
    campfire().CookedItem();
    EXPECT_TRUE(noticeShown(GameController::NotEnoughMaterials));
    // True means the station is free; it turns false while a process runs.
    EXPECT_TRUE(FireCampHandler::flag);
    frames(1);
    EXPECT_EQ(count("Wood"), 9);
    EXPECT_EQ(count("Meat"), 3);
    EXPECT_EQ(controller().woodcount, 0) << "the tally is zeroed";
    seconds(2.1);
    EXPECT_FALSE(notices().activeSelf());

    give(45, 1);
    campfire().CookedItem();
    EXPECT_TRUE(fire().activeSelf());
    // The flags change within the call, but the materials are only gone after the next frame.
    EXPECT_FALSE(FireCampHandler::flag);
    EXPECT_FALSE(FireCampHandler::Buttonflag);
    frames(1);
    EXPECT_EQ(count("Wood"), 0);
    EXPECT_EQ(count("Meat"), 2);
    EXPECT_TRUE(has(saved_keys::MeatTimer));

    // Ten wood and the two meat left would be enough for another start, so it is the running
    // process that blocks this press.
    give(45, 10);
    campfire().CookedItem();
    frames(1);
    EXPECT_EQ(count("Wood"), 10) << "a second press while it cooks does nothing";
    seconds(1.0);
    EXPECT_NE(saved_keys::read(engine.prefs(), saved_keys::DataInventory).find("\"Meat\""),
              std::string::npos)
        << "the inventory is saved after the materials were taken";
}

TEST_F(StationTest, FullFillHandsOutTheProductIntoAStackWithRoomOrANewStack) {
    // With 0 before, the product opens a new stack; with 3 it has to join the existing one.
    for (const int cookedBefore : {0, 3}) {
        SCOPED_TRACE(cookedBefore);
        freshRun();
        load();
        if (cookedBefore > 0)
            give(49, cookedBefore);
        // Exactly one batch of materials, so the slots are empty again afterwards and the single
        // stack counted below can only be cooked meat.
        give(45, 10);
        give(46, 1);
        campfire().CookedItem();
        seconds(10);
        // The saved timer holds the fill as a fraction and not as seconds, which is why it can be
        // compared with the image directly.
        const float halfway = saved_keys::read(engine.prefs(), saved_keys::MeatTimer);
        EXPECT_GT(halfway, 0.5f);
        EXPECT_LT(halfway, 0.7f);
        EXPECT_FLOAT_EQ(campfire().cookfill->fillAmount(), halfway);

        seconds(7.5);
        // At 17.5 s the fill has ended and the station is free, yet the product is still to come.
        // Timer, image and fire are reset before the hand-out.
        EXPECT_FALSE(has(saved_keys::MeatTimer));
        EXPECT_FLOAT_EQ(campfire().cookfill->fillAmount(), 0);
        EXPECT_FALSE(fire().activeSelf());
        EXPECT_TRUE(FireCampHandler::flag);
        EXPECT_EQ(count("CookedMeat"), cookedBefore);
        seconds(1.0);
        EXPECT_EQ(count("CookedMeat"), cookedBefore + 1);
        EXPECT_EQ(inventory().ItemsInInventory.size(), 1u) << "one stack of cooked meat";
        EXPECT_TRUE(noticeShown(GameController::MeatCooked));
    }
}

TEST_F(StationTest, TanningLeftHalfWayResumesAfterARestartAndCountsForMissionTwenty) {
    struct Case {
        int mission, counterBefore, missionAfter, counterAfter;
    };
    // At mission 20 the tenth leather completes the mission: the counter goes from 9 to 10, is set
    // back to 0, and the mission becomes 21. From 3 it only rises to 4. At mission 19 the counter
    // is left alone.
    for (const Case c : {Case{20, 9, 21, 0}, Case{20, 3, 20, 4}, Case{19, 9, 19, 9}}) {
        // Packs both numbers into one for the trace: mission 20 with counter 9 reads 2009.
        SCOPED_TRACE(c.mission * 100 + c.counterBefore);
        freshRun();
        // A saved fraction is what tells the station to resume, so it is written before load().
        saved_keys::write(engine.prefs(), saved_keys::LeatherTimer, 0.5f);
        saved_keys::write(engine.prefs(), saved_keys::Mission, c.mission);
        saved_keys::write(engine.prefs(), saved_keys::AllCounter, c.counterBefore);
        load();
        EXPECT_FALSE(TanningRackHandler::flag);
        EXPECT_TRUE(engine.findByName("TanningRack")->child(0)->activeSelf());
        EXPECT_GT(rack().cookfill->fillAmount(), 0.5f);

        // Rawhide is at hand and the button is pressed, so an unchanged count shows that the press
        // was ignored.
        give(41, 1);
        rack().CookedItem();
        // Half a fill is left, so 9 s are enough where a full one needs up to 17.5 s.
        seconds(9);
        EXPECT_EQ(count("Rawhide"), 1) << "a resumed process takes nothing";
        EXPECT_FALSE(has(saved_keys::LeatherTimer));
        seconds(1.0);
        EXPECT_EQ(count("Leather"), 1);
        EXPECT_TRUE(noticeShown(GameController::LeatherMade));
        EXPECT_EQ(saved_keys::read(engine.prefs(), saved_keys::Mission), c.missionAfter);
        EXPECT_EQ(saved_keys::read(engine.prefs(), saved_keys::AllCounter), c.counterAfter);
        EXPECT_EQ(taskDone(), c.missionAfter != c.mission);
    }
}

TEST_F(StationTest, ProductWithoutRoomIsSetDownBesideTheStation) {
    inventoryWidth = 2;
    inventoryHeight = 1;
    load();
    give(41, 1);
    give(17, 1);
    rack().CookedItem();
    // The start takes the rawhide only in this frame. The freed slot is then filled again, so that
    // both slots are occupied when the leather is done.
    frames(1);
    give(17, 1);
    finishProcess();
    EXPECT_EQ(noticeText(), "InventoryFull....!");
    EXPECT_EQ(count("Leather"), 0);
    engine::Object* dropped = engine.findByName("Leather");
    // Each pointer is asserted before it is used in the checks after it.
    ASSERT_NE(dropped, nullptr);
    ASSERT_NE(dropped->get<PickUpItem>(), nullptr);
    EXPECT_EQ(dropped->get<PickUpItem>()->item->itemID, 39);
    EXPECT_LT(engine::distance(dropped->transform().position(), kTanningRackAt), 3.0f);
}

TEST_F(StationTest, TheDoneNoticeFollowsTheHandOutAndKnowsWhereTheProductWent) {
    using Handout = ProcessingStation::Handout;
    struct Case {
        bool full, withInventory;
        Handout went;
    };
    // The notice appears in all three cases, even when the product is lost for want of an
    // inventory; lastHandout() is what tells them apart.
    for (const Case c : {Case{false, true, Handout::Inventory}, Case{true, true, Handout::Beside},
                         Case{false, false, Handout::Lost}}) {
        SCOPED_TRACE(static_cast<int>(c.went));
        freshRun();
        load();
        if (c.full)
            fillInventory();
        if (!c.withInventory)
            campfire()._inventory = {};
        EXPECT_EQ(campfire().lastHandout(), Handout::None);
        // Called directly to skip the fill, as only the hand-out matters here.
        campfire().additem();
        EXPECT_EQ(campfire().lastHandout(), c.went);
        EXPECT_TRUE(noticeShown(GameController::MeatCooked));
        EXPECT_EQ(count("CookedMeat"), c.went == Handout::Inventory ? 1 : 0);
    }
}

TEST_F(StationTest, ButtonShowsWithinThreeUnitsAndHidesBetweenThreeAndFour) {
    load();  // the player starts beside the campfire
    engine::Object& button = stationButton(1);
    engine::Object& display = *engine.findByName("Campfire")->child(0);
    struct Step {
        float x;
        bool shown;
    };
    // What shows depends on the step before, so the order matters. At 3 or less the button
    // appears, and between 3 and 4 it hides. Beyond 4 nothing changes: at 10 it stays hidden, but
    // after a jump from 3 to 6 it stays shown until 3.9 hides it.
    for (const Step step : {Step{3.5f, false}, Step{10, false}, Step{2.5f, true}, Step{3.5f, false},
                            Step{3, true}, Step{6, true}, Step{3.9f, false}}) {
        SCOPED_TRACE(step.x);
        standAt({step.x, 0, 0});
        EXPECT_EQ(button.activeSelf(), step.shown);
        EXPECT_EQ(display.activeSelf(), step.shown);
        EXPECT_NEAR(campfire().distance, step.x, 1e-4);
    }
    // The rack stands at 50 and the player gets no further than 10, so 40 units remain.
    EXPECT_FALSE(stationButton(2).activeSelf()) << "the rack is far away";
}
