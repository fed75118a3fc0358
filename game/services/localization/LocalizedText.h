#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Fills the text label on its object from the registered LocalizationManager when the label's
// scene starts. A few labels pick their key at run time, by their object's name and the active
// scene: the loading hint, the first hint and the current mission's story and button texts.
class LocalizedText : public engine::Behaviour {
public:
    // The lookup key; set in the scene, or worked out at start for the run-time labels.
    std::string key;

    // Shows the text of `key` on this object's label.
    void gETTEXT();
    // Shows hint number `val` ("hint" + val).
    void HintsHandle(int val);

protected:
    void onStart() override;
};
