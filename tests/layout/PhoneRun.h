#pragma once

#include <string>

namespace engine {
class Engine;
}

// Plays `script` with the shipped assets on the 844x390 phone at pixel ratio 3; a run that does
// not pass fails the test with the runner's words. Call it inside ASSERT_NO_FATAL_FAILURE.
void playOnThePhone(engine::Engine& engine, const std::string& script);
