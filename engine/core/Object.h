#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Scene;

// A scene object: name, tag, active flag, ordered children (the game reaches things by child
// index, so order is kept exactly), a transform and components. Parents own their children and
// the scene owns its roots; raw pointers are valid only within one call, Ref<Object> across frames.
class Object : public Trackable {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    // Hierarchy. Child indices follow creation order unless moved.
    Object* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Object* child(std::size_t index) const;
    Object& createChild(std::string name);
    // Moves this object under another parent (nullptr: a root of its scene), as the last child.
    void setParent(Object* parent);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void moveToLast();
    bool isDescendantOf(const Object& other) const;
    // A descendant by a path of child names ("Panel/Slots"), active or not.
    Object* find(std::string_view path) const;
    // "Canvas/Panel/Slot" from the scene root.
    std::string path() const;

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(std::move(component));
        return result;
    }
    template <class T>
    T* get() const {
        for (const auto& c : components_) {
            if (auto* typed = componentCast<T>(*c))
                return typed;
        }
        return nullptr;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_) {
            if (auto* own = get<T>())
                return own;
        }
        for (const auto& c : children_) {
            if (auto* found = c->getInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (const auto& c : components_) {
            if (auto* typed = componentCast<T>(*c))
                out.push_back(typed);
        }
        for (const auto& c : children_)
            c->collectInChildren(out, includeInactive);
    }
    template <class T>
    T* getInParent() const {
        for (const Object* o = this; o; o = o->parent_) {
            if (auto* found = o->get<T>())
                return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Engine;
    friend class Scene;

    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);
    void wakeTree();
    void sleepComponents();
    void moveToScene(Scene& scene);
    std::vector<std::unique_ptr<Object>>& siblings();
    std::unique_ptr<Object> detach();
    void destroyTree();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
