#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "tests/game/playerkit/KitScene.h"

namespace {

// The player stands at the origin facing +z; the scene puts things around it.
struct WeaponHitTest : KitScene {
    std::vector<std::pair<std::string, std::string>> routed;

    void SetUp() override {
        KitScene::SetUp();
        WeaponBehaviour::gatheringRouter = [this](engine::Collider& c, const std::string& weapon) {
            routed.emplace_back(c.object().name(), weapon);
        };
        extra = [](engine::Scene& s) {
            solid(s, "TreeAhead", "Wood", {0, 0, 1.5f});
            solid(s, "TreeBehind", "Wood", {0, 0, -1.5f});
            solid(s, "TreeFar", "Wood", {0, 0, 6});
            solid(s, "RockAside", "Stone", {4, 0, 0});
            engine::Object& pickUp = solid(s, "PickUpZone", "Item", {0.5f, 0, 1.2f});
            pickUp.get<engine::CapsuleCollider>()->setTrigger(true);
        };
    }
    void take(int slot) {
        holder().weapons()[slot]->owned = true;
        holder().selectWeapon(slot);
        seconds(holder().switchSeconds);
        ASSERT_EQ(holder().currentWeapon(), slot);
    }
};

}  // namespace

TEST_F(WeaponHitTest, ASwingRoutesWhatLiesInReachAheadWithTheWeaponName) {
    load();
    take(1);
    holder().fire();
    using Routed = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(routed, (Routed{{"TreeAhead", "Axe"}}))
        << "not behind, not beyond reach, not a trigger, never the player";

    // A swing must recover before the next one strikes.
    holder().fire();
    EXPECT_EQ(routed.size(), 1u);
    seconds(weaponStats("Axe").recovery + 0.05);
    holder().fire();
    EXPECT_EQ(routed.size(), 2u);

    // Turned towards the rock and close enough, the swing strikes it instead.
    player().transform().setLocalEulerAngles({0, 90, 0});
    player().transform().setLocalPosition({2.5f, 0, 0});
    seconds(1);
    routed.clear();
    holder().fire();
    EXPECT_EQ(routed, (Routed{{"RockAside", "Axe"}}));
}

TEST_F(WeaponHitTest, TheBowShootsAlongTheViewAndStrikesOnlyTheFirstThingInItsWay) {
    load();
    take(4);
    frames(1);  // the view takes its place
    holder().fire();
    using Routed = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(routed, (Routed{{"TreeAhead", "Bow"}}));

    // Aimed at the far tree above the near one's top.
    engine::Object& near = *engine.findByName("TreeAhead");
    engine.destroyNow(near);
    routed.clear();
    seconds(weaponStats("Bow").recovery + 0.05);
    holder().fire();
    EXPECT_EQ(routed, (Routed{{"TreeFar", "Bow"}}));
}

TEST_F(WeaponHitTest, NothingIsRoutedWithoutARouterAndASwingDuringASwitchIsLost) {
    load();
    take(1);
    holder().weapons()[2]->owned = true;
    holder().selectWeapon(2);
    holder().fire();
    EXPECT_TRUE(routed.empty());

    engine::resetClassValues();
    seconds(holder().switchSeconds);
    holder().fire();  // no router installed: the swing still lands, quietly
    EXPECT_TRUE(routed.empty());
}
