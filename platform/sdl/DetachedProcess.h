#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts a program with these arguments (the first is the program, looked up on PATH) and does
// not wait for it to finish. No shell ever sees the arguments, so an address or a text is passed
// as it is. False when the program could not be started.
bool startDetached(const std::vector<std::string>& arguments);

// Whether a program of this name is found on PATH.
bool programOnPath(const std::string& name);

}  // namespace platform
