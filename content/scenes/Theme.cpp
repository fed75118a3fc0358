/*
 * Draws the interface's pictures in code, registers them under fixed paths, and dresses images and
 * buttons with them. registerPictures puts the tables below into Resources; the dressing functions
 * later load the sprites back by the same path constants. A Face value selects both the pictures
 * and the ink, so a control and its label match when they are given the same kind.
 */
#include "content/scenes/Theme.h"

#include <array>
#include <utility>

#include "content/pictures/Drawing.h"
#include "content/pictures/SignPictures.h"
#include "content/pictures/ThemePictures.h"
#include "content/scenes/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"

namespace theme {

namespace {

// Side lengths of the square pictures. kRoundSide also serves the marks, and kSignSide the wheel's
// pointer.
constexpr int kSignSide = 96;
constexpr int kRoundSide = 128;
constexpr int kWheelSide = 320;
constexpr int kLogoSide = 192;

// The path is a view of a string literal, so it stays valid for the whole run.
struct Named {
    std::string_view path;
    pictures::Drawing drawing;
};

// Pictures that are stretched by slicing, so each gets a border in chromePicture. The array's size
// is written out: raise it with a new entry, since a size larger than the list leaves blank
// entries at the end.
constexpr std::array<Named, 11> kChrome = {{
    {kSheet, pictures::drawSheetChrome},
    {kWoodFace, pictures::drawWoodFace},
    {kWoodFacePressed, pictures::drawWoodFacePressed},
    {kSpentFace, pictures::drawSpentFace},
    {kCardFace, pictures::drawCardFace},
    {kCardFacePressed, pictures::drawCardFacePressed},
    {kFieldFace, pictures::drawFieldFace},
    {kPickedFrame, pictures::drawPickedFrame},
    {kSlotFace, pictures::drawSlotFace},
    {kTrackFace, pictures::drawTrackFace},
    {kPillFace, pictures::drawPillFace},
}};

// Pictures shown whole, registered without the border that chromePicture sets.
constexpr std::array<Named, 9> kWhole = {{
    {kPickedRing, pictures::drawPickedRing},
    {kRoundFace, pictures::drawRoundWood},
    {kRoundFacePressed, pictures::drawRoundWoodPressed},
    {kRoundSpent, pictures::drawRoundSpent},
    {kGaugeRing, pictures::drawGaugeRing},
    {kTickMark, pictures::drawTickMark},
    {kCrossMark, pictures::drawCrossMark},
    {kLockMark, pictures::drawLockMark},
    {kChevronMark, pictures::drawChevronDown},
}};

// Bare names here, not full paths: registerPictures passes each through sign(), the same function
// that addSign uses for its lookup.
constexpr std::array<Named, 30> kSigns = {{
    {"Lamp", pictures::drawLampSign},         {"Bag", pictures::drawBagSign},
    {"Hammer", pictures::drawHammerSign},     {"Pause", pictures::drawPauseSign},
    {"Hand", pictures::drawHandSign},         {"Map", pictures::drawMapSign},
    {"Gear", pictures::drawGearSign},         {"Play", pictures::drawPlaySign},
    {"Continue", pictures::drawContinueSign}, {"Gift", pictures::drawGiftSign},
    {"Door", pictures::drawDoorSign},         {"Star", pictures::drawStarSign},
    {"Games", pictures::drawGamesSign},       {"Shield", pictures::drawShieldSign},
    {"Scroll", pictures::drawScrollSign},     {"Close", pictures::drawCloseSign},
    {"Yes", pictures::drawYesSign},           {"Home", pictures::drawHomeSign},
    {"Retry", pictures::drawRetrySign},       {"Clock", pictures::drawClockSign},
    {"Video", pictures::drawVideoSign},       {"Bin", pictures::drawBinSign},
    {"Split", pictures::drawSplitSign},       {"Use", pictures::drawUseSign},
    {"Chest", pictures::drawChestSign},       {"Fire", pictures::drawFireSign},
    {"Spin", pictures::drawSpinSign},         {"Sound", pictures::drawSoundSign},
    {"Mute", pictures::drawMuteSign},         {"Save", pictures::drawSaveSign},
}};

std::shared_ptr<engine::Sprite> chromePicture(std::string name, pictures::Drawing drawing) {
    auto sprite = pictures::fullPicture(std::move(name), pictures::kChromeSide,
                                        pictures::kChromeSide, drawing);
    // The same border twice: as the chrome constant gives it, and divided by the pixels per unit.
    sprite->border = pictures::kChromeBorder;
    sprite->borderUnits = pictures::kChromeBorder / pictures::kChromePixelsPerUnit;
    return sprite;
}

std::shared_ptr<const engine::Sprite> load(engine::Resources& resources, std::string_view path) {
    return resources.loadSprite(std::string(path));
}

}  // namespace

std::string sign(std::string_view name) {
    // A name with a slash is already a path and passes unchanged, while "Bag" becomes "Signs/Bag".
    if (name.find('/') != std::string_view::npos)
        return std::string(name);
    return "Signs/" + std::string(name);
}

void registerPictures(engine::Resources& resources) {
    // The static is filled on the first call only. Later calls skip the drawing but still hand the
    // finished set to the Resources they are given.
    static const pictures::Pictures drawn = [] {
        pictures::Pictures out;
        for (const Named& chrome : kChrome)
            out.push_back(chromePicture(std::string(chrome.path), chrome.drawing));
        for (const Named& whole : kWhole)
            out.push_back(
                pictures::iconPicture(std::string(whole.path), kRoundSide, whole.drawing));
        for (const Named& s : kSigns)
            out.push_back(pictures::iconPicture(sign(s.path), kSignSide, s.drawing));
        out.push_back(pictures::iconPicture(std::string(kLogo), kLogoSide, pictures::drawLogo));
        out.push_back(pictures::fullPicture(std::string(kTitle), pictures::kTitleWidth,
                                            pictures::kTitleHeight, pictures::drawTitle));
        out.push_back(pictures::iconPicture(std::string(kRewardWheel), kWheelSide,
                                            pictures::drawRewardWheel));
        out.push_back(pictures::iconPicture(std::string(kWheelPointer), kSignSide,
                                            pictures::drawWheelPointer));
        return out;
    }();
    pictures::addPictures(resources, drawn);
}

namespace {

struct FacePictures {
    std::string_view rest, pressed, spent;
};

// The pictures for a kind's three states. Field has no pressed picture of its own and borrows the
// card's; Wood, Card and Field share one spent face, while Round has its own.
FacePictures picturesOf(Face kind) {
    switch (kind) {
        case Face::Wood:
            return {kWoodFace, kWoodFacePressed, kSpentFace};
        case Face::Card:
            return {kCardFace, kCardFacePressed, kSpentFace};
        case Face::Field:
            return {kFieldFace, kCardFacePressed, kSpentFace};
        case Face::Round:
            return {kRoundFace, kRoundFacePressed, kRoundSpent};
    }
    // Reached only by a value outside the enum, which is shown as wood. With no default in the
    // switch, compilers can warn when a new Face is left out.
    return {kWoodFace, kWoodFacePressed, kSpentFace};
}

}  // namespace

void dressFace(engine::Image& face, Face kind) {
    face.setSprite(load(face.object().engine().resources(), picturesOf(kind).rest));
    // The round pictures carry no border to slice by, so they are drawn whole.
    face.setType(kind == Face::Round ? engine::ImageType::Simple : engine::ImageType::Sliced);
    // Replaces the grey that ui_parts::picture gives a new image, which would otherwise tint the
    // sprite.
    face.setColor(engine::Color::white());
}

engine::Color inkOn(Face kind) {
    // Light ink goes on the two wooden kinds; Card and Field take the dark ink.
    return kind == Face::Wood || kind == Face::Round ? kInkLight : kInk;
}

void dressSheet(engine::Image& sheet) {
    dressSliced(sheet, kSheet);
}

// Resets the colour to white, so a caller that wants a tint must set it afterwards, as
// ui_parts::textPlate does.
void dressSliced(engine::Image& image, std::string_view path) {
    image.setSprite(load(image.object().engine().resources(), path));
    image.setType(engine::ImageType::Sliced);
    image.setColor(engine::Color::white());
}

// Needs the Image on the button's own object and does nothing without one.
void showStates(engine::Object& button, Face kind) {
    auto* face = button.get<engine::Image>();
    if (!face)
        return;
    // Puts the resting face up at once, before the ButtonLook is found or added.
    dressFace(*face, kind);
    engine::Resources& resources = button.engine().resources();
    const FacePictures faces = picturesOf(kind);
    // An existing ButtonLook is reused, so a second call with another kind updates it rather than
    // adding a rival component.
    auto* look = button.get<ButtonLook>();
    if (!look)
        look = &button.add<ButtonLook>();
    look->kind = kind;
    look->rest = load(resources, faces.rest);
    look->pressed = load(resources, faces.pressed);
    look->spent = load(resources, faces.spent);
}

}  // namespace theme
