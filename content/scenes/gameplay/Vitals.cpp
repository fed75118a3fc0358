// The player's vitals in the top-left corner, one row each: health, food, water, each a sign,
// a bar and the percent. The red edges of a hit go over the whole heads-up display.
#include <string_view>

#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameController.h"
#include "game/services/playerkit/VitalsDisplay.h"

namespace {

using gameplay_widgets::Pin;

constexpr Pin kVitalsAt{{0, 1}, {44, -8}, {176, 76}};
// A row's height and the distance from one row's top to the next's.
constexpr float kRowHeight = 24, kRowStep = 26;
constexpr float kSignSide = 22, kBarWidth = 104, kBarHeight = 14, kNumberWidth = 40;
constexpr engine::Color kTrack{0.1f, 0.12f, 0.16f, 0.6f};
constexpr engine::Color kHurtRed{0.85f, 0.1f, 0.08f, 0.6f};
constexpr float kHurtEdge = 14;

struct Row {
    const char* name;
    std::string_view sign;
    engine::Color colour;
    VitalsDisplay::Bar VitalsDisplay::*bar;
};

constexpr Row kRows[] = {
    {"Health", kHealthPicture, {0.84f, 0.27f, 0.27f, 1}, &VitalsDisplay::health},
    {"Hunger", kHungerPicture, {0.91f, 0.64f, 0.23f, 1}, &VitalsDisplay::hunger},
    {"Thirst", kThirstPicture, {0.23f, 0.53f, 1.0f, 1}, &VitalsDisplay::thirst},
};

VitalsDisplay::Bar buildRow(engine::Object& vitals, const Row& row, float top) {
    engine::Object& line =
        gameplay_widgets::pinnedArea(vitals, row.name, {{0, 1}, {0, -top}, {176, kRowHeight}});
    engine::Image& sign =
        gameplay_widgets::drawnDecoration(line, "Sign", {{0, 0}, {1, 1}}, row.sign);
    gameplay_widgets::pin(sign.object(), {{0, 0.5f}, {0, 0}, {kSignSide, kSignSide}});
    // A low value's sign swells about its middle.
    sign.object().get<engine::RectTransform>()->setPivot({0.5f, 0.5f});
    sign.object().get<engine::RectTransform>()->setAnchoredPosition({kSignSide / 2, 0});
    engine::Image& track = gameplay_widgets::decoration(line, "Bar", {{0, 0}, {1, 1}}, 0);
    track.setColor(kTrack);
    gameplay_widgets::pin(track.object(), {{0, 0.5f}, {kSignSide + 6, 0}, {kBarWidth, kBarHeight}});
    engine::Image& fill = gameplay_widgets::decoration(track.object(), "Fill", {{0, 0}, {1, 1}}, 1);
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setColor(row.colour);
    engine::Text& number = gameplay_widgets::valueText(line, "Number", {{0, 0}, {1, 1}});
    gameplay_widgets::pin(number.object(),
                          {{0, 0.5f}, {kSignSide + kBarWidth + 10, 0}, {kNumberWidth, kRowHeight}});
    number.setAlignment(engine::TextAlignment::MiddleLeft);
    number.setColor(engine::Color::white());
    return {fill, number, sign.object(), row.colour};
}

}  // namespace

void buildVitals(GamePlayParts& parts) {
    engine::Object& hud = *parts.game.Canvess;
    engine::Object& vitals = gameplay_widgets::pinnedArea(hud, "Vitals", kVitalsAt);
    // The white numbers read on sky and sand alike.
    ui_parts::textPlate(vitals, "Plate", {{0, 0}, {1, 1}});
    auto& display = vitals.add<VitalsDisplay>();
    float top = 0;
    for (const Row& row : kRows) {
        display.*row.bar = buildRow(vitals, row, top);
        top += kRowStep;
    }
    engine::Object& flash = ui_parts::area(hud, "HurtFlash", {{0, 0}, {1, 1}});
    gameplay_widgets::rim(flash, kHurtRed, kHurtEdge);
    display.hurtFlash = flash;
}
