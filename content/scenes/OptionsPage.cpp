/*
 * Builds the options overlay and keeps its sliders, the stored preferences and the tabs in step.
 * buildOptionsPage() lays two tables of rows and a page of key bindings on one sheet, and fills
 * the `controls` and `tabs` lists that the component's methods walk later. Moving a slider writes
 * its option at once; open() reads the options back before it shows the page, and onFrame() renews
 * the percentages and the chosen tab's look. Tabs and pages are matched by position alone, so
 * their lists must keep the same order.
 */
#include "content/scenes/OptionsPage.h"

#include <array>
#include <string>
#include <string_view>

#include "content/scenes/Handlers.h"
#include "content/scenes/KeyBindingRows.h"
#include "content/scenes/KeyBindings.h"
#include "content/scenes/MenuSheet.h"
#include "content/scenes/TextSizeChoice.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ItemAssets.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/localization/LocalizedText.h"

namespace {

using ui_parts::Area;
namespace opt = player_options;

// A sheet for the smallest phone, its rows in two columns: a label, then its control.
constexpr MenuSheet kSheet{{796, 374}};
constexpr float kMargin = 24, kTop = 8, kRowsTop = 68, kRowStep = 60, kRow = 48;
constexpr float kColumnWidth = 362, kLabelWidth = 140, kControlGap = 10;
// 362 - 140 - 10 leaves 212 units; a range row splits them into 156 for the slider and 56 for its
// value.
constexpr float kControlWidth = kColumnWidth - kLabelWidth - kControlGap;
// The room beside a range slider for its value ("100%").
constexpr float kValueWidth = 56;
// With gaps of 8 the tabs step by 186, so the third runs from 592 to 770 on a sheet 796 wide.
constexpr float kFootTop = 314, kTabsLeft = 220, kTabWidth = 178;

// One line of a page. `name` names the control and, with "Label" or "Value" added, the texts
// beside it; `key` finds the label's words; `kind` decides which control buildRow() makes.
struct Row {
    const char* name;
    const char* key;
    opt::Option option;
    enum Kind { Switch, Range, Sizes } kind;
};
constexpr std::array<Row, 6> kGeneral = {{
    {"TextSize", "options.textSize", opt::TextSize, Row::Sizes},
    {"HighContrast", "options.highContrast", opt::HighContrast, Row::Switch},
    {"BrightNights", "options.brightNights", opt::BrightNights, Row::Switch},
    {"ReducedMotion", "options.reducedMotion", opt::ReducedMotion, Row::Switch},
    {"EffectsVolume", "options.effectsVolume", opt::EffectsVolume, Row::Range},
    {"HoldToAct", "options.holdToAct", opt::HoldToAct, Row::Switch},
}};
constexpr std::array<Row, 5> kHands = {{
    {"LeftHanded", "options.leftHanded", opt::LeftHanded, Row::Switch},
    {"ControlSize", "options.controlSize", opt::ControlSize, Row::Range},
    {"ControlOpacity", "options.controlOpacity", opt::ControlOpacity, Row::Range},
    {"LookSensitivity", "options.lookSensitivity", opt::LookSensitivity, Row::Range},
    {"InvertLook", "options.invertLook", opt::InvertLook, Row::Switch},
}};
// The fourth row ends at 68 + 3 * 60 + 48 = 296, clear of the foot at 314.
constexpr int kRowsPerColumn = 4;

// Fills the left column downwards, then the right one; `left` counts from the column's own edge.
// Index 5 is column 1, row 1, so its area starts at 410 + `left` and 128 down. Indices 0 to 7 fit:
// 8 would begin a third column at 796, the sheet's right edge.
Area rowArea(std::size_t index, float left, float width) {
    const auto column = static_cast<float>(index / kRowsPerColumn);
    const auto row = static_cast<float>(index % kRowsPerColumn);
    return kSheet.at(kMargin + column * (kColumnWidth + kMargin) + left, kRowsTop + row * kRowStep,
                     width, kRow);
}

void buildRow(engine::Object& page, OptionsPage& options, const Row& row, std::size_t index) {
    engine::Text& label = ui_parts::label(page, std::string(row.name) + "Label", row.key,
                                          rowArea(index, 0, kLabelWidth));
    label.setAlignment(engine::TextAlignment::MiddleLeft);
    const Area at = rowArea(index, kLabelWidth + kControlGap, kControlWidth);
    // This kind leaves before a Control is recorded, so restore() and onFrame() do not touch it.
    if (row.kind == Row::Sizes) {
        textSizeChoice(page, row.name, at);
        return;
    }
    // A range's value in numbers stands beside its slider, clear of the knob.
    const float sliderWidth = row.kind == Row::Range ? kControlWidth - kValueWidth : kControlWidth;
    engine::Slider& slider =
        row.kind == Row::Switch
            ? ui_parts::switchSlider(page, row.name, at, "Off", "settings.off", "On", "settings.on")
            : ui_parts::rangeSlider(page, row.name,
                                    rowArea(index, kLabelWidth + kControlGap, sliderWidth));
    slider.setMinValue(static_cast<float>(row.option.least));
    slider.setMaxValue(static_cast<float>(row.option.most));
    slider.setWholeNumbers(true);
    // Subscribed after the limits are set, so that a value they clamp is not stored as the
    // player's choice. With whole numbers on, the cast to int drops no fraction.
    slider.onValueChanged().subscribe([&engine = page.engine(), option = row.option](float value) {
        opt::write(engine.prefs(), option, static_cast<int>(value));
    });
    engine::Text* value = nullptr;
    if (row.kind == Row::Range) {
        value = &ui_parts::plainLabel(
            page, std::string(row.name) + "Value",
            rowArea(index, kLabelWidth + kControlGap + sliderWidth, kValueWidth));
        value->setAlignment(engine::TextAlignment::MiddleRight);
    }
    // `value` is still null for a switch, which tells onFrame() that there is no number to write.
    // Both tables add to this one list, so restore() covers both pages in one pass.
    options.controls.push_back({slider, row.option, value});
}

template <std::size_t N>
engine::Object& buildPage(engine::Object& sheet, OptionsPage& options, const char* name,
                          const std::array<Row, N>& rows) {
    // Spans the whole sheet, because rowArea() gives fractions of the sheet's full size.
    engine::Object& page = ui_parts::area(sheet, name, {{0, 0}, {1, 1}});
    for (std::size_t i = 0; i < rows.size(); ++i)
        buildRow(page, options, rows[i], i);
    return page;
}

// The desktop's keys: a row for each action the player may bind anew, and a line saying how the
// last binding went.
engine::Object& buildKeysPage(engine::Object& sheet) {
    engine::Object& page = ui_parts::area(sheet, "KeysPage", {{0, 0}, {1, 1}});
    auto& rows = page.add<KeyBindingRows>();
    // The index serves twice: the button passes it to waitForKey(), and it is the place of that
    // button's text in `keyLabels`. Each action must therefore add exactly one label, in this
    // order.
    for (std::size_t i = 0; i < key_bindings::kActions.size(); ++i) {
        const key_bindings::Action& action = key_bindings::kActions[i];
        const std::string name(action.field);
        ui_parts::label(page, name + "Label", action.labelKey, rowArea(i, 0, kLabelWidth))
            .setAlignment(engine::TextAlignment::MiddleLeft);
        engine::Button& button = ui_parts::button(
            page, name, "options.noKey", rowArea(i, kLabelWidth + kControlGap, kControlWidth),
            handlerOf(rows, [i](KeyBindingRows& r) { r.waitForKey(i); }));
        // The rows write the key's name over it.
        rows.keyLabels.push_back(*button.object().child(0)->get<engine::Text>());
    }
    // The second column's first two rows, its first line level with the first row's label: room
    // for what a touch-only player is told.
    constexpr float kFirstLine = 12;
    // Runs from 80 to 176 down the sheet, where the second row ends, and so takes the places
    // rowArea() would give to indices 4 and 5.
    engine::Text& message =
        ui_parts::label(page, "KeyMessage", "options.keyHelp",
                        kSheet.at(2 * kMargin + kColumnWidth, kRowsTop + kFirstLine, kColumnWidth,
                                  kRowStep + kRow - kFirstLine));
    message.setAlignment(engine::TextAlignment::UpperLeft);
    rows.message = *message.object().get<LocalizedText>();
    return page;
}

}  // namespace

