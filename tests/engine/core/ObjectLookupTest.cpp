#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"

namespace {

// Canvas > Panel > {Title, Button(hidden), Button}; a hidden root "Dialog"; a kept root "Kept".
struct ObjectLookupTest : ::testing::Test {
    ObjectLookupTest() {
        engine.registerScene("Menu", [this](engine::Scene& scene) {
            engine::Object& panel = scene.createObject("Canvas").createChild("Panel");
            title = &panel.createChild("Title");
            hiddenButton = &panel.createChild("Button");
            hiddenButton->setActive(false);
            shownButton = &panel.createChild("Button");
            dialog = &scene.createObject("Dialog");
            dialog->setActive(false);
            kept = &scene.createObject("Kept");
        });
        engine.loadScene("Menu");
        engine.keepAcrossScenes(*kept);
    }
    engine::Object* find(const std::string& path) {
        error.clear();
        return engine::findObjectByPath(engine, path, error);
    }

    engine::Engine engine;
    engine::Object *title = nullptr, *hiddenButton = nullptr, *shownButton = nullptr;
    engine::Object *dialog = nullptr, *kept = nullptr;
    std::string error;
};

TEST_F(ObjectLookupTest, NamesAndPathsFindTheirObject) {
    struct Case {
        const char* path;
        engine::Object* ObjectLookupTest::*expected;
    };
    const Case cases[] = {
        {"Title", &ObjectLookupTest::title},
        // The first active one of the name, though a hidden one comes first.
        {"Button", &ObjectLookupTest::shownButton},
        // With no active one, the hidden one, so a hidden dialog can be named.
        {"Dialog", &ObjectLookupTest::dialog},
        {"Kept", &ObjectLookupTest::kept},
        {"Canvas/Panel/Title", &ObjectLookupTest::title},
        {"Panel/#1", &ObjectLookupTest::hiddenButton},
        {"Canvas/#0/#2", &ObjectLookupTest::shownButton},
        // A child name takes the first child of that name, shown or not.
        {"Panel/Button", &ObjectLookupTest::hiddenButton},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find(c.path), this->*c.expected) << c.path;
}

TEST_F(ObjectLookupTest, MissingObjectsSayWhatIsMissing) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Nobody", "no object named \"Nobody\""},
        {"Canvas/Panel/Nobody", "\"Canvas/Panel/Nobody\" has no \"Nobody\""},
        {"Panel/#3", "has no \"#3\""},
        {"Panel/#x", "has no \"#x\""},
        {"Panel/#", "has no \"#\""},
        {"Panel/", "has no \"\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(find(c.path), nullptr) << c.path;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.path << " gave: " << error;
    }
}

}  // namespace
