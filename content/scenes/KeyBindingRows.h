#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class LocalizedText;
namespace engine {
class Text;
}  // namespace engine

// The options page's key rows: each button shows its action's key; a tap waits for the next key
// pressed (Escape gives up) and binds it, or, when another action has that key, leaves the
// binding and says so. Until the platform tells of a keyboard, or one has been used in this run,
// the page says that keys are changed with one, and a tap says no keyboard was found instead of
// waiting; the page's words follow as soon as a keyboard is known.
class KeyBindingRows : public engine::Behaviour {
public:
    // One for each of key_bindings::kActions, in its order.
    std::vector<engine::Ref<engine::Text>> keyLabels;
    engine::Ref<LocalizedText> message;

    void waitForKey(std::size_t action);

protected:
    void onFrame() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool keyboardAtHand() const;
    void showKeyboardState();
    void say(const char* key);
    void takeKey();

    std::optional<std::size_t> waiting_;
    // Whether the words shown are for a keyboard at hand; empty while the page is closed.
    std::optional<bool> shownAtHand_;
};
