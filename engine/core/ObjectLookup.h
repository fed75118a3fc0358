#pragma once

#include <string>
#include <string_view>

namespace engine {

class Engine;
class Object;

// Finds a scene object the way scripts name it: "Name" is the first active object of that name
// in the active scene, then among the objects kept across scenes (else the first inactive one,
// so a hidden dialog can be named); "Name/Child/#2" goes on from there by child name or, with
// #N, by child index N. Returns nullptr with the reason in `error`.
Object* findObjectByPath(Engine& engine, std::string_view path, std::string& error);

}  // namespace engine
