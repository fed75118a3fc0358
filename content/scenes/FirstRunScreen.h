#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
class Scene;
}  // namespace engine
class PrivcyController;

// What the first-run screen's builder hands back, for the code that drives it.
struct FirstRunScreen {
    engine::Ref<PrivcyController> controller;
    engine::Ref<engine::Dropdown> languages;
};

// The first-run screen: the consent dialog "PrivcyDlg" with the language list "Languages", the
// gender switch "Gender", the policy link and the agree button, over the loading picture
// "Loading" (both hidden until the controller picks one).
FirstRunScreen buildFirstRun(engine::Scene& scene);
