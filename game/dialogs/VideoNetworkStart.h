#pragma once

namespace engine {
class Engine;
}

// Brings the video network up when the device reports any network reachability (unless it is up
// already). Returns whether the device was reachable.
bool startVideoNetworkIfOnline(engine::Engine& engine);
