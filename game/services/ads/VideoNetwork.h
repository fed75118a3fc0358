#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

// What the game asks of a full-screen video advertising network. No call reports an error: an ad
// that cannot be shown is simply not shown. Showing returns at once; the video plays on its own.
class VideoNetwork {
public:
    virtual ~VideoNetwork() = default;

    virtual bool isInitialized() const = 0;
    // The game identifier comes from the ad settings, never from the caller's code.
    virtual void initialize(std::string_view gameId) = 0;
    // A video can be shown now.
    virtual bool isReady() const = 0;
    // A video of this network is on the screen.
    virtual bool isShowing() const = 0;
    virtual void show() = 0;
    // What the video earns the player, in the player's words, for a network that says so at its
    // end (empty: a video that earns nothing). Kept until the next video.
    virtual void setRewardNote(std::string note) { (void)note; }
};

// The network of that name ("none" or "house"); an unknown name is logged and gives "none".
std::unique_ptr<VideoNetwork> makeVideoNetwork(std::string_view name, engine::Engine& engine);
