#include "content/scenes/gameplay/TaskButtonMakesWay.h"

#include "engine/core/Engine.h"

void TaskButtonMakesWay::onStart() {
    button_ = engine().findByName("TaskButton");
    panel_ = object().find("Panel - Storage");
}

void TaskButtonMakesWay::onFrame() {
    engine::Object* button = button_.get();
    engine::Object* panel = panel_.get();
    if (!button || !panel)
        return;
    const bool open = panel->activeInHierarchy();
    if (open && !stepAside_ && button->activeSelf()) {
        button->setActive(false);
        stepAside_ = true;
    } else if (!open && stepAside_) {
        button->setActive(true);
        stepAside_ = false;
    }
}
