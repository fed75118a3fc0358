/*
 * Behaviours that keep parts of the dialogs in step with the game's state by polling it in
 * onFrame. The mission, crafted and produced looks remember what they last showed, together with
 * the count of language loads, and redraw only when either changes. Their onEnable spoils that
 * memory and calls onFrame directly, so a reopened dialog is redrawn at once. The sheet's fit is
 * remembered by its text alone, while the hiding and sound behaviours check their targets on every
 * frame.
 */
#include "content/scenes/gameplay/DialogLooks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/scenes/ButtonLook.h"
#include "content/scenes/SliderLook.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemIds.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/RecipeTable.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

// Line height over font size, as the renderer sets lines.
constexpr float kLineSpacing = 1.15f;
// An average advance over the font size: Latin, Cyrillic and Vietnamese letters, and wide ones.
constexpr float kNarrow = 0.56f, kWide = 1.0f;

}  // namespace

// Estimates the wrapped line count without measuring glyphs, by filling lines greedily with
// average advances. At font size 20 a narrow letter counts 11.2, so "wooden axe" in a width of 100
// takes 67.2 + 11.2 + 33.6 = 112 and needs two lines.
int SheetFitsText::estimatedLines(const std::string& text, float width, float fontSize) {
    if (text.empty() || width <= 0)
        return 1;
    int lines = 1;
    float line = 0;  // the words already on the current line, with their spaces
    float word = 0;  // the word being read
    const float space = fontSize * kNarrow;
    // Puts the word read so far on the line, or on a new line when it does not fit.
    const auto placeWord = [&] {
        // The check for line > 0 keeps a word wider than the whole width from leaving an empty
        // line before it; such a word still counts as one line.
        if (line > 0 && line + word > width) {
            ++lines;
            line = word;
        } else {
            line += word;
        }
        word = 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 character tells its length, so the loop steps by characters and
        // counts one advance for each, not one per byte.
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // Three-byte characters from U+2E80 on are the wide ones (Chinese and its punctuation),
        // where a line may break anywhere.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // U+2E80 is encoded E2 BA 80, so a lead byte of E2 needs its second byte checked, while
        // any higher lead byte is already past it. Vietnamese letters led by E1 stay narrow.
        const bool wide = length >= 3 && (byte > 0xE2 || (byte == 0xE2 && next >= 0xBA));
        if (text[i] == '\n') {
            placeWord();
            ++lines;
            line = 0;
        } else if (text[i] == ' ') {
            placeWord();
            line += space;
        } else if (wide) {
            // The pending word is placed first and the wide character then goes in as a word of
            // its own, which allows a break on either side of it.
            placeWord();
            word = fontSize * kWide;
            placeWord();
        } else {
            word += fontSize * kNarrow;
        }
        i += length;
    }
    placeWord();
    return lines;
}

void SheetFitsText::onFrame() {
    const engine::Text* label = text.get();
    // Only a change of text triggers a new fit; a new width or font size alone does not.
    if (!label || label->text() == fittedTo_)
        return;
    fittedTo_ = label->text();
    const float size = static_cast<float>(label->fontSize());
    const int lines = estimatedLines(fittedTo_, textWidth, size);
    // Two lines at size 20 take 2 * 20 * 1.15 = 46, plus 4 to spare, so with 60 around them the
    // sheet becomes 110 high, unless the limits cut in. The clamp needs least to be no greater
    // than most.
    const float height =
        std::clamp(around + static_cast<float>(lines) * size * kLineSpacing + 4, least, most);
    auto& rect = *object().get<engine::RectTransform>();
    rect.setSizeDelta({rect.sizeDelta().x, height});
}

void HidesWhileShown::onEnable() {
    onFrame();
}

void HidesWhileShown::onFrame() {
    for (const engine::Ref<engine::Object>& ref : hidden) {
        // Repeated each frame, so an object that something else activates meanwhile is hidden
        // again. Nothing here shows the objects again afterwards.
        if (engine::Object* other = ref.get(); other && other->activeSelf())
            other->setActive(false);
    }
}

void MissionGainLook::onEnable() {
    shownFor_ = -1;
    onFrame();
}

