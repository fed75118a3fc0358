// Every screen drawn offscreen after a script has brought the game there; the pictures stay in
// the build folder (screens/) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/scenes/SpinWheelLook.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectLookup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScale.h"
#include "engine/ui/Text.h"
#include "game/inventory/Inventory.h"
#include "game/world/CameraLens.h"
#include "platform/sdl/Screenshot.h"
#include "platform/shared/FolderSaveKit.h"
#include "render/MinimapGeometry.h"
#include "runner/HeadlessRun.h"
#include "tests/engine/prefs/PrefTestSupport.h"
#include "tests/support/ShippedAssets.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const engine::ScreenShape kScreen{{kWidth, kHeight}, 1};

constexpr const char* kAgreed = "pref set Privcy string Yes\n";
constexpr const char* kInPlay =
    "scene MainMenu\ntap ContinueButton\nscene GamePlay\ntap SkipButton\nwait 0.6\n";
// Three stacks in the main inventory, shown with the inventory open.
constexpr const char* kInventoryWithItems =
    R"(pref set DataInventory string "{\"Items\":[{\"itemID\":45,\"itemValue\":3},)"
    R"({\"itemID\":43,\"itemValue\":12},{\"itemID\":38,\"itemValue\":2}]}")"
    "\n";
constexpr const char* kMainPanel = "Panel - Inventory(Clone)";

// A picture region in pixels, top row first.
struct Region {
    int left = 0, top = 0, right = 0, bottom = 0;
    int area() const { return (right - left) * (bottom - top); }
    bool holds(const Region& r) const {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
};

// A game brought somewhere by a script, and the frame it shows there.
struct Shot {
    // The data folder of the desktop's save kit, when the shot has one; it outlives the engine.
    std::unique_ptr<engine::test::TempDir> data;
    engine::Engine engine;
    platform::Picture picture;

    // The object's rectangle on the picture, from canvas units to the picture's pixels.
    engine::Object* find(const std::string& path) {
        std::string error;
        engine::Object* object = engine::findObjectByPath(engine, path, error);
        EXPECT_NE(object, nullptr) << error;
        return object;
    }

    Region regionOf(const std::string& path) {
        engine::Object* object = find(path);
        const auto* transform = object ? object->get<engine::RectTransform>() : nullptr;
        const auto rect = transform ? transform->screenRect() : std::nullopt;
        if (!rect)
            return {};
        const float pixels = engine::pointsPerUnit(kScreen.points) * kScreen.pixelRatio;
        const auto clampX = [pixels](float x) {
            return std::clamp(static_cast<int>(x * pixels), 0, kWidth);
        };
        const auto clampY = [pixels](float y) {
            return std::clamp(static_cast<int>(kHeight - y * pixels), 0, kHeight);
        };
        return {clampX(rect->min.x), clampY(rect->max().y), clampX(rect->max().x),
                clampY(rect->min.y)};
    }
};

// Draws the shot's engine as it stands now.
void capture(Shot& shot, const std::string& name) {
    std::string error;
    auto picture = platform::captureFrame(shot.engine, kScreen, error);
    EXPECT_TRUE(picture) << error;
    if (!picture)
        return;
    shot.picture = std::move(*picture);
    const std::filesystem::path folder = TIDEWILD_SCREEN_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(platform::writePng(shot.picture, folder / (name + ".png"), error)) << error;
}

// With `saveKit`, the game has the desktop's save kit, which the save file button needs.
std::unique_ptr<Shot> shoot(const std::string& script, const std::string& name,
                            bool saveKit = false) {
    auto shot = std::make_unique<Shot>();
    useShippedAssets(shot->engine);
    if (saveKit) {
        shot->data = std::make_unique<engine::test::TempDir>();
        platform::installFolderSaveKit(shot->engine, shot->data->path());
    }
    std::ostringstream out, err;
    HeadlessRun run;
    run.maxSeconds = 30;
    run.screen = kScreen;
    EXPECT_EQ(playScript(shot->engine, script, run, out, err), kRunPassed) << err.str();
    capture(*shot, name);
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

// Pixels dark enough to be text ink.
std::size_t darkPixels(const platform::Picture& picture, Region r) {
    std::size_t dark = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            dark += p[0] + p[1] + p[2] < 360;
        }
    }
    return dark;
}

