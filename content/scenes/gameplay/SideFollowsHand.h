#pragma once

#include "content/scenes/gameplay/RectPlace.h"
#include "engine/core/Behaviour.h"

// Keeps a control of a panel on the side the heads-up display leaves free: mirrored in its parent
// for a left-handed player, whose mirrored corner controls would otherwise lie under it.
class SideFollowsHand : public engine::Behaviour {
public:
    // Drawn mirrored as well: a picture that points towards its side (the bar's arrow).
    bool mirrorsDrawing = false;

protected:
    void onStart() override;
    void onFrame() override;

private:
    RectPlace built_{};
    bool mirrored_ = false;
};
