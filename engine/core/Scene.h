#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectIndex.h"

namespace engine {

class Engine;

// The objects of one scene. A scene is built off stage and becomes live when it is activated; only
// then do its components get their creation and enable steps.
class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    bool live() const { return live_; }

    Object& createObject(std::string name);
    std::size_t rootCount() const { return roots_.size(); }
    Object* root(std::size_t index) const;

    // Visits every object depth first in hierarchy order; stops when the visitor returns true.
    bool visit(const std::function<bool(Object&)>& visitor) const;
    // Its objects by name and by tag (kept by the objects themselves).
    const ObjectIndex& index() const { return index_; }

private:
    friend class Engine;
    friend class Object;

    void goLive();
    void destroyAll();

    Engine& engine_;
    std::string name_;
    bool live_ = false;
    ObjectIndex index_;
    std::vector<std::unique_ptr<Object>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// An asynchronous scene load. Progress runs from 0 to 0.9 while the scene is built, and reaches 1
// when the scene is activated, in a later frame.
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    // When false, the built scene waits at 0.9 until this is set again.
    bool allowActivation = true;
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class Engine;
    std::string sceneName_;
    std::uint64_t requestFrame_ = 0;
    std::uint64_t builtFrame_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::unique_ptr<Scene> built_;
};

}  // namespace engine
