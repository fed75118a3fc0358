/*
 * Resolves a slash-separated path in two stages: the first segment is looked up by name across the
 * active and the persistent scene, and the rest step down one child at a time. The segments are
 * views into the caller's path, so nothing is copied until an error is worded.
 */
#include "engine/core/ObjectLookup.h"

#include <charconv>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {

std::vector<std::string_view> segmentsOf(std::string_view path) {
    // There is at least one segment, even for an empty path, so the caller may take the front.
    // "A//B" gives an empty middle segment.
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // For the last segment slash is npos, and substr cuts the huge count down to what is left.
        segments.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return segments;
        start = slash + 1;
    }
}

Object* firstNamed(Engine& engine, std::string_view name) {
    if (Object* active = engine.findByName(name))
        return active;
    // No active object has the name, so the slower scan of both scenes runs, and whatever it finds
    // is inactive.
    Object* found = nullptr;
    for (const Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        scene->visit([&](Object& o) {
            if (o.name() == name)
                found = &o;
            return found != nullptr;
        });
        if (found)
            return found;
    }
    return nullptr;
}

Object* childBySegment(const Object& parent, std::string_view segment) {
    // A lone "#" is treated as a name.
    if (segment.size() > 1 && segment.front() == '#') {
        std::size_t index = 0;
        const char* end = segment.data() + segment.size();
        const auto [ptr, ec] = std::from_chars(segment.data() + 1, end, index);
        // The whole rest must be digits: "#2" gives child 2, while "#2a" stops early and "#" with
        // too large a number overflows, both yielding nullptr.
        return ec == std::errc() && ptr == end ? parent.child(index) : nullptr;
    }
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i)->name() == segment)
            return parent.child(i);
    }
    return nullptr;
}

}  // namespace

Object* findObjectByPath(Engine& engine, std::string_view path, std::string& error) {
    const std::vector<std::string_view> segments = segmentsOf(path);
    Object* object = firstNamed(engine, segments.front());
    if (!object) {
        error = "no object named \"" + std::string(segments.front()) + "\"";
        return nullptr;
    }
    for (std::size_t i = 1; i < segments.size(); ++i) {
        object = childBySegment(*object, segments[i]);
        if (!object) {
            error = "\"" + std::string(path) + "\" has no \"" + std::string(segments[i]) + "\"";
            return nullptr;
        }
    }
    return object;
}

}  // namespace engine
