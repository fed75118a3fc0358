// The gameplay scene's interface tells what happened: gains float up and fly into the bag, the
// story sheet fits its text, the mission's end never stands over its story.
#include <string>

#include "content/scenes/gameplay/DialogLooks.h"
#include "content/scenes/gameplay/HudLooks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/inventory/PickUpItem.h"
#include "game/world/ProcessingStation.h"
#include "tests/content/GamePlayFixture.h"

namespace {

struct GamePlayLook : GamePlayFixture {
    // The skip tap closes the story sheet that is up after a load. Tests about the sheet itself
    // call load() alone, since it would be gone after this.
    void startPlay() {
        load();
        tap("SkipButton");
    }
    // Reads the size as last laid out, so a caller that has just changed the text must run a frame
    // first.
    float heightOf(std::string_view name) {
        return named(name).get<engine::RectTransform>()->size().y;
    }
};

TEST_F(GamePlayLook, AGatheredResourceFloatsUpWithItsPictureAndCount) {
    startPlay();
    give(45, 2);
    engine::Object& notice = named("WoodNotice");
    // Read before the notice is shown, because it moves once it is active and the later checks
    // measure from this height.
    const float rest = notice.get<engine::RectTransform>()->anchoredPosition().y;
    notice.setActive(true);
    frames(2);
    EXPECT_EQ(notice.find("Text")->get<engine::Text>()->text(), "+1 Wood  (2)");
    EXPECT_NE(notice.find("Picture")->get<engine::Image>()->sprite(), nullptr);
    frames(20);
    EXPECT_GT(notice.get<engine::RectTransform>()->anchoredPosition().y, rest) << "it rises";
    // Off and on with no frame between them, after 20 frames of rising. One frame later the notice
    // must be less than 5 units above its rest, so the height it had reached may not carry over.
    notice.setActive(false);
    notice.setActive(true);
    frames(1);
    EXPECT_LT(notice.get<engine::RectTransform>()->anchoredPosition().y, rest + 5)
        << "each showing starts where the notice stands";
}

TEST_F(GamePlayLook, APickUpFliesIntoTheInventoryButton) {
    startPlay();
    auto& feed = *engine.findOfType<GainFeed>();
    // The gain is raised on the event itself, without any pick-up in the world, so what is tested
    // is the feed's answer to it: one of item 38, the fiber whose picture flies.
    controller().onGained.raise({GameController::Gain::PickedUp, 38, 1, {}});
    frames(1);
    EXPECT_EQ(feed.flying(), 1u);
    engine::Object& flight = named("GainFlight");
    EXPECT_EQ(flight.get<engine::Image>()->sprite()->name, "Icons/Fiber");
    // Late in the flight the picture must be within 30 units of the button's centre; by 0.85 s in
    // all it must have ended. The reference is used after that, so the picture has to be hidden
    // then, not destroyed.
    seconds(0.55);
    const auto bag = named("Button-InevDlg").get<engine::RectTransform>()->screenRect()->center();
    const auto at = flight.get<engine::RectTransform>()->screenRect()->center();
    EXPECT_LT(engine::distance(engine::Vec3{at.x, at.y, 0}, engine::Vec3{bag.x, bag.y, 0}), 30);
    seconds(0.3);
    EXPECT_EQ(feed.flying(), 0u);
    EXPECT_FALSE(flight.activeSelf());
}

TEST_F(GamePlayLook, ADailyRewardInPlaySaysWhatWasGained) {
    // Stored before the load, and no tap claims anything afterwards: the reward must come by
    // itself within the 1.2 s of play.
    prefs().setInt("SpinValue", 1);
    startPlay();
    seconds(1.2);
    auto& feed = *engine.findOfType<GainFeed>();
    EXPECT_EQ(feed.notes(), 1u);
    EXPECT_EQ(named("GainNote").find("Text")->get<engine::Text>()->text(),
              "Daily reward: +1 Apple");
}

TEST_F(GamePlayLook, AStationsDoneNoticeSaysWhereTheProductWent) {
    enum class Bag { Room, Full, None };
    const struct {
        Bag bag;
        const char* said;
    } rows[] = {{Bag::Room, "+1 Cooked Meat"}, {Bag::Full, "Set down beside it"}, {Bag::None, ""}};
    // Every row wipes the store and loads again, so a bag filled in one row cannot reach the next.
    // The filling loop gives up after 100 tries, so a bag that never gets full cannot hang the
    // test.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.said);
        prefs().deleteAll();
        prefs().setString("Campfire", "Done");
        startPlay();
        auto& campfire = *named("Campfire").get<ProcessingStation>();
        // Single straw hats into every free slot.
        for (int i = 0; row.bag == Bag::Full && i < 100 &&
                        inventory().ItemsInInventory.size() < inventory().capacity();
             ++i)
            give(6, 1);
        // Empties just the station's own reference; the scene's inventory stays where it is.
        if (row.bag == Bag::None)
            campfire._inventory = {};
        // Called directly, so the test need not play through the station's work.
        campfire.additem();
        frames(1);
        const std::string notice = "Notice" + std::to_string(GameController::MeatCooked);
        engine::Object* said = named("Notification").find(notice + "/Gained");
        ASSERT_NE(said, nullptr);
        EXPECT_TRUE(said->activeInHierarchy());
        EXPECT_EQ(said->get<engine::Text>()->text(), row.said);
    }
}

