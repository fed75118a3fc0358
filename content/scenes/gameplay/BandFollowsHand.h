#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// On the main canvas: while the left-handed layout mirrors the heads-up display, the band of
// panels follows, so it keeps clear of the mirrored corner controls as it does of the right
// hand's. Each panel moves to the place its mirror image takes (its contents stay as they are),
// the storage box and the equipment and crafting panels to the right, the tabs to the left; the
// tutorial's arrows go with the main inventory they point into. They are moved by a shift rather
// than to a place, since the main inventory moves itself when its grid grows.
class BandFollowsHand : public engine::Behaviour {
protected:
    void onStart() override;
    void onFrame() override;

private:
    struct Member {
        engine::Ref<engine::Object> panel;
        bool withMainInventory = false;
        float shifted = 0;
    };
    void shift(bool left);

    std::vector<Member> band_;
    bool left_ = false;
};
