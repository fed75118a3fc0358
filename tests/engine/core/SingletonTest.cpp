/*
 * Checks what happens when a second instance of a single-instance service appears, and that asking
 * for a missing service creates it. The registered instance belongs to the class and not to an
 * engine, so each case clears it before and after its own engine's work. The rule must also be set
 * before a service is added, because the service reads it when it registers.
 */
#include <gtest/gtest.h>

#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A service whose rule for a later instance each case sets.
class Service : public engine::Singleton<Service> {
public:
    static constexpr std::string_view kObjectName = "Service";
    inline static engine::LaterInstance rule = engine::LaterInstance::RemovesItself;
    using engine::Singleton<Service>::instance;

protected:
    void onCreate() override { registerInstance(rule); }
};

// One rule and what it should leave behind: whether the later instance is the registered one,
// whether its behaviour remains, and whether its object does.
struct Case {
    const char* name;
    engine::LaterInstance rule;
    bool laterRegistered;
    bool laterBehaviourLives;
    bool laterObjectLives;
};

constexpr Case kCases[] = {
    {"RemovesItself", engine::LaterInstance::RemovesItself, false, false, true},
    {"RemovesItsObject", engine::LaterInstance::RemovesItsObject, false, false, false},
    {"TakesOver", engine::LaterInstance::TakesOver, true, true, true},
};

TEST(Singleton, ALaterInstanceFollowsItsRule) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        engine.log().setEcho(false);
        engine.registerScene("S", [](engine::Scene&) {});
        ASSERT_TRUE(engine.loadScene("S"));
        // Without this, a service left registered by an earlier case would make "First" count as
        // the later one.
        engine::resetClassValues();
        Service::rule = c.rule;

        Service& first = engine.activeScene().createObject("First").add<Service>();
        engine.frame(kFrame);
        engine.activeScene().createObject("Later").add<Service>();
        engine.frame(kFrame);

        engine::Object* later = engine.findByName("Later");
        EXPECT_EQ(later != nullptr, c.laterObjectLives);
        // The object is tested first because RemovesItsObject leaves none to ask; the whole
        // expression is then false, as the table expects.
        EXPECT_EQ(later && later->get<Service>(), c.laterBehaviourLives);
        EXPECT_EQ(Service::instance.get() != &first, c.laterRegistered);
        ASSERT_NE(engine.findByName("First"), nullptr);
        // Whichever rule applied, a request must return the registered instance and not make a
        // third.
        EXPECT_EQ(&Service::Instance(engine), Service::instance.get());
        engine::resetClassValues();
    }
}

TEST(Singleton, InstanceMakesTheServiceOnFirstRequestAndFindsItAfter) {
    engine::Engine engine;
    engine.log().setEcho(false);
    engine.registerScene("S", [](engine::Scene&) {});
    ASSERT_TRUE(engine.loadScene("S"));
    engine::resetClassValues();
    Service::rule = engine::LaterInstance::RemovesItself;

    Service& made = Service::Instance(engine);
    EXPECT_EQ(made.object().name(), "Service");
    EXPECT_EQ(&Service::Instance(engine), &made);
    engine::resetClassValues();
}

}  // namespace
