#include "platform/web/PageHooks.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebPlatform.h"

namespace {

engine::Engine* hooked = nullptr;
// What the last hook returned; the page copies it before calling again.
std::string answer;

const char* reply(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

// The object a hook asks about, the way scripts name it; nullptr when there is none.
const engine::Object* hookedObject(const char* path) {
    std::string error;
    return hooked && path ? engine::findObjectByPath(*hooked, path, error) : nullptr;
}

}  // namespace

namespace platform {

void setPageHooksEngine(engine::Engine* engine) {
    hooked = engine;
}

}  // namespace platform

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tidewild_scene() {
    return reply(hooked ? hooked->activeScene().name() : "");
}

// {"x","y","width","height","active","text"} of a control in CSS pixels from the canvas's
// top-left corner, with its label's text (or the first label's under it); "" when nothing has
// that path.
EMSCRIPTEN_KEEPALIVE const char* tidewild_control(const char* path) {
    const engine::Object* object = hookedObject(path);
    if (!object)
        return reply("");
    nlohmann::json control = {{"active", object->activeInHierarchy()}};
    if (const auto* label = object->getInChildren<engine::Text>(true))
        control["text"] = label->text();
    const auto* rect = object->get<engine::RectTransform>();
    if (const auto screen = rect ? rect->screenRect() : std::nullopt) {
        const platform::ScreenMapping mapping =
            platform::canvasMapping(*hooked, platform::WebPlatform::kCanvas);
        const engine::Vec2 topLeft = mapping.toWindow({screen->min.x, screen->max().y});
        const engine::Vec2 bottomRight = mapping.toWindow({screen->max().x, screen->min.y});
        control["x"] = topLeft.x;
        control["y"] = topLeft.y;
        control["width"] = bottomRight.x - topLeft.x;
        control["height"] = bottomRight.y - topLeft.y;
    }
    return reply(control.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// {"x","y","z","heading"}: an object's place in the world and its heading in degrees, so a test
// can steer the player towards it with the stick and look drags; "" when nothing has that path.
EMSCRIPTEN_KEEPALIVE const char* tidewild_place(const char* path) {
    const engine::Object* object = hookedObject(path);
    if (!object)
        return reply("");
    const engine::Vec3 at = object->transform().position();
    const nlohmann::json place = {{"x", at.x},
                                  {"y", at.y},
                                  {"z", at.z},
                                  {"heading", object->transform().localEulerAngles().y}};
    return reply(place.dump());
}

// The path of the topmost widget at a point in CSS pixels from the canvas's top-left corner;
// "" where a touch reaches the world (the stick and the look drags).
EMSCRIPTEN_KEEPALIVE const char* tidewild_widgetAt(double x, double y) {
    const auto* events = hooked ? engine::EventSystem::find(*hooked) : nullptr;
    if (!events)
        return reply("");
    const platform::ScreenMapping mapping =
        platform::canvasMapping(*hooked, platform::WebPlatform::kCanvas);
    const engine::Object* hit =
        events->raycast(mapping.toScreen({static_cast<float>(x), static_cast<float>(y)}));
    return reply(hit ? hit->path() : "");
}

EMSCRIPTEN_KEEPALIVE const char* tidewild_prefs() {
    if (!hooked)
        return reply("{}");
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, value] : hooked->prefs().values())
        std::visit([&prefs, &key = key](const auto& v) { prefs[key] = v; }, value);
    return reply(prefs.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // extern "C"
