/*
 * Derives a canvas's scale and root rectangle from its screen size, and sorts root canvases for
 * drawing. rootFrame divides the screen by scaleFactor, so both follow the current sizes without
 * any cached value. onCreate hands the canvas to the event system when there is one; inDrawOrder
 * supplies the bottom-first list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::scaleFactor() const {
    const Vec2 ref = referenceResolution_;
    if (ref.x <= 0 || ref.y <= 0 || screenSize_.x <= 0 || screenSize_.y <= 0)
        return 1;
    // Blending in log space keeps a screen twice as wide and half as high at scale 1 for 0.5.
    const float byWidth = std::log2(screenSize_.x / ref.x);
    // For a 2560x360 screen against 1280x720 the logs are 1 and -1: match 0.5 gives exp2(0) = 1,
    // match 0 gives 2.
    const float byHeight = std::log2(screenSize_.y / ref.y);
    return std::exp2(lerp(byWidth, byHeight, match_));
}

bool Canvas::isRoot() const {
    const Object* parent = object().parent();
    return !parent || !parent->get<RectTransform>();
}

RectFrame Canvas::rootFrame() const {
    const float scale = scaleFactor();
    const Vec2 size = screenSize_ * (1.0f / scale);
    const auto* rect = object().get<RectTransform>();
    const Vec2 pivot = rect ? rect->pivot() : Vec2{0.5f, 0.5f};
    // With scale 1.5 on a 1920x1080 screen the local size is 1280x720, and a centred pivot puts
    // its minimum at (-640, -360).
    return {scaled(pivot, screenSize_), {scale, scale}, {scaled(pivot, size) * -1.0f, size}};
}

void Canvas::onCreate() {
    if (EventSystem* events = EventSystem::find(engine()))
        events->addCanvas(*this);
}

namespace {

// Sibling indices from the scene root down: compared in order they give hierarchy order.
std::vector<std::size_t> hierarchyPath(const Object& object) {
    std::vector<std::size_t> path;
    for (const Object* o = &object; o; o = o->parent())
        path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

int sceneRank(const Canvas& canvas) {
    return &canvas.object().scene() == &canvas.engine().persistentScene() ? 1 : 0;
}

bool drawsBelow(const Canvas& a, const Canvas& b) {
    if (a.sortOrder() != b.sortOrder())
        return a.sortOrder() < b.sortOrder();
    if (sceneRank(a) != sceneRank(b))
        return sceneRank(a) < sceneRank(b);
    // Vectors compare element by element and a prefix sorts first, so a parent comes before its
    // descendants.
    return hierarchyPath(a.object()) < hierarchyPath(b.object());
}

}  // namespace

std::vector<Canvas*> inDrawOrder(std::vector<Canvas*> canvases) {
    // Filtering comes first, so the sort walks hierarchy paths only for canvases that will be
    // drawn.
    std::erase_if(canvases,
                  [](const Canvas* c) { return !c->isActiveAndEnabled() || !c->isRoot(); });
    std::sort(canvases.begin(), canvases.end(),
              [](const Canvas* a, const Canvas* b) { return drawsBelow(*a, *b); });
    return canvases;
}

}  // namespace engine
