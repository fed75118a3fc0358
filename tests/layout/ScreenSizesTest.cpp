// Every screen, dialog and panel laid out on the reference screens and measured as a thumb and
// an eye meet it: texts large enough to read, controls large enough to hit, none overlapping
// another that a finger can reach, none off the screen. Failures are listed by object path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectLookup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScale.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/localization/Languages.h"
#include "platform/shared/FolderSaveKit.h"
#include "render/FontAtlas.h"
#include "render/TextLayout.h"
#include "runner/HeadlessRun.h"
#include "tests/engine/prefs/PrefTestSupport.h"
#include "tests/layout/Contrast.h"
#include "tests/support/ShippedAssets.h"

namespace {

// Points: nothing smaller than a caption, running text and button labels at reading size,
// controls the size of a fingertip, item slots a little more.
constexpr float kSmallestText = 12, kReadingText = 14, kSmallestControl = 44, kSmallestSlot = 48;
// Every text on its background, as for running text on the web.
constexpr float kLeastContrast = 4.5f;
// Rectangles may touch and round to the next point.
constexpr float kTolerance = 1;
// Words on a control keep this far from its rims, as drawn.
constexpr float kLabelPadding = 6;
// A control this much of the screen is a backdrop that catches stray taps, not a button.
constexpr float kBackdropShare = 0.8f;

// The game's fonts, to tell whether a label's text stands in its rectangle.
const render::FontAtlas& gameFont() {
    static const render::FontAtlas atlas = [] {
        engine::Log log;
        log.setEcho(false);
        render::FontAtlas built;
        built.build(render::builtFontFiles(), 32, log);
        return built;
    }();
    return atlas;
}

struct ReferenceScreen {
    const char* name;
    engine::ScreenShape shape;
};

constexpr ReferenceScreen kScreens[] = {
    {"phone", {{844, 390}, 3}},
    {"tablet", {{1024, 768}, 2}},
    {"desktop", {{1280, 720}, 1}},
};

constexpr const char* kAgreed = "pref set Privcy string Yes\n";
constexpr const char* kInMenu = "pref set Privcy string Yes\nscene MainMenu\nwait 0.5\n";
constexpr const char* kInPlay =
    "pref set Privcy string Yes\n"
    R"(pref set DataInventory string "{\"Items\":[{\"itemID\":45,\"itemValue\":3},)"
    R"({\"itemID\":43,\"itemValue\":12},{\"itemID\":38,\"itemValue\":2}]}")"
    "\nscene MainMenu\ntap ContinueButton\nscene GamePlay\ntap SkipButton\nwait 0.6\n";

// A place a player can be: a script brings the game there, then the objects named are shown
// (dialogs the game opens on events a script cannot easily bring about).
struct View {
    const char* name;
    std::string script;
    std::vector<const char*> shown;
};

std::vector<View> views() {
    const std::string play = kInPlay;
    const std::string menu = kInMenu;
    return {
        {"first-run", "wait 0.5\n", {}},
        {"first-run languages", "wait 0.5\ntap Languages\n", {}},
        {"menu", menu, {}},
        {"menu settings", menu + "tap SettingsButton\n", {}},
        {"menu settings languages", menu + "tap SettingsButton\ntap LanguageDropDown\n", {}},
        {"menu options", menu + "tap SettingsButton\ntap OptionsButton\n", {}},
        {"menu options hands", menu + "tap SettingsButton\ntap OptionsButton\ntap HandsTab\n", {}},
        {"menu options keys", menu + "tap SettingsButton\ntap OptionsButton\ntap KeysTab\n", {}},
        {"menu options keys tapped",
         menu +
             "tap SettingsButton\ntap OptionsButton\ntap KeysTab\ntap KeysPage/InventoryKeyCode\n",
         {}},
        {"menu exit", menu + "tap ExitButton\n", {}},
        {"menu spin", menu + "tap DailyRewardButton\n", {}},
        {"menu spin won", menu + "tap DailyRewardButton\ntap SpinButton\nwait 2.6\n", {}},
        {"menu loading", menu, {"LoadingImage"}},
        {"menu save file", menu + "tap SettingsButton\ntap SaveFileButton\n", {}},
        {"menu save file list",
         menu + "tap SettingsButton\ntap SaveFileButton\ntap ExportButton\ntap ExportButton\n"
                "tap ExportButton\ntap ExportButton\n",
         {}},
        {"menu save file confirm",
         menu + "tap SettingsButton\ntap SaveFileButton\ntap ExportButton\ntap SaveFileDlg/File0\n",
         {}},
        {"menu restore", menu, {"RestoreDlg"}},
        {"play story",
         std::string(kAgreed) + "scene MainMenu\ntap ContinueButton\nscene GamePlay\n"
                                "wait 0.6\n",
         {}},
        {"play hud", play, {}},
        {"play inventory", play + "tap Button-InevDlg\n", {}},
        {"play inventory every tool",
         "pref set AxeHave string Yes\npref set PickAxeHave string Yes\n"
         "pref set KnifeHave string Yes\npref set BowHave string Yes\n" +
             play + "tap Button-InevDlg\n",
         {}},
        {"play inventory item pressed",
         play + "tap Button-InevDlg\ntap \"Panel - Inventory(Clone)/Slots - Inventory/#1/Item\"\n",
         {}},
        {"play crafting", play + "tap CraftingButton\n", {}},
        {"play crafting detail", play + "tap CraftingButton\ntap RecipeShelter\n", {}},
        {"play tasks", play + "tap TaskButton\n", {}},
        {"play pause", play + "tap PauseButton\n", {}},
        {"play options", play + "tap PauseButton\nwait 2.5\ntap OptionsButton\ntap HandsTab\n", {}},
        {"play task done", play, {"TaskDoneDlg"}},
        {"play failed", play, {"FailedDlg"}},
        {"play help", play, {"HelpDialoug"}},
        {"play rate", play, {"RateUsDialoug"}},
        {"play notice", play, {"Notification", "Notification/#7"}},
        {"play storage", play, {"Panel - Storage"}},
        {"play by the storage box",
         "pref set Mission int 12\npref set Storagebox string Done\n" + play +
             "walk-to StorageBox\ntap StorageButton\nwait 0.6\ntap Button-InevDlg\n",
         {}},
        {"play equipment", play, {"Panel - Equipment"}},
        {"play inventory equipment", play + "tap Button-InevDlg\ntap CharacterImage\n", {}},
        {"play inventory equipment largest backpack",
         std::string(kAgreed) +
             R"(pref set DataInventory string "{\"Items\":[{\"itemID\":5,\"itemValue\":1},)"
             R"({\"itemID\":45,\"itemValue\":3}]}")"
             "\nscene MainMenu\ntap ContinueButton\nscene GamePlay\ntap SkipButton\nwait 0.6\n"
             "tap Button-InevDlg\ntap CharacterImage\n"
             "drag \"Panel - Inventory(Clone)/Slots - Inventory/#0/Item\" "
             "\"Panel - Equipment/Slots - Inventory/#7\"\nframes 2\n",
         {}},
        {"play crafting panel", play, {"Panel - Crafting"}},
        {"play loading", play, {"LoadingImage"}},
        // Starving and parched: the longest words a death plate shows.
        {"play death",
         std::string(kAgreed) +
             "pref set Health float 0.5\npref set Hunger float 0\npref set Thirst float 0\n"
             "scene MainMenu\ntap ContinueButton\nscene GamePlay\ntap SkipButton\nwait 1\n"
             "expect active Fadebackground/DeathPlate true\n",
         {}},
        {"play cooking",
         std::string(kAgreed) +
             "pref set Mission int 13\npref set Campfire string Done\n"
             R"(pref set DataInventory string "{\"Items\":[{\"itemID\":45,\"itemValue\":12},)"
             R"({\"itemID\":46,\"itemValue\":2}]}")"
             "\nscene MainMenu\ntap ContinueButton\nscene GamePlay\ntap SkipButton\nwait 0.6\n"
             "walk-to Campfire\ntap CampfireButton\nwait 0.5\n",
         {}},
        {"play pause reward notice", play + "tap PauseButton\nwait 2.2\ntap ThirstReward\n", {}},
    };
}

bool isControl(const engine::Object& o) {
    for (const auto& component : o.components()) {
        const engine::Component* c = component.get();
        if (dynamic_cast<const engine::PointerDownHandler*>(c) ||
            dynamic_cast<const engine::PointerClickHandler*>(c) ||
            dynamic_cast<const engine::BeginDragHandler*>(c) ||
            dynamic_cast<const engine::DragHandler*>(c))
            return true;
    }
    return false;
}

// The control a tap at this point reaches: the widget hit, or its nearest ancestor that takes
// the pointer.
const engine::Object* controlAt(const engine::EventSystem& events, engine::Vec2 point) {
    for (const engine::Object* o = events.raycast(point); o; o = o->parent())
        if (isControl(*o))
            return o;
    return nullptr;
}

bool isSlot(const engine::Object& o) {
    const engine::Object* parent = o.parent();
    return parent && parent->name().rfind("Slots", 0) == 0;
}

// Labels of controls (on the control or one level below it) and texts of several words are
// read, not glanced at.
bool isReadingText(const engine::Object& o, const engine::Text& text) {
    const engine::Object* parent = o.parent();
    if (isControl(o) ||
        (parent && (isControl(*parent) || (parent->parent() && isControl(*parent->parent())))))
        return true;
    return std::count(text.text().begin(), text.text().end(), ' ') >= 2;
}

struct Measured {
    std::string path;
    engine::Rect rect;
};

class Measure {
public:
    Measure(engine::Engine& engine, const ReferenceScreen& screen, std::string view)
        : engine_(engine),
          points_(engine::pointsPerUnit(screen.shape.points)),
          screen_(screen.shape.points),
          where_(std::string(screen.name) + " / " + std::move(view) + ": ") {}

