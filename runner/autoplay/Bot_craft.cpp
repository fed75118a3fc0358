// Crafting at the crafting panel: open it from the bar, pick the recipe, press craft, close it.

#include <cmath>

#include "platform/headless/HeadlessPlatform.h"
#include "runner/autoplay/Bot.h"

namespace {

// The craft button's progress fills in twenty frames and the inventory is saved a second after
// the press; waiting for both leaves the panel's counts and the saved list up to date.
constexpr double kCraftSeconds = 1.2;

}  // namespace

StepOutcome Bot::craft(const std::string& recipe) {
    for (const std::string& control :
         {std::string("CraftingButton"), "Recipe" + recipe, std::string("CraftItemButton")}) {
        if (StepOutcome outcome = tapNamed(control); !outcome.ok())
            return outcome;
    }
    const StepOutcome waited = session_.runFrames(static_cast<std::uint64_t>(
        std::ceil(kCraftSeconds / platform::HeadlessPlatform::kFrameSeconds)));
    if (!waited.ok())
        return waited;
    return tapNamed("CloseCraft");
}