// Text ink and what is behind it, on either side of the middle grey: a label reads when the
// region holds some of each (not dark on dark, not light on light).
bool holdsContrastingInk(const platform::Picture& picture, Region r) {
    std::size_t dark = 0, light = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            const int sum = p[0] + p[1] + p[2];
            dark += sum < 300;
            light += sum > 540;
        }
    }
    return std::min(dark, light) > 8;
}

// The share of the region's pixels of a colour kind: greenish (a tick, a count that is enough),
// reddish (a cross, a count that falls short), or without colour (a grey face that cannot be
// used).
enum class Hue { Green, Red, Grey };
double shareOf(const platform::Picture& picture, Region r, Hue hue) {
    std::size_t found = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            const int red = p[0], green = p[1], blue = p[2];
            switch (hue) {
                case Hue::Green:
                    found += green > red + 20 && green > blue;
                    break;
                case Hue::Red:
                    found += red > green + 60 && red > blue + 60;
                    break;
                case Hue::Grey:
                    found += std::max({red, green, blue}) - std::min({red, green, blue}) < 48;
                    break;
            }
        }
    }
    return r.area() > 0 ? double(found) / r.area() : 0;
}

// The mean brightness of the region's pixels, 0 to 255.
double brightness(const platform::Picture& picture, Region r) {
    double sum = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            sum += (p[0] + p[1] + p[2]) / 3.0;
        }
    return r.area() > 0 ? sum / r.area() : 0;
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

// Amounts on item icons: each badge stays inside its slot and its digits show in dark ink; the
// tutorial's arrow over the open inventory is a picture, not a plain box.
TEST(Screens, ItemAmountsAndTheTutorialArrowAreReadable) {
    const std::string script = std::string(kAgreed) + kInventoryWithItems + kInPlay +
                               "tap Button-InevDlg\nframes 2\nexpect active InvArrow true\n";
    auto shot = shoot(script, "gameplay_inventory_items");
    for (const char* slot : {"1", "2", "3"}) {
        SCOPED_TRACE(slot);
        const std::string slotPath = std::string(kMainPanel) + "/Slots - Inventory/" + slot;
        const Region amount = shot->regionOf(slotPath + "/Item/Amount");
        EXPECT_TRUE(shot->regionOf(slotPath).holds(amount));
        EXPECT_GT(darkPixels(shot->picture, amount), 8u);
    }
    EXPECT_GT(distinctColours(shot->picture, shot->regionOf("InvArrow")), 8u);
}

// A backpack's grid: the sheet grows with the rows and columns, holding every slot and the
// buttons under them. The panels' labels are there before the panels are first shown, so a panel
// a key opens during the frame steps is drawn with them.
TEST(Screens, PanelSheetsFollowTheirGrid) {
    const std::string script = std::string(kAgreed) + kInventoryWithItems + kInPlay +
                               "expect text \"Panel - Equipment/Title\" \"Equipment\"\n"
                               "expect text \"Panel - Inventory(Clone)/UseButton\" \"Use\"\n"
                               "tap Button-InevDlg\nframes 2\n";
    auto shot = shoot(script, "gameplay_inventory_before_backpack");
    engine::Object* panel = shot->find(kMainPanel);
    ASSERT_NE(panel, nullptr);
    // What the backpack rules do for 24 slots.
    Inventory& inventory = *panel->get<Inventory>();
    inventory.width = 6;
    inventory.height = 4;
    inventory.updateSlotAmount();
    inventory.adjustInventorySize();
    shot->engine.frame(1.0 / 60);
    capture(*shot, "gameplay_inventory_backpack");
    const Region sheet = shot->regionOf(std::string(kMainPanel) + "/Background/Image");
    for (const char* part : {"/Slots - Inventory/1", "/Slots - Inventory/6",
                             "/Slots - Inventory/24", "/UseButton", "/DeleteButton"}) {
        SCOPED_TRACE(part);
        EXPECT_TRUE(sheet.holds(shot->regionOf(std::string(kMainPanel) + part)));
    }
}

