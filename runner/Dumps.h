#pragma once

#include <iosfwd>
#include <string>

namespace engine {
class Engine;
class PrefStore;
}  // namespace engine

// The whole settings store as one JSON object, keys in order, on one line.
void dumpPrefs(const engine::PrefStore& prefs, std::ostream& out);
// The active scene and the objects kept across scenes, one object a line, indented by depth:
// name, "(hidden)" when not shown, its screen rectangle in points from the lower left, its
// widgets, and a label's text with its size in points ("size=N"). `pointsPerUnit` turns the
// canvases' units into the screen's points.
void dumpTree(engine::Engine& engine, float pointsPerUnit, std::ostream& out);
// A text in double quotes as JSON writes it; bytes that are not UTF-8 are replaced.
std::string quotedText(const std::string& text);
