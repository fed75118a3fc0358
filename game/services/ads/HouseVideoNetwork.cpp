/*
 * Plays a built-in advertisement as a card on its own canvas instead of a real video. show()
 * builds the whole card at once, including a closing group that stays hidden, and hands the
 * countdown label and that group to a timer on the card. When the countdown ends the timer swaps
 * the countdown for the closing group. The card then goes when the player presses close or when
 * its full time has run out, whichever is first.
 */
#include "game/services/ads/HouseVideoNetwork.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

constexpr const char* kLog = "ADS";
// Above every canvas the scenes build, so the card covers the whole game.
constexpr int kCardSortOrder = 1000;
// The island's deep sea, its sand and its light ink.
constexpr engine::Color kCardColor{0.15f, 0.27f, 0.33f, 1};
constexpr engine::Color kLight{1, 0.97f, 0.9f, 1};
constexpr engine::Color kEarned{0.62f, 0.85f, 0.5f, 1};
constexpr engine::Color kPlate{0, 0, 0, 0.35f};
constexpr int kTitleFontSize = 22, kNoteFontSize = 18;
// Pictures the interface draws, by their resource paths (none: the card goes without them).
constexpr const char* kLogoPicture = "Theme/Logo";
constexpr const char* kTitlePicture = "Theme/Title";
constexpr const char* kRoundPicture = "Theme/RoundFace";
constexpr const char* kClosePicture = "Signs/Close";

// One point serves as both anchors and pivot, so the offset is the gap between matching corners:
// {1, 1} with {-20, -14} leaves 20 to the right edge and 14 to the top. The object must already
// have a RectTransform, as createRectChild gives it.
engine::RectTransform& place(engine::Object& object, engine::Vec2 anchor, engine::Vec2 offset,
                             engine::Vec2 size) {
    auto* rect = object.get<engine::RectTransform>();
    rect->setAnchors(anchor, anchor);
    rect->setPivot(anchor);
    rect->setAnchoredPosition(offset);
    rect->setSizeDelta(size);
    return *rect;
}

engine::Image& picture(engine::Object& parent, const std::string& name, const char* path,
                       engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    engine::Object& object = engine::createRectChild(parent, name);
    place(object, anchor, offset, size);
    auto& image = object.add<engine::Image>();
    image.setSprite(parent.engine().resources().loadSprite(path));
    // Pictures do not catch the pointer, so the sign laid over the close button leaves the press
    // to the button's face.
    image.setRaycastTarget(false);
    return image;
}

engine::Text& words(engine::Object& parent, const std::string& name, std::string text,
                    engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size, int fontSize,
                    engine::Color colour) {
    engine::Object& object = engine::createRectChild(parent, name);
    place(object, anchor, offset, size);
    auto& label = object.add<engine::Text>(std::move(text));
    label.setColor(colour);
    label.setFontSize(fontSize);
    // Centred by default; the label is returned so that a caller can change this or keep it for
    // the timer.
    label.setAlignment(engine::TextAlignment::MiddleCenter);
    label.setRaycastTarget(false);
    return label;
}

// Counts the card down in real seconds, whatever the time scale; at the end of the countdown
// brings up the close control and what was earned, and takes the card down at the end.
class HouseAdCardTimer final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Object> closing;

protected:
    void onFrame() override {
        elapsed_ += engine().time().unscaledDeltaTime();
        // Checked first, so nothing on the card is touched once it is being destroyed.
        // kCardSeconds has to exceed kCountdownSeconds, or the card would go before the close
        // control could appear.
        if (elapsed_ >= HouseVideoNetwork::kCardSeconds) {
            engine().destroy(object());
            return;
        }
        const double left = HouseVideoNetwork::kCountdownSeconds - elapsed_;
        // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when the countdown is over.
        // The lower bound keeps later frames from giving negative numbers.
        if (engine::Text* label = countdown.get())
            label->setText(std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0)))));
        if (left <= 0) {
            // The label's parent is the round plate, so hiding it removes both and frees the
            // corner for the close button.
            if (engine::Text* label = countdown.get(); label && label->object().parent())
                label->object().parent()->setActive(false);
            // This branch runs on every frame after the countdown; the test switches the group on
            // just once.
            if (engine::Object* shown = closing.get(); shown && !shown->activeSelf())
                shown->setActive(true);
        }
    }

private:
    double elapsed_ = 0;
};