    std::vector<std::string> failures() {
        auto* events = engine::EventSystem::find(engine_);
        if (!events)
            return {where_ + "no event system"};
        for (const engine::Canvas* canvas : events->canvasesBottomFirst()) {
            textScale_ = canvas->textScale();
            visit(canvas->object(), *events);
        }
        checkOverlaps();
        return std::move(failures_);
    }

private:
    void visit(const engine::Object& o, const engine::EventSystem& events) {
        if (!o.activeInHierarchy())
            return;
        const auto* transform = o.get<engine::RectTransform>();
        const auto units = transform ? transform->screenRect() : std::nullopt;
        if (units) {
            const engine::Rect rect{units->min * points_, units->size * points_};
            // An empty fill draws nothing.
            if (const auto* image = o.get<engine::Image>();
                image && image->isActiveAndEnabled() &&
                (image->type() != engine::ImageType::Filled || image->fillAmount() > 0))
                drawn_.push_back(layerOf(*image, rect));
            if (const auto* text = o.get<engine::Text>();
                text && text->isActiveAndEnabled() && !text->text().empty()) {
                checkText(o, *text);
                checkTextStands(o, *text, units->size);
                checkPadding(o, *text, *units);
                checkContrast(o, *text, rect);
            }
            // A slot is a place to drop on even while it is empty.
            if ((isControl(o) || isSlot(o)) && !isBackdrop(rect))
                checkControl(o, rect, controlAt(events, units->center()) == &o);
        }
        for (std::size_t i = 0; i < o.childCount(); ++i)
            visit(*o.child(i), events);
    }

