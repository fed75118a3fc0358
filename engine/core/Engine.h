#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppServices.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SignedIn.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"

namespace engine {

class Behaviour;

// The stages of a frame where other systems plug in (the UI event system reads input, the
// renderer draws). Per-frame steps, tasks and delayed calls run between Input and Render.
enum class FramePhase { Input, Render };

struct EngineConfig {
    std::uint64_t seed = 1;
    // Makes the storage of the settings store (it may log what it finds); memory when empty.
    std::function<std::unique_ptr<PrefBackend>(Log&)> prefBackend;
};

// The engine: one per run, passed to everything that needs it (there is no global instance).
// Frame order: input → start steps → frame steps → tasks → due delayed calls → render →
// end-of-frame waits → deferred destroys → scene activation.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return log_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    PrefStore& prefs() { return *prefs_; }
    const PrefStore& prefs() const { return *prefs_; }
    Resources& resources() { return resources_; }
    AppServices& app() { return app_; }
    TaskRunner& tasks() { return tasks_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }

    // Runs one frame that took realSeconds of real time.
    void frame(double realSeconds);
    void addPhaseHook(FramePhase phase, std::function<void()> hook);

    // Scenes.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    // Builds and activates a scene at once (the first scene of a run, tests).
    bool loadScene(std::string_view name);
    Scene& activeScene() { return *activeScene_; }
    // Objects here survive every scene change.
    Scene& persistentScene() { return *persistentScene_; }
    void keepAcrossScenes(Object& object);

    // Finding objects in the active scene, then among the kept ones.
    Object* findByTag(std::string_view tag) const;
    std::vector<Object*> findAllByTag(std::string_view tag) const;
    Object* findByName(std::string_view name) const;
    template <class T>
    T* findOfType(bool includeInactive = false) const {
        T* found = nullptr;
        forEachScene([&](Scene& scene) {
            return scene.visit([&](Object& o) {
                if (!includeInactive && !o.activeInHierarchy())
                    return false;
                found = o.get<T>();
                return found != nullptr;
            });
        });
        return found;
    }
    // The same answer as findOfType<T>() for a kind whose components sign in (signedIn()): with
    // one candidate it is taken without a scan; with several, hierarchy order decides by a scan.
    template <class T>
    T* findSignedIn() const {
        T* only = nullptr;
        int candidates = 0;
        for (Component* c : signedIn_.of(typeid(T))) {
            if (inPlay(c->object())) {
                only = static_cast<T*>(c);
                ++candidates;
            }
        }
        return candidates > 1 ? findOfType<T>() : only;
    }
    // Every signed-in T on an object active in the active or the kept scene, in sign-in order.
    template <class T>
    std::vector<T*> findAllSignedIn() const {
        std::vector<T*> all;
        for (Component* c : signedIn_.of(typeid(T))) {
            if (inPlay(c->object()))
                all.push_back(static_cast<T*>(c));
        }
        return all;
    }
    SignedIn& signedIn() { return signedIn_; }

    template <class T>
    std::vector<T*> findAllOfType(bool includeInactive = false) const {
        std::vector<T*> all;
        forEachScene([&](Scene& scene) {
            scene.visit([&](Object& o) {
                if (!includeInactive && !o.activeInHierarchy())
                    return false;
                if (auto* c = o.get<T>())
                    all.push_back(c);
                return false;
            });
            return false;
        });
        return all;
    }

    // Destroys at the end of this frame (children with it); doing it twice is harmless.
    void destroy(Object& object);
    void destroy(Component& component);
    // Destroys at once; the caller must not be running inside the destroyed object.
    void destroyNow(Object& object);

    std::size_t behaviourCount() const;

private:
    friend class Behaviour;

    bool inPlay(const Object& o) const {
        return o.activeInHierarchy() &&
               (&o.scene() == activeScene_.get() || &o.scene() == persistentScene_.get());
    }

    void registerBehaviour(Behaviour& behaviour);
    void unregisterBehaviour(Behaviour& behaviour);
    void runStartSteps();
    void runFrameSteps();
    void flushDestroys();
    void advanceSceneLoad();
    void activate(std::unique_ptr<Scene> scene);
    void compactBehaviours();
    void runHooks(FramePhase phase);
    bool forEachScene(const std::function<bool(Scene&)>& visitor) const;
    Object* findFirst(ObjectIndex::Key key, std::string_view value) const;

    Log log_;
    Time time_;
    Random random_;
    std::unique_ptr<PrefStore> prefs_;
    Resources resources_;
    AppServices app_;
    TaskRunner tasks_;
    DelayedCalls delayedCalls_;
    std::map<FramePhase, std::vector<std::function<void()>>> hooks_;
    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    // Every behaviour that has had its creation step; destroyed ones leave a null until compacted.
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Object>> objectsToDestroy_;
    std::vector<Ref<Component>> componentsToDestroy_;
    SignedIn signedIn_;
};

}  // namespace engine
