/*
 * Drives the moving and changing looks of the heads-up display, frame by frame. Two small
 * behaviours mirror state held elsewhere: the saved pick-up mode and the bar's animator. GainFloat
 * restarts a gathering notice each time its object is enabled. GainFeed listens to the
 * controller's gains: show takes an object from pooled, sets it up and lists it in shown_, and
 * onFrame ages the entries and returns finished ones to the spare lists. Gains move by unscaled
 * time, so slowing or stopping the game's clock does not hold them up.
 */
#include "content/scenes/gameplay/HudLooks.h"

#include <algorithm>
#include <cmath>

#include "content/scenes/ButtonLook.h"
#include "content/scenes/Theme.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/core/ItemDataBaseList.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/Inventory.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/localization/LocalizedText.h"

namespace {

// Looks at direct children only and returns the first match, or null when there is none.
engine::Object* childNamed(engine::Object& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i)->name() == name)
            return parent.child(i);
    return nullptr;
}

}  // namespace

void PickModeLook::onFrame() {
    const bool automatic = saved_keys::read(engine().prefs(), saved_keys::PickItemMode) == "Auto";
    // shown_ remembers the mode last applied as 0 or 1, so the preference is read each frame but
    // the face and tick are touched only on a change. Any saved value other than "Auto" counts as
    // not automatic.
    if (shown_ == static_cast<int>(automatic))
        return;
    shown_ = static_cast<int>(automatic);
    if (auto* look = object().get<ButtonLook>())
        look->setFace(automatic ? theme::Face::Wood : theme::Face::Card);
    if (engine::Object* tick = childNamed(object(), "Tick"))
        tick->setActive(automatic);
}

void BarSlide::onFrame() {
    const engine::Animator* animator = bar.get();
    engine::Object* shown = body.get();
    if (!animator || !shown)
        return;
    // Every state but "CloseBar" counts as open, so the body stays visible unless the animator is
    // in that one state.
    const bool open = animator->currentState() != "CloseBar";
    if (shown->activeSelf() != open)
        shown->setActive(open);
}

// ---- Gains ----

namespace {

// A gathering notice floats this far up over the time the game shows it, fading in its last part.
constexpr float kFloatRise = 26;
constexpr float kFloatSeconds = 0.7f;
// A flight to the inventory button, and a note.
constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightSide = 40;
constexpr float kNoteSeconds = 2.2f;
constexpr engine::Vec2 kNoteSize{300, 40};
constexpr float kNoteTop = 60;
constexpr float kBumpSeconds = 0.25f;

engine::RectTransform& rectOf(engine::Object& object) {
    return *object.get<engine::RectTransform>();
}

// Sets the alpha outright on the object and everything below it, rather than scaling it: a picture
// made half transparent would turn opaque at fade(object, 1).
void fade(engine::Object& object, float alpha) {
    if (auto* image = object.get<engine::Image>()) {
        engine::Color c = image->color();
        c.a = alpha;
        image->setColor(c);
    }
    if (auto* text = object.get<engine::Text>()) {
        engine::Color c = text->color();
        c.a = alpha;
        text->setColor(c);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        fade(*object.child(i), alpha);
}

// Gives an empty name when the database or the item cannot be found; show then falls back to the
// gift picture.
std::string itemNameOf(engine::Engine& engine, int itemId) {
    const auto database = engine.resources().loadData<ItemDataBaseList>("ItemDatabase");
    const auto item = database ? database->getItemByID(itemId) : nullptr;
    return item ? item->itemName : std::string();
}

}  // namespace

void GainFloat::onEnable() {
    age_ = 0;
    filled_ = false;
    auto& rect = rectOf(object());
    // The resting place is recorded on the first enable, before any rise has moved the notice.
    // Later enables go back to it; otherwise each showing would start up to 26 units higher than
    // the last.
    if (!rest_)
        rest_ = rect.anchoredPosition();
    rect.setAnchoredPosition(*rest_);
    fade(object(), 1);
}

void GainFloat::onFrame() {
    // The words are made once per showing, on its first frame, giving for example "+2 Stone  (6)".
    // The bracketed count is left out when no inventory can be reached.
    if (!filled_) {
        filled_ = true;
        const Inventory* held =
            game && game->InventoryPannel ? game->InventoryPannel->get<Inventory>() : nullptr;
        std::string text = "+" + std::to_string(amount) + " " + itemText(item);
        if (held)
            text += "  (" + std::to_string(held->unitsOf(item)) + ")";
        if (engine::Text* label = words.get())
            label->setText(text);
    }
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime());
    const float before = age_;
    age_ += dt;
    auto& rect = rectOf(object());
    // Adds this frame's share of the rise instead of setting a position. Both ages are capped at
    // 0.7 s, so the shares sum to 26 units however long the frames are: going from 0.6 to 0.9 s
    // adds 26 * 0.1 / 0.7, about 3.7, and later frames add nothing.
    rect.setAnchoredPosition(
        rect.anchoredPosition() +
        engine::Vec2{0, kFloatRise *
                            (std::min(age_, kFloatSeconds) - std::min(before, kFloatSeconds)) /
                            kFloatSeconds});
    const float left = 1 - age_ / kFloatSeconds;
    // Stays opaque until 40% of the time is left, at 0.42 s, then fades evenly: at 0.56 s the
    // alpha is 0.5.
    fade(object(), std::clamp(left * 2.5f, 0.0f, 1.0f));
}

