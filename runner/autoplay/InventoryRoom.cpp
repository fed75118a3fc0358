#include "runner/autoplay/InventoryRoom.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace {

// The materials of the recipes and the items the missions count.
constexpr std::array<std::string_view, 9> kMaterials = {
    "Wood", "Stone", "Fiber", "Metal", "Rope", "Rawhide", "Leather", "Thickclothes", "Screw"};
// What the bot eats and drinks.
constexpr std::array<std::string_view, 3> kFood = {"Apple", "Coconut", "CookedMeat"};
// The mission that gathers fruit.
constexpr int kFruitMission = 7;

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// How readily a stack goes, lowest first: things no rule uses, raw meat (never cooked), food
// (found again on the way), a second stack of a material (hours of hunting in leather). The
// materials' first stacks and the fruit mission's apples stay.
enum Rank { kJunk, kRawMeat, kFoodStack, kSecondStack, kNeeded };

Rank rankOf(const InventoryStack& stack, bool seenBefore, int mission) {
    if (stack.name == "Apple" && mission == kFruitMission)
        return kNeeded;
    if (among(kFood, stack.name))
        return kFoodStack;
    if (stack.name == "Meat")
        return kRawMeat;
    if (!among(kMaterials, stack.name))
        return kJunk;
    return seenBefore ? kSecondStack : kNeeded;
}

}  // namespace

std::optional<std::size_t> stackToDiscard(const std::vector<InventoryStack>& stacks,
                                          std::size_t slots, int mission) {
    if (stacks.size() + 1 < slots)
        return std::nullopt;
    std::optional<std::size_t> chosen;
    Rank lowest = kNeeded;
    std::set<std::string> seen;
    for (const InventoryStack& stack : stacks) {
        const Rank rank = rankOf(stack, !seen.insert(stack.name).second, mission);
        if (rank < lowest) {
            lowest = rank;
            chosen = stack.slot;
        }
    }
    return chosen;
}