void MissionGainLook::onFrame() {
    // The mission moves on as the dialog opens (before or after it, by the goal), so the words
    // follow the stored mission.
    const std::int32_t mission = saved_keys::read(engine().prefs(), saved_keys::Mission);
    // Packs both values into one number: mission 3 after 2 loads gives 3002. The pairs stay
    // distinct while the load count is below 1000.
    const int showing = mission * 1000 + LocalizationManager::loads();
    if (showing == shownFor_)
        return;
    shownFor_ = showing;
    std::string opened;
    const Recipe* first = nullptr;
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        // Several recipes may open with the same mission: all their names are listed, but the
        // picture is that of the first.
        if (kRecipes[i].missionGate != mission)
            continue;
        if (!first)
            first = &kRecipes[i];
        if (!opened.empty())
            opened += ", ";
        opened += LocalizationManager::textOr(kRecipes[i].labelKey, kRecipes[i].name);
    }
    std::string text;
    if (first) {
        text = fillIn(LocalizationManager::textOr("dialog.taskDone.unlocked", "New recipe: {0}"),
                      {opened});
    } else {
        // With no recipe to announce, the words name the mission's task instead; a mission without
        // a row in the table leaves the text empty, which clears the label.
        if (const Mission* row = findMission(mission))
            text = fillIn(LocalizationManager::textOr("dialog.taskDone.nextTask", "Next: {0}"),
                          {LocalizationManager::textOr("Mission" + std::to_string(mission) + "B",
                                                       row->task)});
    }
    if (engine::Text* label = words.get())
        label->setText(text);
    if (engine::Image* shown = picture.get()) {
        shown->object().setActive(first != nullptr);
        if (first)
            shown->setSprite(engine().resources().loadSprite(std::string(kRecipePictureFolder) +
                                                             std::string(first->name)));
    }
}

void CraftedLook::onEnable() {
    shownFor_.clear();
    onFrame();
}

void CraftedLook::onFrame() {
    const GameController* controller = game.get();
    // Without a controller or a crafted name yet, the look falls back to the axe.
    const std::string name =
        controller && !controller->CraftItemName.empty() ? controller->CraftItemName : "Axe";
    const std::string showing = name + std::to_string(LocalizationManager::loads());
    if (showing == shownFor_)
        return;
    shownFor_ = showing;
    const Recipe* recipe = findRecipe(name);
    if (engine::Text* label = words.get())
        label->setText(
            LocalizationManager::textOr((recipe ? *recipe : kRecipes.front()).labelKey, name));
    if (engine::Image* shown = picture.get())
        shown->setSprite(engine().resources().loadSprite(std::string(kRecipePictureFolder) + name));
}

void ProducedLook::onEnable() {
    shownAt_ = -1;
    onFrame();
}

void ProducedLook::onFrame() {
    const ProcessingStation* made = station.get();
    const auto handout = made ? made->lastHandout() : ProcessingStation::Handout::None;
    if (shownAt_ == LocalizationManager::loads() && shownFor_ == handout)
        return;
    shownAt_ = LocalizationManager::loads();
    shownFor_ = handout;
    engine::Text* label = words.get();
    if (!label)
        return;
    // A missing station reads as None above, so made cannot be null in this branch.
    if (handout == ProcessingStation::Handout::Inventory) {
        label->setText("+" + std::to_string(ProcessingStation::kProductAmount) + " " +
                       itemText(items::nameOf(made->product())));
    } else if (handout == ProcessingStation::Handout::Beside) {
        label->setText(LocalizationManager::textOr("notice.productBeside", "Set down beside it"));
    } else {
        label->setText("");
    }
}

void SoundPairLook::onStart() {
    chosen_ = engine().resources().loadSprite(std::string(theme::kWoodFace));
    other_ = engine().resources().loadSprite(std::string(theme::kFieldFace));
    onFrame();
}

void SoundPairLook::onFrame() {
    // The stored value 0 means that sound is on.
    const bool soundOn = saved_keys::read(engine().prefs(), saved_keys::sound) == 0;
    for (const auto& [ref, chosen] : {std::pair{on, soundOn}, std::pair{off, !soundOn}}) {
        engine::Image* half = ref.get();
        if (!half)
            continue;
        if (auto* look = half->object().get<ButtonLook>()) {
            look->setFace(chosen ? theme::Face::Wood : theme::Face::Field);
        }
        showChosenHalf(*half, chosen, nullptr, nullptr);
    }
}
