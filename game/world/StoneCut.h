#pragma once

#include <cstdint>

#include "engine/core/ClassValue.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GatheringWear.h"
#include "game/world/Gatherable.h"

// A rock (tagged "Stone"): the third pick-axe hit breaks it for two stones, wears the pick-axe
// and counts it; the rock is removed 0.8 s later. Other hits only count. A rock named "Hint"
// hides its minimap marker once broken.
class StoneCut : public Gatherable {
public:
    // Uses of the current pick-axe, loaded from "PickAxeCount"; the controller retires the
    // pick-axe past 4. The value lives in GatheringWear, which the controller's tool rules read.
    inline static engine::ClassValue<std::int32_t>& pickaxecount = GatheringWear::pickaxecount;
    // Rocks broken since the gameplay scene was loaded.
    inline static engine::ClassValue<std::int32_t> MissionCount = 0;

    engine::Ref<engine::Image> FillImagePickAxe;

    void increaseCounter() override;
    // Hides the stone notice, checks the rock missions and hides a hint rock's marker.
    void Wood();

protected:
    void onCreate() override;
    void onStart() override;
};
