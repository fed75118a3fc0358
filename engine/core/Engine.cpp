/*
 * Drives the game frame by frame and owns the active and the persistent scene. Game code queues
 * destroys, delayed calls and scene loads, and frame() carries them out at fixed points. Running
 * behaviours sit in a list of raw pointers where removal leaves a null, so index loops stay valid
 * while steps add or remove entries; the gaps close at the end of the frame. A loaded scene is
 * built while the old one is still active, then activate() swaps the two.
 */
#include "engine/core/Engine.h"

#include "engine/core/Behaviour.h"

namespace engine {

// Members are initialised in declaration order, so log_ already exists when the preference backend
// and the services receive it.
Engine::Engine(EngineConfig config)
    : random_(config.seed),
      prefs_(std::make_unique<PrefStore>(
          config.prefBackend ? config.prefBackend(log_) : std::make_unique<MemoryPrefBackend>(),
          log_)),
      resources_(log_),
      app_(log_),
      tasks_(time_, log_),
      persistentScene_(std::make_unique<Scene>(*this, "Persistent")),
      activeScene_(std::make_unique<Scene>(*this, "Empty")) {
    // Both scenes are still empty, so there is nothing to wake and the flag is set directly.
    // Components attached later to active objects then wake at once.
    persistentScene_->live_ = true;
    activeScene_->live_ = true;
}

Engine::~Engine() {
    // Destroy steps may still reach the engine, so the scenes go while everything else stands.
    pendingLoad_.reset();
    // Members declared after the scenes, such as behaviours_ and signedIn_, are destructed before
    // them, so the destroy steps have to run here in the body.
    activeScene_->destroyAll();
    persistentScene_->destroyAll();
}

// ---- Frame ----

void Engine::frame(double realSeconds) {
    time_.advance(realSeconds);
    runHooks(FramePhase::Input);
    // Start steps precede frame steps, so onStart comes before a behaviour's first onFrame, in the
    // same frame if it stays active.
    runStartSteps();
    runFrameSteps();
    tasks_.resumeFrameWaits();
    delayedCalls_.runDue(time_.time());
    runHooks(FramePhase::Render);
    tasks_.resumeEndOfFrameWaits();
    flushDestroys();
    advanceSceneLoad();
    // Compaction comes last because the destroys and the scene change before it can leave new
    // nulls.
    compactBehaviours();
}

void Engine::addPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_[phase].push_back(std::move(hook));
}

void Engine::runHooks(FramePhase phase) {
    auto it = hooks_.find(phase);
    if (it == hooks_.end())
        return;
    // The size is read on each pass, so a hook added to this phase by another hook still runs in
    // this frame.
    for (std::size_t i = 0; i < it->second.size(); ++i)
        it->second[i]();
}

void Engine::runStartSteps() {
    // The count is taken up front: behaviours registered by a start step land beyond it and get
    // their own start step next frame. Entries may become null during the loop, hence the test
    // below.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // An inactive behaviour keeps started_ false, so its start step waits for the first frame
        // in which it is active and enabled.
        if (b && !b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->onStart();
        }
    }
}

void Engine::runFrameSteps() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // A behaviour registered during the start steps is in the list but not yet started, so it
        // is passed over here.
        if (b && b->started_ && b->isActiveAndEnabled())
            b->onFrame();
    }
}

void Engine::registerBehaviour(Behaviour& behaviour) {
    // The stored position lets unregisterBehaviour clear the slot without a search;
    // compactBehaviours must keep it up to date.
    behaviour.registryIndex_ = behaviours_.size();
    behaviours_.push_back(&behaviour);
}

void Engine::unregisterBehaviour(Behaviour& behaviour) {
    if (behaviour.registryIndex_ < behaviours_.size()) {
        behaviours_[behaviour.registryIndex_] = nullptr;
    }
    // The largest size_t fails the range test above, so a second call changes nothing.
    behaviour.registryIndex_ = static_cast<std::size_t>(-1);
}

// Closes the gaps and keeps the order: [A, null, B] becomes [A, B], with B's index going from 2 to
// 1. It must not run while a loop over the list is in progress, since entries shift.
void Engine::compactBehaviours() {
    std::size_t kept = 0;
    for (Behaviour* b : behaviours_) {
        if (!b)
            continue;
        b->registryIndex_ = kept;
        behaviours_[kept++] = b;
    }
    behaviours_.resize(kept);
}

std::size_t Engine::behaviourCount() const {
    std::size_t count = 0;
    for (const Behaviour* b : behaviours_)
        count += b != nullptr;
    return count;
}

// ---- Destroying ----

void Engine::destroy(Object& object) {
    if (object.destroyRequested_)
        return;
    // Besides stopping a second queue entry, this flag makes refreshActive leave the object's
    // components alone from now on.
    object.destroyRequested_ = true;
    objectsToDestroy_.emplace_back(object);
}

void Engine::destroy(Component& component) {
    componentsToDestroy_.emplace_back(component);
}

void Engine::destroyNow(Object& object) {
    if (!object.alive())
        return;
    // The tree is destroyed while still attached, so destroy steps can reach the parent. The
    // owning pointer is then taken out of its list and frees the object when it goes out of scope.
    object.destroyTree();
    auto owned = object.detach();
}

