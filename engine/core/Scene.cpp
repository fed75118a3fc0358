/*
 * Owns the root objects and walks their trees for visiting, waking and destroying. Loops go by
 * index and read the size again each round, so objects appended on the way are reached and no
 * iterator is left dangling.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::~Scene() {
    destroyAll();
}

Object& Scene::createObject(std::string name) {
    roots_.push_back(std::make_unique<Object>(*this, std::move(name)));
    return *roots_.back();
}

Object* Scene::root(std::size_t index) const {
    return index < roots_.size() ? roots_[index].get() : nullptr;
}

namespace {

bool visitTree(Object& object, const std::function<bool(Object&)>& visitor) {
    if (visitor(object))
        return true;
    // A true result passes up through each level, ending the whole walk.
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (visitTree(*object.child(i), visitor))
            return true;
    }
    return false;
}

}  // namespace

bool Scene::visit(const std::function<bool(Object&)>& visitor) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (visitTree(*roots_[i], visitor))
            return true;
    }
    return false;
}

void Scene::goLive() {
    // Set before waking, so code run by wakeTree already sees a live scene.
    live_ = true;
    for (std::size_t i = 0; i < roots_.size(); ++i)
        roots_[i]->wakeTree();
}

void Scene::destroyAll() {
    // Roots go last to first, and the index is checked again in case the list shrinks while a tree
    // is destroyed.
    for (std::size_t i = roots_.size(); i-- > 0;) {
        if (i < roots_.size())
            roots_[i]->destroyTree();
    }
    roots_.clear();
    // Cleared last, so live() stays true during the teardown of a live scene.
    live_ = false;
}

}  // namespace engine
