#include "game/services/ads/HouseVideoNetwork.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

namespace {

constexpr const char* kLog = "ADS";
// Above every canvas the scenes build, so the card covers the whole game.
constexpr int kCardSortOrder = 1000;
constexpr engine::Color kCardColor{0.05f, 0.3f, 0.35f, 1};
constexpr const char* kCardText = "Tidewild\nThe island is waiting for you";
constexpr int kCardFontSize = 40;

// Takes the card down once its real seconds are over, whatever the time scale.
class HouseAdCardTimer final : public engine::Behaviour {
protected:
    void onStart() override { startTask(run(), "house ad card"); }

private:
    engine::Task run() {
        co_await engine::waitRealSeconds(HouseVideoNetwork::kCardSeconds);
        engine().destroy(object());
    }
};

void stretchOverParent(engine::Object& object) {
    auto* rect = object.get<engine::RectTransform>();
    rect->setAnchors({0, 0}, {1, 1});
    rect->setSizeDelta({0, 0});
}

}  // namespace

void HouseVideoNetwork::initialize(std::string_view gameId) {
    initialized_ = true;
    engine_.log().debug(kLog, "house network ready for game \"" + std::string(gameId) + "\"");
}

void HouseVideoNetwork::show() {
    if (!isReady())
        return;
    // The card matches the screen the scene's own canvases were given.
    const engine::Canvas* sceneCanvas = engine_.findOfType<engine::Canvas>();
    const engine::Vec2 screen =
        sceneCanvas ? sceneCanvas->screenSize() : engine::Canvas{}.screenSize();
    engine::Object& card = engine::createCanvas(engine_.activeScene(), kCardObjectName, screen);
    card.get<engine::Canvas>()->setSortOrder(kCardSortOrder);

    engine::Object& picture = engine::createRectChild(card, "Picture");
    stretchOverParent(picture);
    picture.add<engine::Image>().setColor(kCardColor);

    engine::Object& label = engine::createRectChild(card, "Text");
    stretchOverParent(label);
    auto& text = label.add<engine::Text>(kCardText);
    text.setColor(engine::Color::white());
    text.setFontSize(kCardFontSize);
    text.setAlignment(engine::TextAlignment::MiddleCenter);
    text.setRaycastTarget(false);

    card.add<HouseAdCardTimer>();
    card_ = card;
}
