#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using GamePlayControls = GamePlayFixture;

// In each state of play, every button of what is open on top takes a tap at its centre: none
// lies under another widget or outside the screen.
TEST_F(GamePlayControls, EveryButtonOfWhatIsOpenTakesATapAtItsCentre) {
    struct State {
        std::vector<const char*> taps;
        const char* open;
    };
    const State states[] = {
        {{}, "StoryPannel"},
        {{"SkipButton"}, "Canvess"},
        {{"SkipButton", "Button-InevDlg"}, "Panel - Inventory(Clone)"},
        {{"SkipButton", "Button-InevDlg"}, "Tabs"},
        {{"SkipButton", "CraftingButton"}, "CraftDlg"},
        {{"SkipButton", "TaskButton"}, "TaskDlg"},
        {{"SkipButton", "PauseButton"}, "PasueDlg"},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.open);
        prefs().deleteAll();
        load();
        for (const char* name : state.taps)
            tap(name);
        seconds(2.5);  // past the cover a dialog may show as it opens
        auto* events = engine::EventSystem::find(engine);
        engine::Object& open = named(state.open);
        ASSERT_TRUE(open.activeInHierarchy());
        for (engine::Button* button : engine.findAllOfType<engine::Button>()) {
            engine::Object& target = button->object();
            if (!target.isDescendantOf(open))
                continue;
            const auto screen = target.get<engine::RectTransform>()->screenRect();
            ASSERT_TRUE(screen) << target.path();
            const engine::Object* hit = events->raycast(screen->center());
            EXPECT_TRUE(hit && (hit == &target || hit->isDescendantOf(target)))
                << target.path() << " is covered by " << (hit ? hit->path() : "nothing");
        }
    }
}

}  // namespace
