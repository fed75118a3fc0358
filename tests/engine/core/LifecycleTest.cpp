/*
 * Builds small object trees and checks the exact order in which the engine calls behaviour hooks,
 * and how objects are found, moved and kept across scenes. Each journal appends labelled steps to
 * one list in the fixture, and take() empties that list, so a check sees only the steps since the
 * previous take. Create and enable steps are logged by the time a scene has loaded, while start
 * and frame steps need a call to engine.frame().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Writes every lifecycle step it receives into a shared journal.
class Journal : public Behaviour {
public:
    explicit Journal(std::vector<std::string>& out, std::string label)
        : out_(out), label_(std::move(label)) {}

protected:
    void onCreate() override { out_.push_back(label_ + ":create"); }
    void onEnable() override { out_.push_back(label_ + ":enable"); }
    void onStart() override { out_.push_back(label_ + ":start"); }
    void onFrame() override { out_.push_back(label_ + ":frame"); }
    void onDisable() override { out_.push_back(label_ + ":disable"); }
    void onDestroy() override { out_.push_back(label_ + ":destroy"); }

private:
    std::vector<std::string>& out_;
    std::string label_;
};

constexpr double kFrame = 1.0 / 60.0;

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
    Engine engine;

    void buildScene(bool childActive) {
        engine.registerScene("S", [this, childActive](Scene& scene) {
            Object& root = scene.createObject("Root");
            root.add<Journal>(journal, "root");
            Object& child = root.createChild("Child");
            child.add<Journal>(journal, "child");
            // The journal is added before the child is made inactive, yet an inactive child logs
            // no create step. The hooks therefore do not run inside add() here; they come after
            // the active flag is set.
            child.setActive(childActive);
        });
        engine.loadScene("S");
    }
    // Hands over the steps so far and leaves the journal empty for the next check.
    std::vector<std::string> take() { return std::exchange(journal, {}); }
};

}  // namespace

TEST_F(LifecycleTest, StepsRunInOrderAcrossCreationFramesDisableAndDestroy) {
    buildScene(true);
    // The parent comes before its child, and each object is created and enabled before the next
    // one begins.
    EXPECT_EQ(take(), (std::vector<std::string>{"root:create", "root:enable", "child:create",
                                                "child:enable"}));
    engine.frame(kFrame);
    // Every start step comes before the first frame step, so a frame hook can count on the other
    // behaviour having started.
    EXPECT_EQ(take(),
              (std::vector<std::string>{"root:start", "child:start", "root:frame", "child:frame"}));
    Object* child = engine.findByName("Child");
    ASSERT_NE(child, nullptr);
    child->setActive(false);
    engine.frame(kFrame);
    // The child's disable step comes before the frame's own steps, and the child gets no frame
    // step.
    EXPECT_EQ(take(), (std::vector<std::string>{"child:disable", "root:frame"}));

    // A Ref turns false once its object is gone, so it can be tested after the destroy, where a
    // raw pointer would dangle.
    Ref<Object> root(engine.findByName("Root"));
    engine.destroy(*root);
    EXPECT_TRUE(root);  // still there until the frame ends
    engine.frame(kFrame);
    EXPECT_FALSE(root);
    // The root still gets its frame step in the frame that removes it. The child goes before its
    // parent, and it logs no second disable because it was already inactive.
    EXPECT_EQ(take(), (std::vector<std::string>{"root:frame", "child:destroy", "root:disable",
                                                "root:destroy"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    buildScene(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"root:create", "root:enable"}));
    engine.frame(kFrame);
    take();
    // The child is reached by position because a search by name skips inactive objects. Its create
    // and enable steps run inside setActive(), before any frame; start waits for the next frame.
    engine.activeScene().root(0)->child(0)->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"child:create", "child:enable"}));
    engine.frame(kFrame);
    EXPECT_EQ(take(), (std::vector<std::string>{"child:start", "root:frame", "child:frame"}));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsFramesAndStartWaitsForEnable) {
    buildScene(true);
    auto* childJournal = engine.activeScene().root(0)->child(0)->get<Journal>();
    // This switches off the behaviour, not its object, before the first frame, so the child has
    // been created and enabled but not started. The take() below discards those steps along with
    // the disable.
    childJournal->setEnabled(false);
    take();
    engine.frame(kFrame);
    EXPECT_EQ(take(), (std::vector<std::string>{"root:start", "root:frame"}));
    childJournal->setEnabled(true);
    engine.frame(kFrame);
    // The delayed start runs in the first frame after enabling, still ahead of all frame steps.
    EXPECT_EQ(take(), (std::vector<std::string>{"child:enable", "child:start", "root:frame",
                                                "child:frame"}));
}

TEST_F(LifecycleTest, HierarchyKeepsChildOrderAndFindsByTagNameAndType) {
    engine.registerScene("S", [](Scene& scene) {
        Object& canvas = scene.createObject("Canvas");
        canvas.setTag("Canvas");
        for (const char* name : {"A", "B", "C"})
            canvas.createChild(name);
        canvas.child(1)->setTag("MainInventory");
        canvas.child(2)->setActive(false);
    });
    engine.loadScene("S");
    Object* canvas = engine.findByTag("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(engine.findByTag("MainInventory"), canvas->child(1));
    EXPECT_EQ(engine.findByName("C"), nullptr);  // inactive objects are not found by name
    // The order A, B, C becomes B, C, A, and the sibling indexes follow it.
    canvas->child(0)->moveToLast();
    EXPECT_EQ(canvas->child(2)->name(), "A");
    EXPECT_EQ(canvas->child(2)->siblingIndex(), 2u);
    // A, now at index 2, moves under B at index 0. The path given to find() starts below the
    // canvas, while path() includes the canvas itself.
    canvas->child(2)->setParent(canvas->child(0));
    EXPECT_EQ(canvas->find("B/A"), canvas->child(0)->child(0));
    EXPECT_EQ(canvas->find("B/A")->path(), "Canvas/B/A");
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneChangesAndOthersAreDropped) {
    engine.registerScene("First", [this](Scene& scene) {
        scene.createObject("Kept").add<Journal>(journal, "kept");
        scene.createObject("Dropped").add<Journal>(journal, "dropped");
    });
    engine.registerScene("Second", [](Scene& scene) { scene.createObject("New"); });
    engine.loadScene("First");
    // The object must be marked before the next load, since that load drops the rest of the old
    // scene.
    engine.keepAcrossScenes(*engine.findByName("Kept"));
    Ref<Object> dropped(engine.findByName("Dropped"));
    engine.loadScene("Second");
    EXPECT_FALSE(dropped);
    EXPECT_NE(engine.findByName("Kept"), nullptr);
    EXPECT_NE(engine.findByName("New"), nullptr);
}
