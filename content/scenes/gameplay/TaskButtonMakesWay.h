#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// On the main canvas: the task button steps aside while the storage box's panel is open. That
// panel fills the band's left column (the right one for a left-handed player) from just under the
// heads-up display's strip, and the task button's lower edge would reach over its header's close
// and drag controls; it stands over most of the movement stick's picture too, which steps aside
// with it. The equipment panel stands in the task button's place under the vitals, so
// the task button, the minimap and the map button step aside while it is open. Each comes back
// as the last panel it made way for closes; one hidden for another reason is left alone.
class TaskButtonMakesWay : public engine::Behaviour {
protected:
    void onStart() override;
    void onFrame() override;

private:
    struct Step {
        engine::Ref<engine::Object> control;
        std::vector<engine::Ref<engine::Object>> panels;
        bool aside = false;
    };
    std::vector<Step> steps_;
};
