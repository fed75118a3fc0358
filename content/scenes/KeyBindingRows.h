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
// binding and says so. Until a keyboard has been used in this run the page says that keys are
// changed with one, and a tap says no keyboard was found instead of waiting.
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
    bool keyboardSeen() const;
    void say(const char* key);
    void takeKey();

    std::optional<std::size_t> waiting_;
};
