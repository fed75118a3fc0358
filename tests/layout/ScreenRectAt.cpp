/*
 * Finds an object by path and reads its screen rectangle. Its expectations are non-fatal, so the
 * caller always gets a value, and a missing object fails both of them.
 */
#include "tests/layout/ScreenRectAt.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "engine/ui/RectTransform.h"

engine::Rect screenRectAt(engine::Engine& engine, const std::string& path) {
    std::string error;
    const engine::Object* object = engine::findObjectByPath(engine, path, error);
    EXPECT_NE(object, nullptr) << error;
    const auto* rect = object ? object->get<engine::RectTransform>() : nullptr;
    const auto at = rect ? rect->screenRect() : std::nullopt;
    EXPECT_TRUE(at) << path << " has no place on the screen";
    return at.value_or(engine::Rect{});
}
