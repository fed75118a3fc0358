/*
 * Resolves each control and its panels once at start, then every frame hides a control while one
 * of its panels is active in the hierarchy and shows it again once none is. The aside flag
 * remembers between frames which controls were hidden here.
 */
#include "content/scenes/gameplay/TaskButtonMakesWay.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Engine.h"

namespace {

struct MakesWay {
    std::string_view control;
    std::array<std::string_view, 2> panels;
};
constexpr std::array<MakesWay, 4> kMakesWay = {{
    {"TaskButton", {"Panel - Storage", "Panel - Equipment"}},
    {"MoveStick", {"Panel - Storage", {}}},
    {"Minimap", {"Panel - Equipment", {}}},
    {"MapButton", {"Panel - Equipment", {}}},
}};

}  // namespace

void TaskButtonMakesWay::onStart() {
    for (const MakesWay& rule : kMakesWay) {
        // The control is searched for by name across the engine, the panels only from this object;
        // a panel not found is left out of the step.
        Step step{engine().findByName(rule.control), {}, false};
        for (std::string_view panel : rule.panels)
            if (!panel.empty())
                if (engine::Object* found = object().find(panel))
                    step.panels.emplace_back(*found);
        steps_.push_back(std::move(step));
    }
}

void TaskButtonMakesWay::onFrame() {
    for (Step& step : steps_) {
        engine::Object* control = step.control.get();
        if (!control)
            continue;
        const bool open = std::any_of(step.panels.begin(), step.panels.end(), [](const auto& p) {
            return p.get() && p->activeInHierarchy();
        });
        // An already inactive control never gets the flag, so the branch below cannot show it.
        if (open && !step.aside && control->activeSelf()) {
            control->setActive(false);
            step.aside = true;
        } else if (!open && step.aside) {
            control->setActive(true);
            step.aside = false;
        }
    }
}
