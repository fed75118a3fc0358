#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/InputManager.h"

class Inventory;

namespace engine {
class Engine;
}

// The main inventory's split button, found by this name beside the use and delete buttons.
inline constexpr const char* kSplitButtonName = "SplitButton";

// Splits an icon's stack in two when it is pressed while the split key is held, or when the
// inventory's split button is tapped after the icon (a phone has no keys): the pressed stack
// keeps the smaller half, the larger half goes into the panel's first free slot.
class SplitItem : public engine::Behaviour, public engine::PointerDownHandler {
public:
    bool pressingButtonToSplit = false;
    engine::Ref<Inventory> inv;
    inline static engine::ClassValue<std::shared_ptr<InputManager>> inputManagerDatabase;

    void onPointerDown(const engine::PointerEvent& event) override;
    // The split itself; nothing for a stack of one, in the hotbar, in a panel that does not
    // stack or that has no free slot.
    void splitStack();
    // Whether the stack could be split now.
    bool splittable() const;
    // The split button's action: splits the stack of the icon pressed last, if any.
    static void splitSelected(engine::Engine& engine);

protected:
    void onStart() override;
    void onFrame() override;
};