    bool isBackdrop(const engine::Rect& rect) const {
        return rect.size.x * rect.size.y >= kBackdropShare * screen_.x * screen_.y;
    }

    void checkText(const engine::Object& o, const engine::Text& text) {
        const float size = text.fontSize() * points_;
        const float least = isReadingText(o, text) ? kReadingText : kSmallestText;
        if (size + 0.01f < least)
            fail(o, "text " + whole(size) + " pt, needs " + whole(least));
    }

    // Shrunk as far as the renderer shrinks it, the text keeps inside its rectangle, no word cut.
    void checkTextStands(const engine::Object& o, const engine::Text& text, engine::Vec2 size) {
        const auto own = static_cast<float>(text.fontSize());
        const float least = std::min(own, static_cast<float>(engine::kSmallestFontSize));
        const render::FontAtlas& font = gameFont();
        const float fitted = render::fittedFontSize(text.text(), size, own, least, font);
        if (!render::textStands(text.text(), size, fitted, font))
            fail(o, "\"" + text.text() + "\" clipped in " + whole(size.x * points_) + "x" +
                        whole(size.y * points_) + " pt");
    }

    // The words of a label, at the size the renderer draws them in the player's text size:
    // a control's label keeps off its control's left and right rims, and every label keeps off
    // the controls standing beside it (a panel's title off its close control).
    void checkPadding(const engine::Object& o, const engine::Text& text,
                      const engine::Rect& units) {
        const auto words = wordsOf(text, units);
        if (!words)
            return;
        const engine::Object* control = o.parent();
        if (control && !isControl(*control))
            control = control->parent();
        const auto* controlRect = control ? control->get<engine::RectTransform>() : nullptr;
        if (const auto face =
                controlRect && isControl(*control) ? controlRect->screenRect() : std::nullopt)
            checkRims(o, text, *words, *face, "its control's");
        const engine::Object* parent = o.parent();
        // A plate drawn under the label, as a sibling before it.
        for (std::size_t i = 0; parent && i < parent->childCount() && parent->child(i) != &o; ++i) {
            const engine::Object& under = *parent->child(i);
            const auto* plate = under.get<engine::Image>();
            const auto* plateRect = under.get<engine::RectTransform>();
            const auto rect = plate && plate->isActiveAndEnabled() && plateRect
                                  ? plateRect->screenRect()
                                  : std::nullopt;
            if (rect && contains(*rect, units))
                checkRims(o, text, *words, *rect, "its plate's");
        }
        for (std::size_t i = 0; parent && i < parent->childCount(); ++i) {
            const engine::Object& beside = *parent->child(i);
            const auto* besideRect = beside.get<engine::RectTransform>();
            const auto rect = besideRect && beside.activeInHierarchy() && isControl(beside)
                                  ? besideRect->screenRect()
                                  : std::nullopt;
            // A header the words stand on, and a slider whose value stands at its end, are
            // theirs to touch.
            if (&beside == &o || !rect || contains(*rect, *words) || beside.get<engine::Slider>())
                continue;
            const float margin = (kLabelPadding - kTolerance) / points_;
            const bool near = words->min.x - margin < rect->max().x &&
                              rect->min.x < words->max().x + margin &&
                              words->min.y < rect->max().y && rect->min.y < words->max().y;
            if (near)
                fail(o, "\"" + text.text() + "\" within " + whole(kLabelPadding) + " pt of " +
                            beside.name());
        }
    }

