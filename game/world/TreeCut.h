#pragma once

#include <cstdint>

#include "engine/core/ClassValue.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GatheringWear.h"
#include "game/world/Gatherable.h"

// A tree (tagged "Wood"): each of the first five axe hits yields one wood; the fifth fells it,
// wears the axe and counts it. It falls 0.2 s later, pushed along negative z, and is removed 6 s
// after that. Needs a mesh collider and a kinematic rigid body on its object.
class TreeCut : public Gatherable {
public:
    // Uses of the current axe, loaded from "AxeCount"; the controller retires the axe past 4. The
    // value lives in GatheringWear, which the controller's tool rules read.
    inline static engine::ClassValue<std::int32_t>& countaxe = GatheringWear::countaxe;
    // Trees and coconut trees felled since the gameplay scene was loaded.
    inline static engine::ClassValue<std::int32_t> MissionCount = 0;

    engine::Ref<engine::Image> FillImageAxe;

    void increaseCounter() override;
    // Hides the wood notice.
    void Wood();
    // The fall step: physics takes the tree over; then the tree missions are checked.
    void Effect();

protected:
    void onCreate() override;
    void onStart() override;
};