// The values and the first tab are set before the page is shown, so it opens the same way
// whichever tab was left open, with the options as they are stored now.
void OptionsPage::open() {
    restore();
    showPage(0);
    object().setActive(true);
}

void OptionsPage::close() {
    object().setActive(false);
}

// Shows one page and hides the others in the same pass. An index past the last tab would hide them
// all.
void OptionsPage::showPage(std::size_t index) {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (engine::Object* page = tabs[i].page.get())
            page->setActive(i == index);
}

// Sets the sliders without notice: a notified change would run the handler from buildRow() and
// write back the value just read.
void OptionsPage::restore() {
    for (const Control& control : controls)
        if (engine::Slider* slider = control.slider.get())
            slider->setValueWithoutNotify(
                static_cast<float>(opt::read(engine().prefs(), engine().log(), control.option)));
}

// The numbers are renewed here rather than in the sliders' handlers, since restore() moves sliders
// without calling those. Looking the pattern up each time also lets it follow the language. With
// the fallback pattern, a slider at 80 reads "80%".
void OptionsPage::onFrame() {
    for (const Control& control : controls) {
        const engine::Slider* slider = control.slider.get();
        if (engine::Text* value = control.value.get(); value && slider)
            value->setText(fillIn(LocalizationManager::textOr("options.percent", "{0}%"),
                                  {std::to_string(static_cast<int>(slider->value()))}));
    }
    for (const Tab& tab : tabs) {
        const engine::Object* page = tab.page.get();
        // The page's own active flag is the only record of which tab is chosen; a tab whose page
        // is gone is painted as not chosen.
        paintChosen(tab.face.get(), tab.label.get(), page && page->activeSelf());
    }
}

