#pragma once

#include <string>

namespace engine {

// The shortest decimal text that reads back as the same float ("0.1", not "0.100000001").
std::string shortestText(float value);

}  // namespace engine