    void checkRims(const engine::Object& o, const engine::Text& text, const engine::Rect& words,
                   const engine::Rect& face, const char* whose) {
        const float gap =
            std::min(words.min.x - face.min.x, face.max().x - words.max().x) * points_;
        if (gap + kTolerance < kLabelPadding)
            fail(o, "\"" + text.text() + "\" " + whole(gap) + " pt from " + whose + " rim, needs " +
                        whole(kLabelPadding));
    }

    static bool contains(const engine::Rect& outer, const engine::Rect& inner) {
        return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y &&
               inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
    }

    // Where the renderer draws a label's words, in canvas units.
    std::optional<engine::Rect> wordsOf(const engine::Text& text, const engine::Rect& units) const {
        const auto own = static_cast<float>(text.fontSize());
        const float least = std::min(own, static_cast<float>(engine::kSmallestFontSize));
        const render::FontAtlas& font = gameFont();
        const float size =
            render::fittedFontSize(text.text(), units.size, own * textScale_, least, font);
        const auto glyphs = render::layoutText(text.text(), units, size, text.alignment(), font);
        if (glyphs.empty())
            return std::nullopt;
        engine::Vec2 min = glyphs.front().screen.min, max = glyphs.front().screen.max();
        for (const render::GlyphQuad& glyph : glyphs) {
            min = {std::min(min.x, glyph.screen.min.x), std::min(min.y, glyph.screen.min.y)};
            max = {std::max(max.x, glyph.screen.max().x), std::max(max.y, glyph.screen.max().y)};
        }
        return engine::Rect{min, max - min};
    }

