#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// The base of a single-instance service behaviour T, which must name the object it is made on
// (`static constexpr std::string_view kObjectName`). The first T created registers itself; a T
// created while that one lives removes itself again, so there is never a second one to confuse
// callers. The object lives in its scene: a scene change ends it and the next request makes anew.
template <class T>
class Singleton : public Behaviour {
public:
    // The registered T, else a live one found among the loaded objects, else a new object named
    // after T holding a new T, in the active scene.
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

    // Back to a fresh run: nothing registered.
    static void resetStatics() { instance.reset(); }

protected:
    void onCreate() override {
        if (T* registered = instance.get(); registered && registered != this) {
            engine().log().warning("SINGLETON", "a second " + std::string(T::kObjectName) +
                                                    " on '" + object().name() + "' removes itself");
            engine().destroy(*this);
            return;
        }
        instance = static_cast<T*>(this);
    }

    inline static Ref<T> instance;
};

}  // namespace engine
