// The heads-up display's cards of the running stations.
#include "content/scenes/gameplay/StationProgress.h"

#include <string>

#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemIds.h"
#include "game/gameplay/GameController.h"
#include "game/world/ProcessingStation.h"

namespace {

using gameplay_widgets::Pin;

// Above the hotbar, in the middle, where the eye is on the player.
constexpr engine::Vec2 kCardSize{224, 44};
// Height of the holder above the screen's bottom edge; the cards' own positions count from the
// holder.
constexpr float kFirstCardBottom = 80;
constexpr float kCardGap = 6;
constexpr float kProductSide = 30;

// Builds one hidden card: the product's picture on the left, the words beside it and the progress
// bar below them. The picture is chosen here once, from the station's product at this moment.
StationProgress::Card stationCard(engine::Object& holder, ProcessingStation& station,
                                  std::string name, const char* key) {
    engine::Image& plate = gameplay_widgets::decoration(holder, std::move(name), {}, 1);
    theme::dressSliced(plate, theme::kPillFace);
    engine::Object& card = plate.object();
    gameplay_widgets::pin(card, Pin{{0.5f, 0}, {0, 0}, kCardSize});
    engine::Image& picture = gameplay_widgets::drawnDecoration(
        card, "Picture", {}, "Icons/" + std::string(items::nameOf(station.product())));
    gameplay_widgets::pin(picture.object(), Pin{{0, 0.5f}, {8, 0}, {kProductSide, kProductSide}});
    // The picture's inset, its side and a space after it: 8 + 30 + 8 = 46. Words and bar both
    // start here.
    const float left = 8 + kProductSide + 8;
    engine::Text& words = ui_parts::label(card, "Text", key, {{0, 0.42f}, {1, 1}});
    words.setColor(theme::kInk);
    words.setAlignment(engine::TextAlignment::MiddleLeft);
    auto& wordsRect = *words.object().get<engine::RectTransform>();
    // The anchors span the card, so this is the width taken off: 46 on the left and 10 on the
    // right leave 168 of 224.
    wordsRect.setSizeDelta({-(left + 10), 0});
    // Half the difference of the two insets, 18, moves the centred words right, so they run from
    // 46 to 214.
    wordsRect.setAnchoredPosition({(left - 10) / 2, -2});
    engine::Image& track = gameplay_widgets::decoration(card, "Track", {}, 0.3f);
    theme::dressSliced(track, theme::kTrackFace);
    // The bar is 224 - 46 - 12 = 166 wide and so ends 12 before the card's right edge.
    gameplay_widgets::pin(track.object(), Pin{{0, 0}, {left, 7}, {kCardSize.x - left - 12, 14}});
    engine::Image& fill = ui_parts::loadingFill(track.object(), "Fill", {{0, 0}, {1, 1}});
    // A thin bar keeps a thin rim.
    fill.object().get<engine::RectTransform>()->setSizeDelta({-4, -4});
    // Stays hidden until onFrame finds the station busy.
    card.setActive(false);
    return {station, card, fill};
}

}  // namespace

// Stacks the cards of the busy stations upwards in list order. Idle ones take no room: with a
// pitch of 50, tanning alone stands at 0, but at 50 while cooking runs too.
void StationProgress::onFrame() {
    float bottom = 0;
    for (const Card& c : cards) {
        const ProcessingStation* station = c.station.get();
        engine::Object* card = c.card.get();
        if (!card)
            continue;
        // A station that is not built cannot run; a restored process runs before it is seen.
        const bool shown = station && station->object().activeInHierarchy() && station->busy();
        // Set before the skip below, so that a card whose station has stopped or gone is hidden.
        card->setActive(shown);
        if (!shown)
            continue;
        card->get<engine::RectTransform>()->setAnchoredPosition({0, bottom});
        bottom += pitch;
        if (engine::Image* bar = c.fill.get())
            bar->setFillAmount(station->progress());
    }
}

// Needs the controller's Canvess to be set already; without it no cards are made. The order of the
// list below is the order of the stack from the bottom up.
void buildStationProgress(GamePlayParts& parts) {
    engine::Object* hud = parts.game.Canvess.get();
    if (!hud)
        return;
    // Tall enough for both cards and the gap between them: 2 * 44 + 6 = 94.
    engine::Object& holder = gameplay_widgets::pinnedArea(
        *hud, "StationProgress",
        Pin{{0.5f, 0}, {0, kFirstCardBottom}, {kCardSize.x, 2 * kCardSize.y + kCardGap}});
    auto& progress = holder.add<StationProgress>();
    // One card and one gap, 50, is the step from a card to the next above it.
    progress.pitch = kCardSize.y + kCardGap;
    struct Kind {
        const engine::Ref<engine::Object>& station;
        const char* name;
        const char* key;
    };
    for (const Kind& kind : {Kind{parts.island.campfire, "Cooking", "station.cooking"},
                             Kind{parts.island.tanningRack, "Tanning", "station.tanning"}}) {
        engine::Object* object = kind.station.get();
        auto* station = object ? object->get<ProcessingStation>() : nullptr;
        // A missing object, or one without a ProcessingStation, simply gets no card.
        if (station)
            progress.cards.push_back(stationCard(holder, *station, kind.name, kind.key));
    }
}
