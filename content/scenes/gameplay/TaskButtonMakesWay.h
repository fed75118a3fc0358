#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// On the main canvas: the task button steps aside while the storage box's panel is open. That
// panel fills the band's left column (the right one for a left-handed player) from just under the
// heads-up display's strip, and the task button's lower edge would reach over its header's close
// and drag controls. The button comes back as the panel closes; one hidden for another reason is
// left alone.
class TaskButtonMakesWay : public engine::Behaviour {
protected:
    void onStart() override;
    void onFrame() override;

private:
    engine::Ref<engine::Object> button_;
    engine::Ref<engine::Object> panel_;
    bool stepAside_ = false;
};
