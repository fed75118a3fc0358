#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// One control of the hint chain; its child 0 is its highlight. Pressing it hides its highlight,
// lights up the next control and disables the handler, so each hint is taken once. The chain ends
// at "AutoButton", whose press stores "Tutorial2" = "Yes" and silences the inventory hints.
class TutorialHandler : public engine::Behaviour {
public:
    // The next control of the chain.
    engine::Ref<engine::Object> NextButton;
    // The hint is armed.
    bool flag = true;

    // The control was pressed.
    void InvItemsHandle();
    // The minimap button was pressed; this one ignores "Tutorial2".
    void MapButtonNExt();

protected:
    void onCreate() override { flag = true; }
    void onStart() override { flag = true; }

private:
    void setHighlight(engine::Object* control, bool shown);
    // Lights up the next control and takes this hint.
    void passOn();
};
