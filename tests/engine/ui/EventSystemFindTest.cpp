#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

// The event system is found as a scan of the active and the kept scenes would find it: the first
// active one in hierarchy order, none once it is gone or hidden.
TEST(EventSystemFind, AnswersAsTheSceneScanWould) {
    Engine engine;
    Object* first = nullptr;
    Object* second = nullptr;
    engine.registerScene("S", [&](Scene& scene) {
        first = &scene.createObject("First");
        first->add<EventSystem>();
        second = &scene.createObject("Second");
        second->add<EventSystem>();
    });
    engine.loadScene("S");
    EXPECT_EQ(EventSystem::find(engine), first->get<EventSystem>());

    first->setActive(false);
    EXPECT_EQ(EventSystem::find(engine), second->get<EventSystem>());

    engine.destroy(*second);
    engine.frame(1.0 / 60);
    EXPECT_EQ(EventSystem::find(engine), nullptr);

    first->setActive(true);
    EXPECT_EQ(EventSystem::find(engine), first->get<EventSystem>());

    // A kept one survives the change of scene; the old scene's goes with it.
    Object& kept = engine.activeScene().createObject("Kept");
    kept.add<EventSystem>();
    engine.keepAcrossScenes(kept);
    engine.registerScene("T", [](Scene&) {});
    engine.loadScene("T");
    EXPECT_EQ(EventSystem::find(engine), kept.get<EventSystem>());
}

}  // namespace
