// The loading overlay: its opening pose on creation, its fade, and the end of its root.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/log/TDebug.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/boot/BootLoadingPanel.h"
#include "tests/engine/LogRecorder.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Handle;

namespace {

// Sits beside the animator on the fade object and records what the animator asks of its
// animations. A last of -1 means that no time has been shown yet.
class PoseCounter : public SimpleAnimation {
public:
    int fronts = 0;
    float last = -1;
    void moveToFront() override { ++fronts; }
    void moveToTime(float time) override { last = time; }
};

class BootLoadingPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs inside loadScene() and stores its objects in the fixture, so the
        // pointers are usable once SetUp() returns.
        engine_.scenes().registerScene("boot", [this](engine::Scene&) {
            root_ = GameObject::create("LoadingOverlay");
            GameObject* fade = GameObject::create("Fade", root_);
            animator_ = fade->addComponent<SimpleAnimator>();
            animator_->duration = 0.5f;
            pose_ = fade->addComponent<PoseCounter>();
            panel_ = root_->addComponent<BootLoadingPanel>();
            // These links are made after addComponent() returns, so a panel that posed its fade
            // during creation would find none. The opening pose therefore has to wait for the end
            // of the builder.
            panel_->fadeAnimation = animator_;
            panel_->rootUIObjectToDestroy = root_;
            EXPECT_EQ(pose_->fronts, 0); // not before the builder is done
        });
        engine_.scenes().loadScene("boot");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_.step(0.1f);
    }

    engine::Engine engine_;
    GameObject* root_ = nullptr;
    SimpleAnimator* animator_ = nullptr;
    PoseCounter* pose_ = nullptr;
    BootLoadingPanel* panel_ = nullptr;
};

TEST_F(BootLoadingPanelTest, ShowsTheOpeningPoseWhenCreated) {
    EXPECT_EQ(pose_->fronts, 1);
    frames(5);
    EXPECT_FALSE(animator_->animationIsPlaying()); // covers the screen until the game starts
    EXPECT_TRUE(Handle<GameObject>(root_));
}

TEST_F(BootLoadingPanelTest, FadesOutThenDestroysItsRoot) {
    // The handle turns false when the object is destroyed, while root_ would still hold the old
    // address.
    Handle<GameObject> root(root_);
    frames(2);
    panel_->startAnimation();
    EXPECT_TRUE(animator_->animationIsPlaying());
    EXPECT_TRUE(animator_->forward);
    // The first frame shows time 0, so after five frames of 0.1 s the last time shown is 0.4 and
    // the 0.5 s fade is still unfinished. Two more frames complete it and remove the root.
    frames(5);
    EXPECT_TRUE(root);
    EXPECT_FLOAT_EQ(pose_->last, 0.4f);
    frames(2);
    EXPECT_FALSE(root);
}

TEST_F(BootLoadingPanelTest, FinishLoadIsTheSame) {
    Handle<GameObject> root(root_);
    panel_->finishLoad();
    // Eight frames are one more than the seven in which the fade above finished.
    frames(8);
    EXPECT_FALSE(root);
}

TEST_F(BootLoadingPanelTest, WithoutItsTimelineTheOverlayGoesAtOnce) {
    Handle<GameObject> root(root_);
    // Destroying the fade object at once leaves the panel without a timeline, while the panel and
    // its root live on.
    engine::destroyImmediate(animator_->gameObject());
    enginetest::LogRecorder log;
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    panel_->startAnimation();
    frames(1);
    EXPECT_FALSE(root);
    EXPECT_TRUE(log.contains(engine::LogType::Warning, "[BootLoadingPanel] No fade animation"));
}

} // namespace
