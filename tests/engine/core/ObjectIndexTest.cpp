#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"

using namespace engine;

namespace {

// What a scan of the active scene, then of the kept one, finds.
std::vector<Object*> scanned(Engine& engine, bool byTag, const std::string& value,
                             bool includeInactive = false) {
    std::vector<Object*> found;
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        scene->visit([&](Object& o) {
            if ((includeInactive || o.activeInHierarchy()) && (byTag ? o.tag() : o.name()) == value)
                found.push_back(&o);
            return false;
        });
    }
    return found;
}

Object* firstOf(const std::vector<Object*>& found) {
    return found.empty() ? nullptr : found.front();
}

// Every object of both scenes, in no particular order.
std::vector<Object*> everything(Engine& engine) {
    std::vector<Object*> all;
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        scene->visit([&](Object& o) { return all.push_back(&o), false; });
    return all;
}

// Random edits of a scene (new objects, names, tags, parents, sibling order, active flags,
// destroys, objects kept across scenes) agree with a scan after each one: same objects, same
// hierarchy order. Few names and tags, so most answers have several candidates.
TEST(ObjectIndex, FindsWhatTheSceneScanFinds) {
    Engine engine;
    engine.registerScene("S", [](Scene& scene) { scene.createObject("a"); });
    engine.loadScene("S");
    const std::vector<std::string> values{"a", "b", "c", "Untagged"};
    Random random(7);
    auto pick = [&](const std::vector<Object*>& from) {
        return from[static_cast<std::size_t>(random.range(0, static_cast<int>(from.size())))];
    };
    auto value = [&] { return values[static_cast<std::size_t>(random.range(0, 4))]; };

    for (int step = 0; step < 3000; ++step) {
        const std::vector<Object*> all = everything(engine);
        Object* o = all.empty() ? nullptr : pick(all);
        switch (all.empty() ? 0 : random.range(0, 9)) {
            case 0:
                engine.activeScene().createObject(value());
                break;
            case 1:
                o->createChild(value());
                break;
            case 2:
                o->setName(value());
                break;
            case 3:
                o->setTag(value());
                break;
            case 4:
                o->setParent(random.range(0, 4) == 0 ? nullptr : pick(all));
                break;
            case 5:
                o->setSiblingIndex(static_cast<std::size_t>(random.range(0, 4)));
                break;
            case 6:
                o->setActive(!o->activeSelf());
                break;
            case 7:
                if (all.size() > 20)
                    engine.destroyNow(*o);
                break;
            case 8:
                if (random.range(0, 10) == 0)
                    engine.keepAcrossScenes(*o);
                break;
        }
        for (const std::string& v : values) {
            const auto tagged = scanned(engine, true, v);
            ASSERT_EQ(engine.findByTag(v), firstOf(tagged)) << "step " << step << " tag " << v;
            ASSERT_EQ(engine.findAllByTag(v), tagged) << "step " << step << " tag " << v;
            ASSERT_EQ(engine.findByName(v), firstOf(scanned(engine, false, v)))
                << "step " << step << " name " << v;
            std::string error;
            Object* named = firstOf(scanned(engine, false, v));
            if (!named)
                named = firstOf(scanned(engine, false, v, true));
            ASSERT_EQ(findObjectByPath(engine, v, error), named) << "step " << step << " " << v;
        }
    }
}

// A scene built off stage is not searched until it is active; the old one's objects go with it.
TEST(ObjectIndex, SearchesOnlyTheActiveAndKeptScenes) {
    Engine engine;
    engine.registerScene("Old", [](Scene& scene) { scene.createObject("Thing").setTag("T"); });
    engine.registerScene("New", [](Scene& scene) { scene.createObject("Other").setTag("T"); });
    engine.loadScene("Old");
    auto load = engine.loadSceneAsync("New");
    load->allowActivation = false;
    for (int i = 0; i < 3; ++i)
        engine.frame(1.0 / 60);
    ASSERT_NE(engine.findByTag("T"), nullptr);
    EXPECT_EQ(engine.findByTag("T")->name(), "Thing");
    load->allowActivation = true;
    engine.frame(1.0 / 60);
    engine.frame(1.0 / 60);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(engine.findByTag("T")->name(), "Other");
    EXPECT_EQ(engine.findByName("Thing"), nullptr);
}

}  // namespace
