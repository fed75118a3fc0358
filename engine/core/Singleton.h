#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// What becomes of a single-instance behaviour registered while another one is.
enum class LaterInstance {
    RemovesItself,     // the registered one stays; the later behaviour removes itself
    RemovesItsObject,  // the registered one stays; the later one removes its whole object
    TakesOver,         // the later one is registered; the earlier one lives on, unregistered
};

// The base of every single-instance service behaviour T. A T registers itself in `instance`
// (at creation, unless it calls registerInstance from a later step), by the rule it names.
// The registered object lives in its scene unless it is kept across scenes: a scene change then
// ends it and the next request makes anew.
template <class T>
class Singleton : public Behaviour {
public:
    // The registered T, else a live one found among the loaded objects, else a new object named
    // `T::kObjectName` holding a new T, in the active scene.
    static T& Instance(Engine& engine) {
        if (T* registered = instance.get())
            return *registered;
        T* found = engine.findOfType<T>();
        if (!found)
            found =
                &engine.activeScene().createObject(std::string(T::kObjectName)).template add<T>();
        instance = found;
        return *found;
    }

protected:
    void onCreate() override { registerInstance(LaterInstance::RemovesItself); }

    // Registers this T, or gives way to the registered one by `rule`; true when it is registered.
    bool registerInstance(LaterInstance rule) {
        T* registered = instance.get();
        if (!registered || registered == this || rule == LaterInstance::TakesOver) {
            instance = static_cast<T*>(this);
            return true;
        }
        // Usual where each scene holds its own copy of a service that outlives scenes.
        engine().log().debug(
            "SINGLETON",
            "'" + object().name() + "' holds a second single instance; it removes itself");
        if (rule == LaterInstance::RemovesItsObject)
            engine().destroy(object());
        else
            engine().destroy(*this);
        return false;
    }

    // For the services that survive scene changes, from their start step: the scene is still
    // waking its roots at creation, and moving a root out of it then would leave the next asleep.
    void keepAcrossScenesIfRegistered() {
        if (instance.get() == this)
            engine().keepAcrossScenes(object());
    }

    // Empty again at resetClassValues: a fresh run has nothing registered.
    inline static ClassValue<Ref<T>> instance;
};

}  // namespace engine
