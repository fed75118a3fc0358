/*
 * Maintains the object tree: ownership, activity, moves, lookup and teardown. Each object is owned
 * by its parent's child list or by its scene's root list, and siblings() picks which from parent_
 * and scene_. activeSelf_ is the object's own switch, while activeInHierarchy_ caches the result
 * with all its ancestors and is passed down by refreshActive. Components wake only in a live scene
 * on an object active in the hierarchy, so a scene can be built quietly and woken later.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

Engine& Object::engine() const {
    return scene_->engine();
}

Object* Object::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Object& Object::createChild(std::string name) {
    auto created = std::make_unique<Object>(*scene_, std::move(name));
    Object& result = *created;
    result.parent_ = this;
    // The cached state is copied because no refreshActive runs for a new child.
    result.activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(created));
    return result;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // A root has no parent to restrict it, so its own switch decides.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Nothing below can change when this result stays the same, so the walk ends here. A child
    // switched off itself stays off when its parent is switched on.
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    // Before the scene is live only the flag changes, and wakeTree acts on it later. Objects due
    // for destruction are neither woken nor put to sleep.
    if (scene_->live() && !destroyRequested_) {
        if (now) {
            for (std::size_t i = 0; i < components_.size(); ++i)
                components_[i]->wake();
        } else {
            sleepComponents();
        }
    }
    // Indices, not iterators: enable and disable steps may add children.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->refreshActive(now);
}

void Object::sleepComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->sleep(true);
}

void Object::wakeTree() {
    // Everything below an inactive object is inactive too, so the whole branch can be skipped.
    if (!activeInHierarchy_)
        return;
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->wake();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->wakeTree();
}

void Object::attach(std::unique_ptr<Component> component) {
    // The owner is set before wake(), so the component can already reach its object there.
    component->object_ = this;
    components_.push_back(std::move(component));
    if (scene_->live() && activeInHierarchy_)
        components_.back()->wake();
}

std::vector<std::unique_ptr<Object>>& Object::siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::size_t Object::siblingIndex() const {
    auto& list = const_cast<Object*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return i;
    }
    return 0;
}

void Object::setSiblingIndex(std::size_t index) {
    auto& list = siblings();
    const std::size_t from = siblingIndex();
    // An index past the end means the last place: in a list of three, 9 becomes 2.
    index = std::min(index, list.size() - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts positions after the removal: moving A to 1 in [A, B, C] gives [B, A, C].
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Object::moveToLast() {
    setSiblingIndex(siblings().size() - 1);
}

// Hands ownership to the caller; dropping the result frees the object. parent_ and scene_ keep
// their old values, so the caller must update them when it puts the object elsewhere.
std::unique_ptr<Object> Object::detach() {
    auto& list = siblings();
    const std::size_t at = siblingIndex();
    auto self = std::move(list[at]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return self;
}

bool Object::isDescendantOf(const Object& other) const {
    for (const Object* o = parent_; o; o = o->parent_) {
        if (o == &other)
            return true;
    }
    return false;
}

void Object::setParent(Object* parent) {
    // Placing an object under itself or its own descendant would form a loop cut off from the
    // scene, so the request is ignored.
    if (parent == this || (parent && parent->isDescendantOf(*this)))
        return;
    // Must precede the changes to scene_ and parent_, because siblings() uses them to find the
    // list that holds the object now.
    auto self = detach();
    if (parent && parent->scene_ != scene_)
        moveToScene(*parent->scene_);
    // From here siblings() means the new list; with a null parent that is the root list of the
    // current scene.
    parent_ = parent;
    siblings().push_back(std::move(self));
    transform_.parentChanged();
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::moveToScene(Scene& scene) {
    const bool wasLive = scene_->live();
    scene_ = &scene;
    for (auto& c : children_)
        c->moveToScene(scene);
    // Only a move from a scene that is not live into a live one wakes components; between two live
    // scenes they keep their state.
    if (!wasLive && scene.live())
        wakeTree();
}

// Follows the path one name at a time from this object's direct children, as in "Arm/Hand". The
// first child with a matching name wins, a missing part gives null, and an empty path gives this
// object.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

std::string Object::path() const {
    // The result begins with the root's own name, whereas find() starts with the names below the
    // object it is called on.
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Object::destroyTree() {
    // Set before any destroy step runs, so a step that calls Engine::destroy on this object adds
    // no new request.
    destroyRequested_ = true;
    // Children go first, so a parent's destroy step still finds nothing half-gone below it.
    for (std::size_t i = children_.size(); i-- > 0;)
        children_[i]->destroyTree();
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->destroyNow();
    // Comes after the component destroy steps. Memory is not released here; that happens when the
    // owning pointer goes.
    endLifetime();
}

}  // namespace engine
