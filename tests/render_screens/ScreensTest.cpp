// Every screen drawn offscreen after a script has brought the game there; the pictures stay in
// the build folder (screens/) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdl/Screenshot.h"
#include "runner/HeadlessRun.h"
#include "runner/ObjectLookup.h"
#include "tests/support/ShippedAssets.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

constexpr const char* kAgreed = "pref set Privcy string Yes\n";
constexpr const char* kInPlay =
    "scene MainMenu\ntap ContinueButton\nscene GamePlay\ntap SkipButton\nwait 0.6\n";

// A picture region in pixels, top row first.
struct Region {
    int left = 0, top = 0, right = 0, bottom = 0;
    int area() const { return (right - left) * (bottom - top); }
};

// A game brought somewhere by a script, and the frame it shows there.
struct Shot {
    engine::Engine engine;
    platform::Picture picture;

    // The object's rectangle on the picture; the canvases are laid out at the picture's size.
    Region regionOf(const std::string& path) {
        std::string error;
        engine::Object* object = findScriptObject(engine, path, error);
        EXPECT_NE(object, nullptr) << error;
        const auto* transform = object ? object->get<engine::RectTransform>() : nullptr;
        const auto rect = transform ? transform->screenRect() : std::nullopt;
        if (!rect)
            return {};
        const auto clampX = [](float x) { return std::clamp(static_cast<int>(x), 0, kWidth); };
        const auto clampY = [](float y) { return std::clamp(static_cast<int>(y), 0, kHeight); };
        return {clampX(rect->min.x), clampY(kHeight - rect->max().y), clampX(rect->max().x),
                clampY(kHeight - rect->min.y)};
    }
};

std::unique_ptr<Shot> shoot(const std::string& script, const std::string& name) {
    auto shot = std::make_unique<Shot>();
    useShippedAssets(shot->engine);
    std::ostringstream out, err;
    HeadlessRun run;
    run.maxSeconds = 30;
    EXPECT_EQ(playScript(shot->engine, script, run, out, err), kRunPassed) << err.str();
    std::string error;
    auto picture = platform::captureFrame(shot->engine, kWidth, kHeight, error);
    EXPECT_TRUE(picture) << error;
    if (!picture)
        return shot;
    shot->picture = std::move(*picture);
    const std::filesystem::path folder = TIDEWILD_SCREEN_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(platform::writePng(shot->picture, folder / (name + ".png"), error)) << error;
    return shot;
}

std::uint32_t colourAt(const platform::Picture& picture, int x, int y) {
    const std::uint8_t* p = picture.at(x, y);
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}

std::size_t distinctColours(const platform::Picture& picture, Region r) {
    std::set<std::uint32_t> colours;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x)
            colours.insert(colourAt(picture, x, y));
    }
    return colours.size();
}

// The share of the region's pixels that differ clearly between the two pictures.
double changedShare(const platform::Picture& a, const platform::Picture& b, Region r) {
    std::size_t changed = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const std::uint8_t* p = a.at(x, y);
            const std::uint8_t* q = b.at(x, y);
            int difference = 0;
            for (int c = 0; c < 3; ++c)
                difference += std::abs(int(p[c]) - int(q[c]));
            changed += difference > 24;
        }
    }
    return r.area() > 0 ? double(changed) / r.area() : 0;
}

const Region kWholePicture{0, 0, kWidth, kHeight};

// A drawn screen, not one cleared colour: many colours over the whole picture.
void expectDrawn(const platform::Picture& picture) {
    ASSERT_EQ(picture.width, kWidth);
    EXPECT_GT(distinctColours(picture, kWholePicture), 16u);
}

}  // namespace

// Screens shown as the scene starts: drawn, with the named panel holding more than one colour.
TEST(Screens, SceneStartsAreDrawnWithTheirPanels) {
    struct Case {
        const char* name;
        std::string script;
        const char* panel;
    };
    const Case cases[] = {
        {"first_run", "scene FirstRun\nframes 2\n", "PrivcyDlg"},
        {"main_menu", std::string(kAgreed) + "scene MainMenu\nframes 2\n", "CloseThings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shot = shoot(c.script, c.name);
        expectDrawn(shot->picture);
        const Region panel = shot->regionOf(c.panel);
        ASSERT_GT(panel.area(), 0);
        EXPECT_GT(distinctColours(shot->picture, panel), 2u);
    }
}

// Panels opened in play: the screen with the panel differs inside the panel's rectangle from the
// same screen before it was opened.
TEST(Screens, OpenedPanelsAreDrawnWhereTheyStand) {
    struct Case {
        const char* name;
        const char* open;
        const char* panel;
    };
    const Case cases[] = {
        {"gameplay_inventory", "tap Button-InevDlg\nframes 2\n", "Panel - Inventory(Clone)"},
        {"gameplay_crafting", "tap CraftingButton\nframes 2\n", "CraftDlg"},
        // The pause dialog sits under the loading cover for its first 2 s.
        {"gameplay_pause_dialog", "tap PauseButton\nwait 2.5\nexpect active Loading false\n",
         "PasueDlg"},
    };
    const std::string inPlay = std::string(kAgreed) + kInPlay;
    auto before = shoot(inPlay, "gameplay");
    expectDrawn(before->picture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto after = shoot(inPlay + c.open + "expect active \"" + c.panel + "\" true\n", c.name);
        expectDrawn(after->picture);
        const Region panel = after->regionOf(c.panel);
        ASSERT_GT(panel.area(), 0);
        EXPECT_GT(changedShare(before->picture, after->picture, panel), 0.2);
    }
}

// Labels in the languages with glyphs far from Latin: the label's rectangle holds ink (more than
// the one colour of what is behind it), for the main menu's new-game button.
TEST(Screens, ChineseAndVietnameseLabelsAreDrawn) {
    for (const char* language : {"Chinese", "Vietnamese"}) {
        SCOPED_TRACE(language);
        const std::string script = std::string(kAgreed) + "pref set Language string " + language +
                                   "\nscene MainMenu\nframes 2\n";
        auto shot = shoot(script, std::string("main_menu_") + language);
        expectDrawn(shot->picture);
        const Region label = shot->regionOf("NewGameButton");
        ASSERT_GT(label.area(), 0);
        EXPECT_GT(distinctColours(shot->picture, label), 4u);
    }
}
