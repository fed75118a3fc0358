#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"

namespace engine::test {

// A live scene with an 800 x 600 canvas (one unit per pixel, so canvas positions measured from
// the bottom-left are screen pixels) and an event system, driven by mouse input and frames.
struct UiScene {
    static constexpr Vec2 kScreen{800, 600};

    UiScene() {
        engine.registerScene("UI", [this](Scene& scene) {
            canvas = &createCanvas(scene, "Canvas", kScreen);
            events = &scene.createObject("EventSystem").add<EventSystem>();
        });
        engine.loadScene("UI");
    }

    // A child whose rectangle is given from its parent's bottom-left corner.
    static Object& box(Object& parent, std::string name, Vec2 min, Vec2 size, bool image = true) {
        Object& object = createRectChild(parent, std::move(name));
        auto& rect = *object.get<RectTransform>();
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setAnchoredPosition(min);
        rect.setSizeDelta(size);
        if (image)
            object.add<Image>();
        return object;
    }
    static Vec2 centreOf(const Object& object) {
        return object.get<RectTransform>()->screenRect().value().center();
    }
    static std::string nameOf(const Object* object) { return object ? object->name() : ""; }

    void frame() { engine.frame(1.0 / 60.0); }
    Input& input() { return events->input(); }
    void moveTo(Vec2 p) {
        input().pointerMove(Input::kMouse, p);
        frame();
    }
    void press(Vec2 p, PointerButton button = PointerButton::Primary) {
        input().pointerMove(Input::kMouse, p);
        input().pointerDown(Input::kMouse, button, p);
        frame();
    }
    void release(Vec2 p, PointerButton button = PointerButton::Primary) {
        input().pointerMove(Input::kMouse, p);
        input().pointerUp(Input::kMouse, button, p);
        frame();
    }
    void click(Vec2 p) {
        press(p);
        release(p);
    }

    Engine engine;
    Object* canvas = nullptr;
    EventSystem* events = nullptr;
};

struct UiFixture : ::testing::Test, UiScene {};

}  // namespace engine::test
