#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class LocalizedText;

// The hint chain's words beside its glow: while one of the hinted controls is lit, a plate with an
// arrow and "Tap here next" stands beside it, on the side towards the middle of the screen, so the
// hint does not rest on the glow's colour alone. It stays until the control is pressed.
class HintCallout : public engine::Behaviour {
public:
    // The hinted controls, each with its highlight as child 0.
    std::vector<engine::Ref<engine::Object>> controls;
    // A plate pinned on the heads-up display, and its words.
    engine::Ref<engine::Object> callout;
    engine::Ref<LocalizedText> words;

protected:
    void onFrame() override;
};