    contrast::Layer layerOf(const engine::Image& image, const engine::Rect& rect) const {
        const engine::Sprite* sprite = image.sprite().get();
        const bool sliced = image.type() == engine::ImageType::Sliced && sprite;
        return {rect, image.color(), sprite, sliced ? sprite->borderUnits * points_ : 0,
                !image.fillCenter()};
    }

    // Every text against what is drawn under it, the world behind taken at its worst.
    void checkContrast(const engine::Object& o, const engine::Text& text,
                       const engine::Rect& rect) {
        const float ratio = contrast::worstUnder(text.color(), rect, drawn_);
        if (ratio + 0.005f < kLeastContrast)
            fail(o, "contrast " + std::to_string(ratio).substr(0, 4) + ":1, needs 4.5:1");
    }

    void checkControl(const engine::Object& o, const engine::Rect& rect, bool reachable) {
        const float least = isSlot(o) ? kSmallestSlot : kSmallestControl;
        if (rect.size.x + kTolerance < least || rect.size.y + kTolerance < least)
            fail(o, "control " + whole(rect.size.x) + "x" + whole(rect.size.y) + " pt, needs " +
                        whole(least) + "x" + whole(least));
        if (rect.min.x < -kTolerance || rect.min.y < -kTolerance ||
            rect.max().x > screen_.x + kTolerance || rect.max().y > screen_.y + kTolerance)
            fail(o, "control off the screen");
        if (reachable)
            reachable_.push_back({o.path(), rect});
    }

    // Two controls a finger can reach never share ground, unless one holds the other.
    void checkOverlaps() {
        for (std::size_t i = 0; i < reachable_.size(); ++i)
            for (std::size_t j = i + 1; j < reachable_.size(); ++j) {
                const Measured& a = reachable_[i];
                const Measured& b = reachable_[j];
                if (b.path.rfind(a.path + "/", 0) == 0 || a.path.rfind(b.path + "/", 0) == 0)
                    continue;
                const float w =
                    std::min(a.rect.max().x, b.rect.max().x) - std::max(a.rect.min.x, b.rect.min.x);
                const float h =
                    std::min(a.rect.max().y, b.rect.max().y) - std::max(a.rect.min.y, b.rect.min.y);
                if (w > kTolerance && h > kTolerance)
                    failures_.push_back(where_ + a.path + " overlaps " + b.path);
            }
    }

    void fail(const engine::Object& o, const std::string& why) {
        failures_.push_back(where_ + o.path() + ": " + why);
    }
    static std::string whole(float v) { return std::to_string(std::lround(v)); }