// The minimap shows the island round the sea and its markers where they stand: the player's mark
// (white) at the player and the hint rock's (red) at the rock; the sea lies in a framed plate.
TEST(Screens, MinimapShowsTheIslandAndItsMarkers) {
    auto shot = shoot(std::string(kAgreed) + kInPlay, "gameplay_minimap");
    engine::Object* view = shot->find("MinimapCamera");
    engine::Object* player = shot->find("Player");
    engine::Object* rock = shot->find("Hint/Marker");
    engine::Object* minimap = shot->find("Minimap/Sea");
    ASSERT_TRUE(view && player && rock && minimap);
    const auto screen = minimap->get<engine::RectTransform>()->screenRect();
    ASSERT_TRUE(screen);
    const engine::Transform& eye = view->transform();
    const render::MinimapProjection map(eye.position(), eye.right(), eye.up(),
                                        view->get<CameraLens>()->orthographicSize, *screen);
    const float pixels = engine::pointsPerUnit(kScreen.points) * kScreen.pixelRatio;
    const auto pixelAt = [&](engine::Vec3 world) {
        const engine::Vec2 p = map.toScreen(world) * pixels;
        return shot->picture.at(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    };
    const std::uint8_t* mark = pixelAt(player->transform().position());
    EXPECT_TRUE(mark[0] > 200 && mark[1] > 200 && mark[2] > 200);
    const std::uint8_t* hint = pixelAt(rock->transform().position());
    EXPECT_TRUE(hint[0] > 180 && hint[1] < 130 && hint[2] < 100);
    // Land south of the camp, and open sea in the map's corner, inside its window's rim.
    const std::uint8_t* land = pixelAt(player->transform().position() + engine::Vec3{0, 0, -30});
    const engine::Vec2 corner = screen->min + engine::scaled({0.12f, 0.88f}, screen->size);
    const std::uint8_t* sea = shot->picture.at(static_cast<int>(corner.x * pixels),
                                               kHeight - 1 - static_cast<int>(corner.y * pixels));
    EXPECT_GT(std::abs(int(land[0]) - int(sea[0])) + std::abs(int(land[2]) - int(sea[2])), 80);
    // The plate's frame, left of the sea's window, is no sea.
    const auto plate = shot->find("Minimap")->get<engine::RectTransform>()->screenRect();
    ASSERT_TRUE(plate);
    const std::uint8_t* frame =
        shot->picture.at(static_cast<int>((plate->min.x + 2) * pixels),
                         kHeight - 1 - static_cast<int>(plate->center().y * pixels));
    EXPECT_GT(std::abs(int(frame[0]) - int(sea[0])) + std::abs(int(frame[2]) - int(sea[2])), 80);
}

// Where a drawn picture is meant (the character previews, the movement stick, the bar's arrow)
// the screen shows one, not a flat box; labels on the menu and the crafting dialog stand out
// from what is behind them.
TEST(Screens, PicturesAndLabelsShowWhereTheyAreMeant) {
    enum class Look { Picture, Label };
    struct Check {
        const char* object;
        Look look;
    };
    struct Case {
        const char* name;
        std::string script;
        std::vector<Check> checks;
    };
    const std::string inPlay = std::string(kAgreed) + kInPlay;
    const Case cases[] = {
        // The countdown shows once a spin has been taken.
        {"main_menu_previews",
         std::string(kAgreed) + "scene MainMenu\ntap DailyRewardButton\ntap SpinButton\n"
                                "wait 3\ntap CloseButton\nframes 2\n",
         {{"MalePreview", Look::Picture},
          {"NextSpinLabel", Look::Label},
          {"TimerText", Look::Label},
          {"NewGameButton", Look::Label}}},
        {"main_menu_spin",
         std::string(kAgreed) + "pref set Gender string Female\nscene MainMenu\n"
                                "tap DailyRewardButton\nframes 2\n",
         {{"ModelDaily1", Look::Picture}, {"SpinButton", Look::Label}}},
        {"gameplay_controls", inPlay, {{"MoveStick", Look::Picture}, {"BarArrow", Look::Picture}}},
        {"gameplay_crafting_labels",
         inPlay + "tap CraftingButton\nframes 2\n",
         {{"CraftDlg/Recipes/Title", Look::Label},
          {"CraftDlg/Recipes/RequiredLabel", Look::Label},
          {"CraftDlg/Recipes/ResultLabel", Look::Label},
          {"CraftItemButton", Look::Label}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shot = shoot(c.script, c.name);
        for (const Check& check : c.checks) {
            SCOPED_TRACE(check.object);
            const Region region = shot->regionOf(check.object);
            ASSERT_GT(region.area(), 0);
            if (check.look == Look::Picture)
                EXPECT_GT(distinctColours(shot->picture, region), 16u);
            else
                EXPECT_TRUE(holdsContrastingInk(shot->picture, region));
        }
    }
}

// The crafting dialog covers the hotbar: where they overlap, hiding the hotbar changes nothing on
// the screen.
TEST(Screens, CraftingDialogCoversTheHotbar) {
    auto shot = shoot(std::string(kAgreed) + kInPlay + "tap CraftingButton\nframes 2\n",
                      "gameplay_crafting_over_hotbar");
    const Region dialog = shot->regionOf("CraftDlg");
    const Region hotbar = shot->regionOf("Hotbar");
    const Region overlap{std::max(dialog.left, hotbar.left), std::max(dialog.top, hotbar.top),
                         std::min(dialog.right, hotbar.right),
                         std::min(dialog.bottom, hotbar.bottom)};
    ASSERT_GT(overlap.right, overlap.left);
    ASSERT_GT(overlap.bottom, overlap.top);
    const platform::Picture withHotbar = shot->picture;
    shot->find("HotbarCanvas")->setActive(false);
    capture(*shot, "gameplay_crafting_without_hotbar");
    EXPECT_LT(changedShare(withHotbar, shot->picture, overlap), 0.01);
}

// The languages the screens are checked in: one of Latin letters and one far from them.
constexpr const char* kCheckedLanguages[] = {"English", "Chinese"};

std::string inLanguage(const char* language) {
    return std::string(kAgreed) + "pref set Language string " + language + "\n";
}

// The recipe page says what the chosen recipe needs: each ingredient's picture beside the count
// in hand, a green count and a tick where there is enough, a red count and a cross where it
// falls short, the result's picture and name, and a grey craft button while anything is short.
TEST(Screens, TheRecipePageShowsEachIngredientWithItsCountAndMark) {
    // 6 wood (5 needed), 1 stone (3 needed), 2 fibres (2 needed).
    const std::string inventory =
        R"(pref set DataInventory string "{\"Items\":[{\"itemID\":45,\"itemValue\":6},)"
        R"({\"itemID\":43,\"itemValue\":1},{\"itemID\":38,\"itemValue\":2}]}")"
        "\n";
    for (const char* language : kCheckedLanguages) {
        SCOPED_TRACE(language);
        auto shot = shoot(inLanguage(language) + inventory + kInPlay +
                              "tap CraftingButton\nframes 2\nexpect text ItemAvail0 \"6\"\n",
                          std::string("gameplay_recipe_") + language);
        for (const char* part : {"PageAxe/Ingredient0", "PageAxe/Ingredient1",
                                 "PageAxe/Ingredient2", "PageAxe/ResultCard"}) {
            SCOPED_TRACE(part);
            EXPECT_GT(distinctColours(shot->picture, shot->regionOf(part)), 16u);
        }
        for (const char* name : {"PageAxe/Name", "PageAxe/Item0", "PageAxe/Need0", "ShortNote"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(holdsContrastingInk(shot->picture, shot->regionOf(name)));
        }
        EXPECT_GT(shareOf(shot->picture, shot->regionOf("ItemAvail0"), Hue::Green), 0.008);
        EXPECT_EQ(shareOf(shot->picture, shot->regionOf("ItemAvail0"), Hue::Red), 0);
        EXPECT_GT(shareOf(shot->picture, shot->regionOf("ItemAvail1"), Hue::Red), 0.008);
        EXPECT_EQ(shareOf(shot->picture, shot->regionOf("ItemAvail1"), Hue::Green), 0);
        EXPECT_GT(shareOf(shot->picture, shot->regionOf("PageAxe/Mark0"), Hue::Green), 0.3);
        EXPECT_GT(shareOf(shot->picture, shot->regionOf("PageAxe/Mark1"), Hue::Red), 0.3);
        EXPECT_GT(shareOf(shot->picture, shot->regionOf("PageAxe/Mark2"), Hue::Green), 0.3);
        EXPECT_GT(shareOf(shot->picture, shot->regionOf("CraftButtonFace"), Hue::Grey), 0.6);
    }
}

// With enough of everything the craft button is wooden, not grey.
TEST(Screens, TheCraftButtonIsWoodenWhenTheRecipeCanBeMade) {
    const std::string inventory =
        R"(pref set DataInventory string "{\"Items\":[{\"itemID\":45,\"itemValue\":6},)"
        R"({\"itemID\":43,\"itemValue\":3},{\"itemID\":38,\"itemValue\":2}]}")"
        "\n";
    auto shot = shoot(std::string(kAgreed) + inventory + kInPlay + "tap CraftingButton\nframes 2\n",
                      "gameplay_recipe_ready");
    EXPECT_LT(shareOf(shot->picture, shot->regionOf("CraftButtonFace"), Hue::Grey), 0.3);
    EXPECT_GT(shareOf(shot->picture, shot->regionOf("PageAxe/Mark1"), Hue::Green), 0.3);
}

// The heads-up display's controls are pictures: the fire control shows the tool in hand (the
// axe's picture differs from the bare hands'), the vitals their signs.
TEST(Screens, TheFireControlShowsTheToolInHand) {
    for (const char* language : kCheckedLanguages) {
        SCOPED_TRACE(language);
        const std::string play = inLanguage(language) + "pref set AxeHave string Yes\n" + kInPlay;
        auto hands = shoot(play, std::string("gameplay_hands_") + language);
        auto axe =
            shoot(play + "tap ToolButtons/AxeButton\nwait 1\nexpect active AxeOverlay true\n",
                  std::string("gameplay_axe_") + language);
        const Region fire = axe->regionOf("Button-Fire");
        ASSERT_GT(fire.area(), 0);
        EXPECT_GT(changedShare(hands->picture, axe->picture, fire), 0.1);
        EXPECT_GT(distinctColours(axe->picture, axe->regionOf("AxeOverlay/Picture")), 16u);
        for (const char* sign : {"Vitals/Health/Sign", "Vitals/Hunger/Sign", "Vitals/Thirst/Sign",
                                 "Button-InevDlg/Picture", "Bar/BarBody/CraftingButton/Picture",
                                 "Bar/BarBody/PauseButton/Picture", "AutoButton/Picture"}) {
            SCOPED_TRACE(sign);
            EXPECT_GT(distinctColours(axe->picture, axe->regionOf(sign)), 16u);
        }
    }
}

// The daily spin is a wheel of the six rewards that comes to rest with the reward won under its
// pointer, and says what was won.
TEST(Screens, TheWheelStopsOnThePrizeAndSaysWhatWasWon) {
    for (const char* language : kCheckedLanguages) {
        SCOPED_TRACE(language);
        auto before =
            shoot(inLanguage(language) + "scene MainMenu\ntap DailyRewardButton\nframes 2\n",
                  std::string("main_menu_wheel_") + language);
        auto after = shoot(inLanguage(language) +
                               "scene MainMenu\ntap DailyRewardButton\ntap SpinButton\nwait 3\n"
                               "expect pref DailyReward false\n",
                           std::string("main_menu_wheel_won_") + language);
        const Region wheel = after->regionOf("WheelDisc");
        ASSERT_GT(wheel.area(), 0);
        EXPECT_GT(distinctColours(after->picture, wheel), 64u);
        EXPECT_TRUE(holdsContrastingInk(after->picture, after->regionOf("SpinResult")));
        EXPECT_LT(darkPixels(before->picture, before->regionOf("SpinResult")), 8u)
            << "nothing is won before the spin";
        auto* look = after->find("SpinDlg")->get<SpinWheelLook>();
        ASSERT_NE(look, nullptr);
        EXPECT_FLOAT_EQ(look->angle(), look->goal()) << "the wheel has come to rest";
        const int won = after->engine.prefs().getInt("SpinValue") - 1;
        EXPECT_EQ(SpinWheelLook::rewardAt(look->angle()), won);
        const std::string& result = after->find("SpinResult")->get<engine::Text>()->text();
        EXPECT_FALSE(result.empty());
    }
}

// Every dialog stands over a dimmed screen: the island round the settings dialog is darker than
// it is without the dialog, and so is play round the pause dialog.
TEST(Screens, ADimmedBackdropStandsBehindEveryDialog) {
    for (const char* language : kCheckedLanguages) {
        SCOPED_TRACE(language);
        const std::string menu = inLanguage(language) + "scene MainMenu\nframes 2\n";
        auto plain = shoot(menu + "tap SettingsButton\ntap Graphicdlg/CloseButton\nframes 2\n",
                           std::string("main_menu_after_settings_") + language);
        auto open = shoot(menu + "tap SettingsButton\nframes 2\n",
                          std::string("main_menu_settings_") + language);
        // The strip along the screen's top, clear of the dialog's sheet.
        const Region dialog = open->regionOf("Graphicdlg");
        ASSERT_GT(dialog.top, 8);
        const Region above{0, 0, kWidth, dialog.top - 2};
        EXPECT_LT(brightness(open->picture, above), 0.75 * brightness(plain->picture, above));
        EXPECT_TRUE(holdsContrastingInk(open->picture, open->regionOf("Graphicdlg/Title")));
    }
}

// The settings dialog's save file button carries its disk beside its word, and the volume's
// knob stands at the stored volume: further right for a louder one.
TEST(Screens, TheSaveFileSignIsDrawnAndTheVolumeKnobStandsAtTheValue) {
    const auto settingsAt = [](const char* language, const char* volume) {
        return shoot(inLanguage(language) + "pref set Volume float " + volume +
                         "\nscene MainMenu\ntap SettingsButton\nframes 2\n",
                     std::string("main_menu_settings_volume_") + volume + "_" + language, true);
    };
    for (const char* language : kCheckedLanguages) {
        SCOPED_TRACE(language);
        auto shot = settingsAt(language, "0.2");
        const Region disk = shot->regionOf("SaveFileButton/Picture");
        ASSERT_GT(disk.area(), 0);
        EXPECT_GT(distinctColours(shot->picture, disk), 16u);
        EXPECT_TRUE(holdsContrastingInk(shot->picture, shot->regionOf("SaveFileButton/Text")));
        const Region knob = shot->regionOf("Volumeslider/SliderKnob");
        EXPECT_GT(distinctColours(shot->picture, knob), 16u);
    }
    auto quiet = settingsAt("English", "0.2");
    auto loud = settingsAt("English", "0.9");
    const Region slider = quiet->regionOf("Volumeslider");
    const int moved = loud->regionOf("Volumeslider/SliderKnob").left -
                      quiet->regionOf("Volumeslider/SliderKnob").left;
    EXPECT_GT(moved, (slider.right - slider.left) / 2);
    EXPECT_GT(changedShare(quiet->picture, loud->picture, slider), 0.05);
}

namespace {

// The mean of the region's pixels, channel by channel.
std::array<double, 3> meanColour(const platform::Picture& picture, Region r) {
    std::array<double, 3> sum{};
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            for (int c = 0; c < 3; ++c)
                sum[c] += p[c];
        }
    }
    for (double& s : sum)
        s /= std::max(r.area(), 1);
    return sum;
}

// A share of the picture, from its left and top edges.
Region share(double left, double top, double right, double bottom) {
    return {static_cast<int>(left * kWidth), static_cast<int>(top * kHeight),
            static_cast<int>(right * kWidth), static_cast<int>(bottom * kHeight)};
}

std::string inPlayAt(double timeOfDay, const std::string& prefs = "") {
    return std::string(kAgreed) + "pref set TimeOfDay float " + std::to_string(timeOfDay) + "\n" +
           prefs + kInPlay;
}

}  // namespace

// The sand by the camp keeps its colour at noon, and by night the moon leaves it dark but never
// near-black.
TEST(Screens, NoonSandKeepsItsColourAndNightsStayPlayable) {
    // Ground beside the castaway, clear of the controls.
    const Region ground = share(0.26, 0.64, 0.40, 0.78);
    auto noon = shoot(inPlayAt(0.5), "world_noon");
    auto night = shoot(inPlayAt(0.95), "world_night");
    const auto day = meanColour(noon->picture, ground);
    const auto dark = meanColour(night->picture, ground);
    EXPECT_LT(*std::max_element(day.begin(), day.end()), 240);
    EXPECT_GT(day[0], day[2] + 30);  // sand, not grey
    const double dayLight = day[0] + day[1] + day[2], nightLight = dark[0] + dark[1] + dark[2];
    EXPECT_GT(nightLight, 3 * 40.0);
    EXPECT_LT(nightLight, dayLight * 0.55);
}

// By the shore the sea moves in many shades, with foam along the beach.
TEST(Screens, TheSeaHasWavesAndFoam) {
    auto shot = shoot(inPlayAt(0.45) + "walk-to Rabbit\nwait 0.5\n", "world_shore");
    const Region sea = share(0.36, 0.24, 0.70, 0.36);
    EXPECT_GT(distinctColours(shot->picture, sea), 60u);
    std::size_t foam = 0;
    const Region beach = share(0.36, 0.24, 0.70, 0.42);
    for (int y = beach.top; y < beach.bottom; ++y) {
        for (int x = beach.left; x < beach.right; ++x) {
            const std::uint8_t* p = shot->picture.at(x, y);
            foam += p[0] > 215 && p[1] > 215 && p[2] > 215;
        }
    }
    EXPECT_GT(foam, 20u);
}

// In first person the axe in hand shows at the lower right of the view, where the bare hands
// leave the world alone.
TEST(Screens, TheToolInHandShowsInFirstPerson) {
    const std::string firstPerson =
        inPlayAt(0.45, "pref set AxeHave string Yes\npref set Mode string First\n");
    auto bare = shoot(firstPerson, "world_first_person_hands");
    auto axe = shoot(firstPerson + "select-weapon 1\n", "world_first_person_axe");
    const Region hand = share(0.55, 0.55, 0.70, 0.80);
    EXPECT_GT(changedShare(bare->picture, axe->picture, hand), 0.1);
}