std::size_t GainFeed::flying() const {
    return static_cast<std::size_t>(
        std::count_if(shown_.begin(), shown_.end(), [](const Shown& s) { return s.flight; }));
}

std::size_t GainFeed::notes() const {
    return shown_.size() - flying();
}

void GainFeed::onStart() {
    if (GameController* controller = game.get()) {
        // The subscription holds a Ref to the feed, so a gain announced after the feed is gone is
        // ignored.
        controller->onGained.subscribe([self = engine::Ref<GainFeed>(this)](
                                           const GameController::GainNote& note) {
            GainFeed* feed = self.get();
            if (!feed)
                return;
            // Things picked up or made fly to the bag without words; other gains get a written
            // note.
            if (note.why == GameController::Gain::PickedUp ||
                note.why == GameController::Gain::Made) {
                feed->show(note.itemId, note.amount, {}, true);
                return;
            }
            const std::string why = note.why == GameController::Gain::DailyReward
                                        ? LocalizationManager::textOr("gain.daily", "Daily reward")
                                        : LocalizationManager::textOr("gain.video", "Reward");
            std::string words = why + ": ";
            // Item 0 means the gain is not an item: its own words then serve both as the text key
            // and as the fallback.
            if (note.itemId != 0) {
                words += "+" + std::to_string(note.amount) + " " +
                         itemText(itemNameOf(feed->engine(), note.itemId));
            } else {
                words += LocalizationManager::textOr(note.words, note.words);
            }
            feed->show(note.itemId, note.amount, words, false);
        });
    }
}

engine::Object& GainFeed::pooled(bool flight) {
    auto& spare = flight ? spareFlights_ : spare_;
    // Flights and notes have separate spare lists because their children differ. Spares whose
    // object has since been destroyed are dropped on the way. A reused object still has its old
    // picture, place and alpha, which show must overwrite.
    while (!spare.empty()) {
        engine::Ref<engine::Object> ref = spare.back();
        spare.pop_back();
        if (engine::Object* object = ref.get()) {
            object->setActive(true);
            return *object;
        }
    }
    engine::Engine& e = engine();
    if (flight) {
        engine::Object& icon = engine::createRectChild(object(), "GainFlight");
        auto& rect = rectOf(icon);
        rect.setSizeDelta({kFlightSide, kFlightSide});
        icon.add<engine::Image>().setRaycastTarget(false);
        return icon;
    }
    engine::Object& note = engine::createRectChild(object(), "GainNote");
    auto& rect = rectOf(note);
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta(kNoteSize);
    auto& pill = note.add<engine::Image>();
    theme::dressSliced(pill, theme::kPillFace);
    pill.setRaycastTarget(false);
    engine::Object& picture = engine::createRectChild(note, "Picture");
    auto& pictureRect = rectOf(picture);
    pictureRect.setAnchors({0, 0.5f}, {0, 0.5f});
    pictureRect.setPivot({0, 0.5f});
    pictureRect.setAnchoredPosition({10, 1});
    pictureRect.setSizeDelta({28, 28});
    picture.add<engine::Image>().setRaycastTarget(false);
    engine::Object& words = engine::createRectChild(note, "Text");
    auto& wordsRect = rectOf(words);
    wordsRect.setAnchors({0, 0}, {1, 1});
    // The words get the note's 300 units less 50 and are shifted right to make room for the
    // picture, which takes units 10 to 38.
    wordsRect.setSizeDelta({-50, 0});
    wordsRect.setAnchoredPosition({18, 1});
    auto& text = words.add<engine::Text>();
    text.setAlignment(engine::TextAlignment::MiddleLeft);
    text.setColor(theme::kInk);
    text.setRaycastTarget(false);
    (void)e;
    return note;
}

