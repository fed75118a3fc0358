#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class LocalizedText;

// The hint chain's words beside its glow: while one of the hinted controls is lit, a plate with an
// arrow and "Tap here next" stands beside it, so the hint does not rest on the glow's colour
// alone. It stays until the control is pressed. Of the places beside the control (towards the
// middle of the screen first, level with its centre, then ever further up and down it; then the
// other side) it takes the first that covers no other control, else the one that covers least;
// taps pass through it wherever it stands. Where an open panel or dialog would hide it, it waits.
class HintCallout : public engine::Behaviour {
public:
    // The hinted controls, each with its highlight as child 0.
    std::vector<engine::Ref<engine::Object>> controls;
    // A plate pinned on the heads-up display, and its words.
    engine::Ref<engine::Object> callout;
    engine::Ref<LocalizedText> words;

protected:
    void onFrame() override;

private:
    // Puts the plate at the first clear place beside `lit`: whether it lies left of it; none
    // where an open panel or dialog would hide it everywhere.
    std::optional<bool> place(const engine::Object& lit);

    const engine::Object* placedBeside_ = nullptr;
    double placedAt_ = -1;
    engine::Vec2 placedTo_, placedIn_;
    bool pointsRight_ = true;
};
