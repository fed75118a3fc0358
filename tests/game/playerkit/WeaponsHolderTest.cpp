#include "tests/game/playerkit/KitScene.h"

namespace {

struct WeaponsHolderTest : KitScene {
    void SetUp() override {
        KitScene::SetUp();
        load();
    }
    void own(int slot, bool owned = true) { holder().weapons()[slot]->owned = owned; }
    // Which weapon objects are active, as a string of 0 and 1 by slot.
    std::string shown() {
        std::string s;
        for (std::size_t i = 0; i < holder().weapons().size(); ++i)
            s += weapon(static_cast<int>(i)).activeSelf() ? '1' : '0';
        return s;
    }
};

}  // namespace

TEST_F(WeaponsHolderTest, StartsWithTheBareHandsAndCollectsInactiveWeaponsToo) {
    ASSERT_EQ(holder().weapons().size(), kWeaponNames.size());
    for (std::size_t i = 0; i < kWeaponNames.size(); ++i)
        EXPECT_EQ(weapon(static_cast<int>(i)).name(), kWeaponNames[i]);
    EXPECT_EQ(holder().currentWeapon(), 0);
    EXPECT_EQ(shown(), "10000");
}

TEST_F(WeaponsHolderTest, SelectingIsASteppedTaskAndOnlyOwnedWeaponsAreTaken) {
    own(3);
    holder().selectWeapon(3);
    EXPECT_TRUE(holder().switching());
    EXPECT_EQ(shown(), "10000") << "the hands are put away first";
    seconds(holder().switchSeconds);
    EXPECT_FALSE(holder().switching());
    EXPECT_EQ(holder().currentWeapon(), 3);
    EXPECT_EQ(shown(), "00010");

    // A tool never made, and a slot that does not exist, give the bare hands.
    for (int slot : {1, 9, -1}) {
        SCOPED_TRACE(slot);
        own(3);
        holder().selectWeapon(3);
        seconds(holder().switchSeconds);
        holder().selectWeapon(slot);
        seconds(holder().switchSeconds);
        EXPECT_EQ(holder().currentWeapon(), 0);
        EXPECT_EQ(shown(), "10000");
    }
}

TEST_F(WeaponsHolderTest, ABrokenToolInHandGivesWayToTheBareHands) {
    own(1);
    own(4);
    holder().selectWeapon(1);
    seconds(holder().switchSeconds);
    ASSERT_EQ(holder().currentWeapon(), 1);

    // The game's break: select weapon 0, then clear the tool's flag.
    holder().selectWeapon(0);
    own(1, false);
    seconds(holder().switchSeconds);
    EXPECT_EQ(holder().currentWeapon(), 0);

    // A flag cleared with no selection puts the tool away on its own.
    holder().selectWeapon(4);
    seconds(holder().switchSeconds);
    ASSERT_EQ(holder().currentWeapon(), 4);
    own(4, false);
    seconds(holder().switchSeconds + 0.1);
    EXPECT_EQ(holder().currentWeapon(), 0);
    EXPECT_EQ(shown(), "10000");
}

TEST_F(WeaponsHolderTest, TheNextWeaponSkipsWhatIsNotOwned) {
    own(2);
    own(4);
    const int expected[] = {2, 4, 0, 2};
    for (int want : expected) {
        holder().selectNextWeapon();
        seconds(holder().switchSeconds);
        EXPECT_EQ(holder().currentWeapon(), want);
    }
}
