/*
 * Shows a one-time explanation when certain resources are added. A table pairs each resource with
 * the saved key that marks it as explained and with a fallback text. HandleHelpDlg looks the item
 * up there, fills the dialog held by the gameplay controller and writes the key last. Items
 * outside the table are ignored.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryHost.h"
#include "game/inventory/InventoryLog.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

// The resources that explain themselves the first time they are added in a saved game.
struct ResourceHelp {
    // Also part of two lookups: "Apple" loads the sprite "Hints/Apple" and the text
    // "help.first.Apple", so a renamed entry needs both renamed with it.
    std::string_view name;
    const saved_keys::StringKey* shown;
    std::string_view text;
};

constexpr std::array kResourceHelp = {
    ResourceHelp{"Apple", &saved_keys::AppleHelp,
                 "Apple! Eat apple if you feel hungry on island. You can find Apple under green "
                 "Bushes on ground. "},
    ResourceHelp{"Coconut", &saved_keys::CoconutHelp,
                 "Coconut! quench your thirst by having yourself Coconut. You can get coconuts by "
                 "cutting coconut trees. "},
    ResourceHelp{"Fiber", &saved_keys::FiberHelp,
                 "Fiber! It helps to make ropes. Good source to find fiber is on open ground."},
    ResourceHelp{"Metal", &saved_keys::MetalHelp,
                 "Metal! To survive you need metal to make knife, Campfire and Bow and Arrow. "
                 "Metal is found under Rocks near sea shore."},
    ResourceHelp{"Stone", &saved_keys::StoneHelp,
                 "Stone! With Stone you can make Wood-Axe, Pick-Axe, shelter and to make Box. "
                 "Stone usually found near Big Rocks."},
    ResourceHelp{"Wood", &saved_keys::WoodHelp,
                 "Wood!  Wood helps in Campfire and Storage Box. You find wood on ground or by "
                 "cutting trees. "},
};

}  // namespace

void Inventory::HandleHelpDlg(std::string_view itemhelp) {
    if (!InventoryHost::dailyrewardflg)
        return;
    const auto help = std::find_if(kResourceHelp.begin(), kResourceHelp.end(),
                                   [&](const ResourceHelp& h) { return h.name == itemhelp; });
    // The presence of the key is what counts, not its value.
    if (help == kResourceHelp.end() || saved_keys::has(engine().prefs(), *help->shown))
        return;
    auto* controller = engine().findOfType<InventoryHost>(true);
    // Leaving here, before the key is written, lets the help be tried again at a later call.
    if (!controller) {
        engine().log().warning(kInventoryLog, "no gameplay controller to show the help dialog");
        return;
    }
    // Dialog, picture and text are each optional: a missing one stops neither the others nor the
    // writing of the key.
    if (engine::Object* dialog = controller->HelpDialoug.get())
        dialog->setActive(true);
    if (auto* image = controller->HelpImage.get())
        image->setSprite(engine().resources().loadSprite("Hints/" + std::string(itemhelp)));
    if (auto* text = controller->HelpText.get())
        text->setText(
            LocalizationManager::textOr("help.first." + std::string(help->name), help->text));
    saved_keys::write(engine().prefs(), *help->shown, "Done");
}
