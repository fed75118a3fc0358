#pragma once

#include <iosfwd>

struct Options;

namespace engine {
class Engine;
}

namespace platform {
class Platform;
}

// The game in a window, from the first-run screen until the player quits.
int playDesktop(engine::Engine& engine, platform::Platform& platform);

// The headless run the options ask for (a script, or the first-run screen alone), then one frame
// drawn offscreen and written to the screenshot file.
int playScreenshot(engine::Engine& engine, const Options& options, std::ostream& out,
                   std::ostream& err);
