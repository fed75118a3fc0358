#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

// On the result and pause dialogs' cover: each time it is shown, `fill` fills from empty to
// full over the cover's seconds, in real time (the cover may stand over a frozen game).
class CoverProgress : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fill;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    void show();

    double elapsed_ = 0;
};