OptionsPage& buildOptionsPage(engine::Object& canvas) {
    // The key bindings, the player's over the asset's, for the keys page and for play; the menus
    // have not registered the asset yet (registering again is harmless).
    registerItemAssets(canvas.engine());
    key_bindings::applyStored(canvas.engine());
    // Over the dialog that opened it, dimmed and closed to taps, as behind every dialog.
    engine::Image& shade = ui_parts::picture(canvas, "OptionsPage", {{0, 0}, {1, 1}}, 0);
    shade.setColor(theme::kShade);
    engine::Object& backdrop = shade.object();
    // The component sits on the shade, the parent of the sheet, so open() and close() switch the
    // dimming and the sheet together without a DialogShade.
    auto& options = backdrop.add<OptionsPage>();
    engine::Object& sheet = ui_parts::area(backdrop, "Sheet", {{0, 0}, {1, 1}});
    theme::dressSheet(sheet.add<engine::Image>());
    // Replaces the stretched anchors the sheet was made with; the fractions from kSheet.at() below
    // rely on this size.
    kSheet.hold(sheet);
    engine::Text& title = ui_parts::label(sheet, "Title", "options.title",
                                          kSheet.at(kMargin, kTop, kTabsLeft - 2 * kMargin, kRow));
    title.setFontSize(kMenuTitleSize);
    title.setAlignment(engine::TextAlignment::MiddleLeft);

    engine::Object& general = buildPage(sheet, options, "GeneralPage", kGeneral);
    engine::Object& hands = buildPage(sheet, options, "HandsPage", kHands);
    engine::Object& keys = buildKeysPage(sheet);
    // In the order of `pages` below: the loop pairs them by index, and that index is what a tab
    // hands to showPage(). The General page must stay first, as open() shows page 0.
    const std::array<std::pair<const char*, const char*>, 3> tabNames = {{
        {"GeneralTab", "options.general"},
        {"HandsTab", "options.hands"},
        {"KeysTab", "options.keys"},
    }};
    const std::array<engine::Object*, 3> pages = {&general, &hands, &keys};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        engine::Button& tab = ui_parts::button(
            sheet, tabNames[i].first, tabNames[i].second,
            kSheet.at(kTabsLeft + static_cast<float>(i) * (kTabWidth + 8), kTop, kTabWidth, kRow),
            handlerOf(options, [i](OptionsPage& o) { o.showPage(i); }));
        options.tabs.push_back({tab.object().get<engine::Image>(),
                                tab.object().child(0)->get<engine::Text>(), *pages[i]});
    }
    engine::Button& close =
        ui_parts::button(sheet, "CloseButton", "common.close",
                         kSheet.at((kSheet.size.x - 200) / 2, kFootTop, 200, kRow),
                         handlerOf(options, [](OptionsPage& o) { o.close(); }));
    // The cross after the label, which stays the button's first child.
    ui_parts::addSign(close.object(), "Close", true);
    // No page has been picked at this point; open() does that before it shows the backdrop, so the
    // overlay should be shown through open() and not by activating its object directly.
    backdrop.setActive(false);
    return options;
}