void stretchOverParent(engine::Object& object) {
    auto* rect = object.get<engine::RectTransform>();
    // With the anchors at opposite corners the size is relative to the parent, so zero means
    // exactly as large.
    rect->setAnchors({0, 0}, {1, 1});
    rect->setSizeDelta({0, 0});
}

}  // namespace

void HouseVideoNetwork::initialize(std::string_view gameId) {
    // The game id is only logged; nothing else here depends on it.
    initialized_ = true;
    engine_.log().debug(kLog, "house network ready for game \"" + std::string(gameId) + "\"");
}

void HouseVideoNetwork::show() {
    if (!isReady())
        return;
    // The card matches the screen the scene's own canvases were given.
    const engine::Canvas* sceneCanvas = engine_.findOfType<engine::Canvas>();
    // A scene without a canvas falls back to the size a newly made canvas has.
    const engine::Vec2 screen =
        sceneCanvas ? sceneCanvas->screenSize() : engine::Canvas{}.screenSize();
    engine::Object& card = engine::createCanvas(engine_.activeScene(), kCardObjectName, screen);
    card.get<engine::Canvas>()->setSortOrder(kCardSortOrder);

    engine::Object& backdrop = engine::createRectChild(card, "Picture");
    stretchOverParent(backdrop);
    backdrop.add<engine::Image>().setColor(kCardColor);

    constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
    picture(card, "Logo", kLogoPicture, kMiddle, {0, 70}, {110, 110});
    picture(card, "GameTitle", kTitlePicture, kMiddle, {0, -12}, {256, 60});
    words(card, "Text", LocalizationManager::textOr("ad.text", "The island is waiting for you"),
          kMiddle, {0, -66}, {560, 36}, kTitleFontSize, kLight);
    words(card, "Label", LocalizationManager::textOr("ad.label", "Advertisement"), {0, 1},
          {20, -14}, {220, 28}, 14, kLight)
        .setAlignment(engine::TextAlignment::MiddleLeft);

    // The countdown in the top-right corner, on a round plate.
    engine::Object& plate = engine::createRectChild(card, "Countdown");
    place(plate, {1, 1}, {-20, -14}, {48, 48});
    plate.add<engine::Image>().setColor(kPlate);
    // This text stands until the timer's first frame replaces it.
    auto& seconds = words(plate, "Seconds", std::to_string(static_cast<int>(kCountdownSeconds)),
                          kMiddle, {0, 0}, {48, 48}, kNoteFontSize, kLight);

    // What comes up when the countdown ends: the close control and what the video earned.
    engine::Object& closing = engine::createRectChild(card, "Closing");
    stretchOverParent(closing);
    engine::Object& close = engine::createRectChild(closing, "CloseButton");
    // Same corner, offset and size as the countdown plate, whose place it takes.
    place(close, {1, 1}, {-20, -14}, {48, 48});
    // Built by hand rather than with picture(), which would stop the face from receiving presses.
    auto& face = close.add<engine::Image>();
    face.setSprite(engine_.resources().loadSprite(kRoundPicture));
    picture(close, "Picture", kClosePicture, kMiddle, {0, 0}, {28, 28});
    // The handler holds a Ref and tests it, because the timer may have taken the card down
    // already. Destroying the card removes the button and the timer with it.
    close.add<engine::Button>().onClick().subscribe([shown = engine::Ref<engine::Object>(card)] {
        if (engine::Object* c = shown.get())
            c->engine().destroy(*c);
    });
    // A note of "50 coins" gives "Reward earned: 50 coins" with the fallback text; without a note
    // the card only says thanks.
    const std::string earned =
        rewardNote_.empty()
            ? LocalizationManager::textOr("ad.thanks", "Thanks for watching!")
            : fillIn(LocalizationManager::textOr("ad.earned", "Reward earned: {0}"), {rewardNote_});
    words(closing, "Earned", earned, {0.5f, 0}, {0, 40}, {620, 40}, kNoteFontSize,
          rewardNote_.empty() ? kLight : kEarned);
    // Hidden only after it is fully built; the timer switches the group on as a whole.
    closing.setActive(false);

    auto& timer = card.add<HouseAdCardTimer>();
    timer.countdown = seconds;
    timer.closing = closing;
    card_ = card;
    // The note belongs to one showing. Left in place, it would announce the same reward on a later
    // card shown without a note.
    rewardNote_.clear();
}
