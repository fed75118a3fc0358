#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/world/Gatherable.h"

// A coconut tree (tagged "Coconut"): axe hits 1 to 4 yield one wood each; the fifth yields four
// coconuts, fells it and counts as a tree with TreeCut's axe count and tree tally. It drops under
// gravity alone 0.2 s later and is removed 6 s after that. Later hits do nothing.
class CoconutCut : public Gatherable {
public:
    engine::Ref<engine::Image> FillImageAxe;

    void increaseCounter() override;
    // Hides the wood notice.
    void Wood();
    // Hides the coconut notice.
    void Coconut();
    // The fall step: physics takes the tree over; then the tree missions are checked.
    void Effect();
    // The producers' add sequence on the main inventory.
    void additeminventory(std::int32_t itemid, std::int32_t itemvalue);

protected:
    void onCreate() override;
};