void Engine::flushDestroys() {
    // Destroy steps may ask for more destroys; those go in the same flush, a few rounds at most.
    for (int round = 0; round < 8; ++round) {
        if (objectsToDestroy_.empty() && componentsToDestroy_.empty())
            return;
        // The queue is moved out before the loop, so requests made by destroy steps collect in the
        // emptied member for the next round and do not disturb this iteration.
        auto components = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c)
                continue;
            Object& owner = c->object();
            c->destroyNow();
            // Removing the owning pointer frees the component, so c must not be used after this
            // line.
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
        }
        auto objects = std::move(objectsToDestroy_);
        objectsToDestroy_.clear();
        for (auto& ref : objects) {
            if (Object* o = ref.get())
                destroyNow(*o);
        }
    }
    if (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        log_.warning("ENGINE",
                     "destroy steps kept asking for more destroys; the rest wait a frame");
    }
}

// ---- Scenes ----

void Engine::registerScene(std::string name, SceneBuilder builder) {
    sceneBuilders_[std::move(name)] = std::move(builder);
}

bool Engine::hasScene(std::string_view name) const {
    return sceneBuilders_.contains(name);
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName_ = std::string(name);
    load->requestFrame_ = time_.frameCount();
    if (!hasScene(name)) {
        log_.error("SCENE", "no scene named \"" + std::string(name) + "\"");
        // An unknown name yields a load that is already done and failed, not a null pointer, so
        // callers can inspect the result either way.
        load->failed_ = true;
        load->done_ = true;
        return load;
    }
    if (pendingLoad_)
        log_.warning("SCENE", "loading \"" + load->sceneName_ + "\" replaces \"" +
                                  pendingLoad_->sceneName_ + "\"");
    pendingLoad_ = load;
    return load;
}

bool Engine::loadScene(std::string_view name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        log_.error("SCENE", "no scene named \"" + std::string(name) + "\"");
        return false;
    }
    auto scene = std::make_unique<Scene>(*this, std::string(name));
    // The scene is not live yet, so components attached by the builder do not wake until
    // activate() has made it the active scene.
    it->second(*scene);
    activate(std::move(scene));
    return true;
}

void Engine::advanceSceneLoad() {
    if (!pendingLoad_)
        return;
    SceneLoad& load = *pendingLoad_;
    // A load spans at least three frames: requested in frame 10, it is built in 11 and activated
    // in 12 at the earliest, or later while allowActivation is false.
    const auto frame = time_.frameCount();
    if (!load.built_) {
        // The scene is built in the frame after the request, so a progress of 0 is seen first.
        if (frame <= load.requestFrame_)
            return;
        load.built_ = std::make_unique<Scene>(*this, load.sceneName_);
        // The lookup needs no check, because loadSceneAsync only queues registered names and scene
        // builders are never removed.
        sceneBuilders_.find(load.sceneName_)->second(*load.built_);
        load.builtFrame_ = frame;
        load.progress_ = 0.9f;
        return;
    }
    if (!load.allowActivation || frame <= load.builtFrame_)
        return;
    // The local pointer keeps the load alive while the member is cleared. Clearing it before
    // activation means a load requested by a destroy or wake step is not lost.
    auto keep = pendingLoad_;
    pendingLoad_.reset();
    activate(std::move(keep->built_));
    keep->progress_ = 1.0f;
    keep->done_ = true;
}

// The order matters: the old scene's destroy steps run while it is still active, its delayed calls
// are dropped once their owners are gone, and the new scene goes live only when lookups already
// reach it. The emptied old scene is freed on return.
void Engine::activate(std::unique_ptr<Scene> scene) {
    activeScene_->destroyAll();
    auto old = std::exchange(activeScene_, std::move(scene));
    delayedCalls_.dropOrphans();
    activeScene_->goLive();
}

void Engine::keepAcrossScenes(Object& object) {
    // The whole tree is moved, so keeping a child also keeps its root and all its siblings.
    Object* root = &object;
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == persistentScene_.get())
        return;
    // Detaching comes first, because a root finds its owning list through its current scene, which
    // moveToScene changes.
    auto owned = root->detach();
    root->moveToScene(*persistentScene_);
    persistentScene_->roots_.push_back(std::move(owned));
}

// ---- Finding ----

bool Engine::forEachScene(const std::function<bool(Scene&)>& visitor) const {
    // A visitor that returns true ends the search, so the persistent scene is visited only when
    // the active one gave no answer.
    return visitor(*activeScene_) || visitor(*persistentScene_);
}

Object* Engine::findFirst(ObjectIndex::Key key, std::string_view value) const {
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        if (Object* found = scene->index().first(key, value))
            return found;
    }
    return nullptr;
}

Object* Engine::findByTag(std::string_view tag) const {
    return findFirst(ObjectIndex::Key::Tag, tag);
}

std::vector<Object*> Engine::findAllByTag(std::string_view tag) const {
    std::vector<Object*> all = activeScene_->index().all(ObjectIndex::Key::Tag, tag);
    const std::vector<Object*> kept = persistentScene_->index().all(ObjectIndex::Key::Tag, tag);
    all.insert(all.end(), kept.begin(), kept.end());
    return all;
}

Object* Engine::findByName(std::string_view name) const {
    return findFirst(ObjectIndex::Key::Name, name);
}

}  // namespace engine
