// The hint chain's "Tap here next" plate, on the phone, lies over no control but the lit one,
// whatever the hand and the size of the thumb controls.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "tests/layout/PhoneRun.h"
#include "tests/layout/ScreenRectAt.h"

namespace {

bool isControl(const engine::Object& o) {
    // A child of a "Slots" parent counts even without a pointer handler, so an empty slot is
    // guarded too; rfind from 0 matches only at the start of the name.
    if (o.parent() && o.parent()->name().rfind("Slots", 0) == 0)
        return true;
    for (const auto& component : o.components())
        if (dynamic_cast<const engine::PointerClickHandler*>(component.get()) ||
            dynamic_cast<const engine::PointerDownHandler*>(component.get()))
            return true;
    return false;
}

// Every shown control the plate lies over, by name.
void collectCovered(const engine::Object& o, const engine::Rect& plate, float screenArea,
                    std::string& covered) {
    // Returning here skips the children too, so the plate's own parts are never counted as covered
    // by it.
    if (!o.activeInHierarchy() || o.name() == "HintCallout")
        return;
    const auto* rect = o.get<engine::RectTransform>();
    const auto at = rect ? rect->screenRect() : std::nullopt;
    // Controls of a quarter of the screen or more are left out, but their children are still
    // visited. Both areas are in the same canvas units, so the share needs no conversion to
    // points.
    if (at && isControl(o) && at->size.x * at->size.y < 0.25f * screenArea && at->overlaps(plate))
        covered += o.path() + " ";
    for (std::size_t i = 0; i < o.childCount(); ++i)
        collectCovered(*o.child(i), plate, screenArea, covered);
}

TEST(HintCallout, ThePlateCoversNoOtherControlOnThePhone) {
    const char* play =
        "pref set Privcy string Yes\npref set AxeHave string Yes\npref set PickAxeHave string "
        "Yes\npref set KnifeHave string Yes\nscene MainMenu\ntap ContinueButton\nscene "
        "GamePlay\ntap SkipButton\nwait 0.6\n";
    const std::string storage = "pref set Mission int 12\npref set Storagebox string Done\n";
    const std::string cases[] = {
        "",
        "pref set LeftHanded int 1\n",
        "pref set ControlSize int 150\n",
        "pref set ControlSize int 150\npref set LeftHanded int 1\n",
        storage + "pref set LeftHanded int 1\n",
    };
    // Each case gets its own engine, so no scene or object carries over from the one before.
    for (const std::string& options : cases) {
        SCOPED_TRACE(options);
        engine::Engine engine;
        const std::string walk =
            options.find("Storagebox") != std::string::npos ? "walk-to StorageBox\nwait 0.5\n" : "";
        // Options go first so the preferences stand before any scene loads, and the walk goes last
        // because it needs the play scene. A fatal failure in the helper returns only from the
        // helper, hence the wrapper.
        ASSERT_NO_FATAL_FAILURE(playOnThePhone(engine, options + play + walk));
        std::string error;
        const engine::Object* plate = engine::findObjectByPath(engine, "HintCallout", error);
        ASSERT_NE(plate, nullptr) << error;
        ASSERT_TRUE(plate->activeInHierarchy());
        const engine::Rect at = screenRectAt(engine, "HintCallout");
        std::string covered;
        const auto* events = engine::EventSystem::find(engine);
        for (const engine::Canvas* canvas : events->canvasesBottomFirst()) {
            const auto screen = canvas->object().get<engine::RectTransform>()->screenRect();
            collectCovered(canvas->object(), at, screen->size.x * screen->size.y, covered);
        }
        // The lit control is the fire control, with its own parts under it.
        EXPECT_EQ(covered.find("Slots"), std::string::npos) << covered;
        // The first "Button" in the list must begin "Button-Fire". With nothing covered both
        // searches give npos and agree; another button listed first gives a smaller position and
        // fails.
        EXPECT_EQ(covered.find("Button"), covered.find("Button-Fire")) << covered;
    }
}

}  // namespace
