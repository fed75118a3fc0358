#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/CameraLens.h"

// Marks a picture as the minimap: the renderer draws the island and the markers that are shown
// (`MinimapMarker`) into its rectangle, as `camera` sees them looking straight down.
class MinimapView : public engine::Component {
public:
    engine::Ref<const CameraLens> camera;
};
