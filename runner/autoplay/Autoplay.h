#pragma once

#include <iosfwd>

namespace engine {
class Engine;
struct ScreenShape;
}  // namespace engine

// The game playing itself headless from the first-run screen: it agrees, starts a new game (or
// continues a saved one) and plays every mission with the player's input until the saved
// "Mission" is 26. One line per mission reached goes to `out`, with the game time. Returns 0
// when mission 26 is reached, 1 when `maxSeconds` of game time ran out first, after telling on
// `err` which mission it was stuck on and why.
// The interface is laid out for `screen`.
int playAutoplay(engine::Engine& engine, double maxSeconds, const engine::ScreenShape& screen,
                 std::ostream& out, std::ostream& err);