TEST_F(GamePlayLook, TheStorySheetFitsItsText) {
    load();
    engine::Text& story = *controller().StoryPannelText;
    story.setText("Short.");
    frames(1);
    const float shortHeight = heightOf("StoryPannel");
    std::string words;
    // Seven characters eighty times over make 560, enough to force many lines. The sheet must grow
    // by more than 40 units yet stop at 310.
    for (int i = 0; i < 80; ++i)
        words += "island ";
    story.setText(words);
    frames(1);
    EXPECT_GT(heightOf("StoryPannel"), shortHeight + 40);
    EXPECT_LE(heightOf("StoryPannel"), 310);
}

TEST_F(GamePlayLook, TheMissionsEndNeverStandsOverItsStory) {
    load();
    ASSERT_TRUE(named("StoryPannel").activeSelf());
    // Called with the story still up, as no skip tap came before. An empty store starts at mission
    // 5, so the mission that follows is 6.
    controller().OpenTaskDone();
    frames(1);
    EXPECT_TRUE(named("TaskDoneDlg").activeSelf());
    EXPECT_FALSE(named("StoryPannel").activeSelf());
    // What the mission gained: mission 6 opens the pick-axe.
    EXPECT_EQ(named("TaskDoneDlg").find("Gained")->get<engine::Text>()->text(),
              "New recipe: Pick Axe");
}

TEST(SheetFitsText, LinesAreEstimatedForWideAndNarrowLetters) {
    EXPECT_EQ(SheetFitsText::estimatedLines("", 100, 14), 1);
    // Seven characters of 14 units at 0.56 each take about 55 units, well inside 500.
    EXPECT_EQ(SheetFitsText::estimatedLines("one two", 500, 14), 1);
    // Forty narrow letters of 14 units at 0.56 a letter need about 314 units: four lines of 100.
    EXPECT_EQ(SheetFitsText::estimatedLines("aaaaaaaaa aaaaaaaaa aaaaaaaaa aaaaaaaaa", 100, 14), 4);
    // A Chinese character is as wide as the text is tall: seven to a line of 100.
    EXPECT_EQ(SheetFitsText::estimatedLines("小岛正在等你小岛正在等你小岛", 100, 14), 2);
    // Both letters would fit on one line of 100 many times over; the line break alone makes the
    // second line.
    EXPECT_EQ(SheetFitsText::estimatedLines("a\nb", 100, 14), 2);
}

}  // namespace
