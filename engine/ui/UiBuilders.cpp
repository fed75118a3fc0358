/*
 * Creates the objects a UI tree is built from, a canvas root and its descendants, each with the
 * RectTransform that placing and hit testing children depend on.
 */
#include "engine/ui/UiBuilders.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Object& createCanvas(Scene& scene, std::string name, Vec2 screenSize) {
    Object& root = scene.createObject(std::move(name));
    root.add<RectTransform>();
    root.add<Canvas>().setScreenSize(screenSize);
    return root;
}

Object& createRectChild(Object& parent, std::string name) {
    Object& child = parent.createChild(std::move(name));
    child.add<RectTransform>();
    return child;
}

}  // namespace engine
