#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// Keeps a watch-video button usable exactly while the ad glue has a rewarded video ready.
class WatchVideoButton : public engine::Behaviour {
public:
    // Set in the scene; the button on this object when left empty.
    engine::Ref<engine::Button> button;

protected:
    void onCreate() override;
    void onFrame() override;
};
