#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "content/scenes/SceneNames.h"
#include "content/scenes/gameplay/GamePlayScene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "tests/content/GamePlayFixture.h"

// The real gameplay scene, with the shortcuts the controller's tests read it through: the
// controller's own widgets, the fire control's wear gauges (overlay 1 the knife, 2 the bow, 3 the
// axe, 4 the pick-axe) and the kit's weapons.
struct ControllerFixture : GamePlayFixture {
    // Loads the real scene as load() does, with `beforeStart` run on it once it is built and
    // before it goes live: the state the controller then finds. The test's later loads, a reload
    // by the game among them, build it the same way.
    template <class Setup>
    void loadWith(Setup beforeStart) {
        engine.registerScene(std::string(kGamePlayScene), [beforeStart](engine::Scene& scene) {
            buildGamePlay(scene);
            beforeStart(scene);
        });
        load();
    }
    // The first component of that type in a scene not yet live, shown or not.
    template <class T>
    static T& firstIn(const engine::Scene& scene) {
        T* found = nullptr;
        scene.visit([&found](engine::Object& o) {
            found = o.get<T>();
            return found != nullptr;
        });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The wear gauge `overlay` of a scene not yet live, as gauge() finds it in the live one.
    static engine::Image& gaugeIn(const engine::Scene& scene, std::size_t overlay) {
        engine::Object* fire = nullptr;
        scene.visit([&fire](engine::Object& o) {
            fire = o.name() == "Button-Fire" ? &o : nullptr;
            return fire != nullptr;
        });
        return *fire->child(overlay)->child(0)->get<engine::Image>();
    }
    bool shown(std::string_view name) { return named(name).activeSelf(); }
    std::string spriteOf(const engine::Ref<engine::Image>& image) {
        return image->sprite() ? image->sprite()->name : "";
    }
    engine::Object& notices() { return *controller().ItemCraftNotificationdlg; }
    bool noticeShown(std::size_t k) {
        return notices().activeSelf() && notices().child(k)->activeSelf();
    }
    std::string noticeText() { return controller().NotifcationText->text(); }
    engine::Object& tabs() { return named("Tabs"); }
    bool taskDone() { return controller().TaskDoneDlg->activeSelf(); }
    engine::Image& gauge(std::size_t overlay) { return gaugeIn(engine.activeScene(), overlay); }
    WeaponBehaviour& weapon(std::string_view name) {
        return *controller().obj->object().find(std::string(name))->get<WeaponBehaviour>();
    }
    int mission() { return saved_keys::read(prefs(), saved_keys::Mission); }
    bool inMainMenu() { return engine.activeScene().name() == kMainMenuScene; }
    // Presses a button: it becomes the selected object, as the event system does on a click.
    void select(engine::Object& pressed) {
        engine::EventSystem::find(engine)->setSelected(&pressed);
    }

    // Puts `total` units of the named item into the main inventory in full stacks.
    void giveMany(const std::string& name, std::int32_t total) {
        const auto record = inventory().itemDatabase->getItemByName(name);
        ASSERT_NE(record, nullptr) << name;
        for (std::int32_t left = total; left > 0; left -= record->maxStack)
            give(record->itemID, std::min(left, record->maxStack));
    }
    // Fills every empty slot of the main inventory with one unit of the item.
    void fillTheRest(std::int32_t id) {
        const std::size_t slots = inventory().SlotContainer->childCount();
        for (std::size_t n = static_cast<std::size_t>(stacks()); n < slots; ++n)
            give(id, 1);
    }
    int stacks() {
        int n = 0;
        engine::Object* slots = inventory().SlotContainer.get();
        for (std::size_t i = 0; i < slots->childCount(); ++i)
            n += slot_icons::itemIn(*slots->child(i)) ? 1 : 0;
        return n;
    }
};
