#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Engine;
class Object;

// Something attached to a scene object: a widget, a collider, a behaviour. Its creation step runs
// the first time its object is active in a live scene; enable and disable follow the object's
// active state and the component's own enabled flag.
class Component : public Trackable {
public:
    ~Component() override = default;

    Object& object() const { return *object_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // True between onEnable and onDisable: the object is active in its scene and this is enabled.
    bool isActiveAndEnabled() const { return enableNotified_; }
    bool created() const { return created_; }

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Engine;

    // The object became active in a live scene (or the component was added to such an object).
    void wake();
    // The object left the active hierarchy; tasks stop when stopTasks is set.
    void sleep(bool stopTasks);
    void destroyNow();
    virtual void registerWithEngine() {}
    virtual void unregisterFromEngine() {}
    virtual void stopOwnTasks() {}

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableNotified_ = false;
};

}  // namespace engine