    engine::Engine& engine_;
    float points_;
    float textScale_ = 1;
    engine::Vec2 screen_;
    std::string where_;
    std::vector<Measured> reachable_;
    // The pictures drawn so far, bottom first.
    std::vector<contrast::Layer> drawn_;
    std::vector<std::string> failures_;
};

std::vector<std::string> measureView(const ReferenceScreen& screen, const View& view) {
    // The desktop's save kit, over a fresh data folder of the view's own: the layout tests run
    // side by side, and a shared folder would let one view see another's exports. Declared
    // before the engine so it outlives the kit.
    const engine::test::TempDir data;
    engine::Engine engine;
    useShippedAssets(engine);
    platform::installFolderSaveKit(engine, data.path());
    HeadlessRun run;
    run.maxSeconds = 30;
    run.screen = screen.shape;
    std::ostringstream out, err;
    if (playScript(engine, view.script, run, out, err) != kRunPassed)
        return {std::string(screen.name) + " / " + view.name + ": the script failed: " + err.str()};
    for (const char* path : view.shown) {
        std::string error;
        engine::Object* object = engine::findObjectByPath(engine, path, error);
        if (!object)
            return {std::string(screen.name) + " / " + view.name + ": " + error};
        object->setActive(true);
    }
    // Labels fill and rectangles settle in the next frame.
    for (int frame = 0; frame < 2 && !view.shown.empty(); ++frame) {
        engine::fitCanvasesToScreen(engine, screen.shape.points);
        engine.frame(1.0 / 60);
    }
    return Measure(engine, screen, view.name).failures();
}

std::string listed(const std::vector<std::string>& failures) {
    std::ostringstream list;
    list << failures.size() << " problems:\n";
    for (const std::string& failure : failures)
        list << failure << '\n';
    return list.str();
}

TEST(ScreenSizes, EveryViewFitsAThumbOnEveryReferenceScreen) {
    std::vector<std::string> failures;
    for (const ReferenceScreen& screen : kScreens)
        for (const View& view : views()) {
            auto found = measureView(screen, view);
            failures.insert(failures.end(), found.begin(), found.end());
        }
    EXPECT_TRUE(failures.empty()) << listed(failures);
}

std::vector<std::string> measureOnThePhone(const std::string& options) {
    std::vector<std::string> failures;
    for (View view : views()) {
        view.script = options + view.script;
        auto found = measureView(kScreens[0], view);
        failures.insert(failures.end(), found.begin(), found.end());
    }
    return failures;
}

// The player's largest text, on the smallest screen.
TEST(ScreenSizes, EveryViewFitsAtTheLargestTextOnAPhone) {
    const auto failures = measureOnThePhone("pref set TextSize int 200\n");
    EXPECT_TRUE(failures.empty()) << listed(failures);
}

// Every language's words on the smallest screen, Russian's longest among them.
TEST(ScreenSizes, EveryViewFitsInEveryLanguageOnAPhone) {
    std::vector<std::string> failures;
    for (const Language& language : kLanguages) {
        const std::string name(language.file);
        for (const std::string& found :
             measureOnThePhone("pref set Language string " + name + "\n"))
            failures.push_back(name + " " + found);
    }
    EXPECT_TRUE(failures.empty()) << listed(failures);
}

// The left hand's layout at the largest text.
TEST(ScreenSizes, EveryViewFitsTheLeftHandOnAPhone) {
    const auto failures =
        measureOnThePhone("pref set TextSize int 200\npref set LeftHanded int 1\n");
    EXPECT_TRUE(failures.empty()) << listed(failures);
}

// The largest thumb controls, in either hand's layout.
TEST(ScreenSizes, EveryViewFitsTheLargestControlsOnAPhone) {
    for (const char* hand : {"0", "1"}) {
        SCOPED_TRACE(hand);
        const auto failures = measureOnThePhone(
            std::string("pref set ControlSize int 150\npref set LeftHanded int ") + hand + "\n");
        EXPECT_TRUE(failures.empty()) << listed(failures);
    }
}

}  // namespace