std::optional<engine::Vec2> GainFeed::canvasPointOf(const engine::Object& target) const {
    const auto* targetRect = target.get<engine::RectTransform>();
    const auto* canvasRect = object().get<engine::RectTransform>();
    const auto screen = targetRect ? targetRect->screenRect() : std::nullopt;
    if (!screen || !canvasRect)
        return std::nullopt;
    // Going through screen coordinates lets the target sit on another canvas or under another
    // parent than the feed.
    return canvasRect->screenToLocal(screen->center());
}

void GainFeed::show(int itemId, int amount, const std::string& why, bool flight) {
    const std::string name = itemId ? itemNameOf(engine(), itemId) : std::string();
    auto picture = name.empty() ? engine().resources().loadSprite(theme::sign("Gift"))
                                : engine().resources().loadSprite("Icons/" + name);
    engine::Object& shown = pooled(flight);
    Shown entry{shown, 0, flight, {}, {}};
    if (flight) {
        shown.get<engine::Image>()->setSprite(picture);
        const auto target = inventoryButton ? canvasPointOf(*inventoryButton) : std::nullopt;
        entry.from = {0, -40};
        entry.to = target.value_or(engine::Vec2{0, 0});
        rectOf(shown).setAnchoredPosition(entry.from);
    } else {
        if (engine::Object* icon = shown.find("Picture"))
            icon->get<engine::Image>()->setSprite(picture);
        if (engine::Object* words = shown.find("Text"))
            words->get<engine::Text>()->setText(why);
        // The new note is not in shown_ yet, so notes() counts only those already up: the first
        // goes at -60, the second at -106, the third at -152. Adding the entry before this line
        // would push each one a row too low.
        const float below = static_cast<float>(notes()) * (kNoteSize.y + 6);
        rectOf(shown).setAnchoredPosition({0, -kNoteTop - below});
    }
    // A reused note ended its last showing fully transparent, so it must be made opaque again.
    fade(shown, 1);
    (void)amount;
    shown_.push_back(entry);
}

void GainFeed::onFrame() {
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime());
    for (Shown& entry : shown_) {
        engine::Object* object = entry.object.get();
        if (!object)
            continue;
        entry.age += dt;
        if (entry.flight) {
            const float t = std::min(entry.age / kFlightSeconds, 1.0f);
            // Smooth start and stop: a quarter of the way through the time, the icon has covered
            // only about 16% of the distance.
            const float ease = t * t * (3 - 2 * t);
            const engine::Vec2 straight = entry.from + (entry.to - entry.from) * ease;
            // An arc: up over the straight line, most in the middle.
            rectOf(*object).setAnchoredPosition(straight + engine::Vec2{0, 60 * t * (1 - t)});
            // Shrinks the icon from 44 units at the start to 24 on arrival.
            const float scale = 1.1f - 0.5f * ease;
            rectOf(*object).setSizeDelta({kFlightSide * scale, kFlightSide * scale});
            // The flight is removed later in this same frame, so it sets the bump once. Several
            // landing together restart one bump instead of adding up.
            if (t >= 1)
                bump_ = kBumpSeconds;
        } else {
            auto& rect = rectOf(*object);
            rect.setAnchoredPosition(rect.anchoredPosition() + engine::Vec2{0, 10 * dt});
            // Opaque until the last half second: at an age of 1.95 s the alpha is 0.5.
            fade(*object, std::clamp((kNoteSeconds - entry.age) * 2, 0.0f, 1.0f));
        }
    }
    // An entry whose object is gone also counts as done; the loop above skips it, so its age would
    // never reach the limit.
    const auto done = [](const Shown& entry) {
        return !entry.object || entry.age >= (entry.flight ? kFlightSeconds : kNoteSeconds);
    };
    // Objects go back to their spare lists before the entries are erased, since the entry holds
    // the reference being handed over.
    for (Shown& entry : shown_) {
        if (!done(entry))
            continue;
        if (engine::Object* object = entry.object.get()) {
            object->setActive(false);
            (entry.flight ? spareFlights_ : spare_).push_back(entry.object);
        }
    }
    std::erase_if(shown_, done);
    if (engine::Object* bag = inventoryButton.get()) {
        bump_ = std::max(0.0f, bump_ - dt);
        // Half a sine wave as bump_ runs from 0.25 down to 0: the scale starts at 1, peaks at 1.18
        // halfway and ends at 1. It is written every frame, so a scale set on the button elsewhere
        // would not last.
        const float swell = 1 + 0.18f * std::sin(3.14159265f * bump_ / kBumpSeconds);
        rectOf(*bag).setLocalScale({swell, swell});
    }
}
