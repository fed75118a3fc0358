#pragma once

#include "engine/core/Engine.h"

// Points the engine's resources at the assets shipped in the repository (the build names their
// folder), so a test reads the same files the game reads.
inline void useShippedAssets(engine::Engine& engine) {
    engine.resources().setAssetRoot(TIDEWILD_ASSET_DIR);
}
