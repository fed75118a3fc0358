/*
 * Runs the key rows as a small state machine around waiting_, which holds the index of the action
 * awaiting a key or is empty. A tap sets it through waitForKey, and onFrame then polls takeKey
 * until a key is bound, refused or Escape ends the wait. Labels are rewritten from the bindings
 * every frame, so no other step has to refresh them.
 */
#include "content/scenes/KeyBindingRows.h"

#include <string>

#include "content/scenes/KeyBindings.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/localization/LocalizedText.h"

namespace {

// The keys a binding may not take: the mouse's buttons work the page itself.
bool bindable(engine::KeyCode code) {
    using engine::KeyCode;
    return code != KeyCode::None && code != KeyCode::Escape && code != KeyCode::Mouse0 &&
           code != KeyCode::Mouse1 && code != KeyCode::Mouse2;
}

// Without a localization manager the text key itself is shown.
std::string wordsOf(std::string_view key) {
    const LocalizationManager* words = LocalizationManager::instance.get();
    return words ? words->GetLocalizedValue(std::string(key)) : std::string(key);
}

}  // namespace

void KeyBindingRows::waitForKey(std::size_t action) {
    // On a touch-only device no key will come: say so rather than wait for one.
    if (!keyboardAtHand()) {
        say("options.noKeyboard");
        return;
    }
    // A tap on another row during a wait simply moves the wait there. The index must lie within
    // kActions, as takeKey uses it unchecked.
    waiting_ = action;
    say("options.pressKey");
}

bool KeyBindingRows::keyboardAtHand() const {
    const auto* events = engine::EventSystem::find(engine());
    return events && events->input().keyboardAtHand();
}

void KeyBindingRows::onEnable() {
    showKeyboardState();
}

void KeyBindingRows::showKeyboardState() {
    shownAtHand_ = keyboardAtHand();
    say(*shownAtHand_ ? "options.keyHelp" : "options.keyboardOnly");
}

void KeyBindingRows::onDisable() {
    // Drops an unfinished wait, so a key pressed after the page reopens is not taken as a binding.
    waiting_.reset();
    shownAtHand_.reset();
}

void KeyBindingRows::say(const char* key) {
    if (LocalizedText* text = message.get()) {
        // The key is stored even when no manager exists yet to look up its words.
        text->key = key;
        if (LocalizationManager::instance)
            text->gETTEXT();
    }
}

void KeyBindingRows::onFrame() {
    auto keys = engine().resources().loadData<InputManager>("InputManager");
    if (!keys)
        return;
    // Runs before the labels are written, so a new binding shows in the same frame. While waiting,
    // the keyboard check is skipped and cannot replace the prompt.
    if (waiting_)
        takeKey();
    // A keyboard found while the page is open (its first key) changes what the page says.
    else if (shownAtHand_ != keyboardAtHand())
        showKeyboardState();
    for (std::size_t i = 0; i < keyLabels.size() && i < key_bindings::kActions.size(); ++i) {
        engine::Text* label = keyLabels[i].get();
        if (!label)
            continue;
        const std::string& bound = (*keys).*key_bindings::kActions[i].binding;
        label->setText(waiting_ == i ? "..." : bound.empty() ? wordsOf("options.noKey") : bound);
    }
}

void KeyBindingRows::takeKey() {
    const auto* events = engine::EventSystem::find(engine());
    auto keys = engine().resources().loadData<InputManager>("InputManager");
    if (!events || !keys || !waiting_)
        return;
    // Codes are tried in ascending order, so of several keys going down in one frame the first
    // usable one is taken.
    for (std::size_t c = 0; c < engine::kKeyCodeCount; ++c) {
        const auto code = static_cast<engine::KeyCode>(c);
        if (!events->input().keyWentDown(code))
            continue;
        if (code == engine::KeyCode::Escape) {
            waiting_.reset();
            say("options.keyKept");
            return;
        }
        // A mouse button is passed over and the wait goes on.
        if (!bindable(code))
            continue;
        const key_bindings::Action& action = key_bindings::kActions[*waiting_];
        const bool bound =
            key_bindings::bind(*keys, engine().prefs(), action, engine::keyCodeName(code));
        // A refused key ends the wait too; the player has to tap the row again.
        waiting_.reset();
        say(bound ? "options.keyBound" : "options.keyTaken");
        return;
    }
}
