// The built loading overlay: opaque until the game starts, then a fade to nothing and gone.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "fx/boot/BootLoadingPanel.h"
#include "fx/boot/LoadingOverlay.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Handle;

namespace {

// Builds the overlay inside a registered scene, then drives it in steps of a sixtieth of a second.
// Loading the scene runs the builder at once, so the pointers taken from its panel are ready
// before each test body. They are plain pointers into the scene, so a test that lets the overlay
// go must watch it through a handle.
class LoadingOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.scenes().registerScene("first", [this](engine::Scene&) {
            GameObject::create("SceneContent");
            panel_ = buildLoadingOverlay(nullptr);
        });
        engine_.scenes().loadScene("first");
        root_ = panel_->gameObject();
        group_ = root_->getComponent<engine::CanvasGroup>();
    }

    engine::Engine engine_;
    BootLoadingPanel* panel_ = nullptr;
    GameObject* root_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
};

TEST_F(LoadingOverlayTest, CoversEverythingUntilTheGameStarts) {
    ASSERT_NE(group_, nullptr);
    auto* canvas = root_->getComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GE(canvas->sortingOrder, 1000);
    EXPECT_TRUE(group_->blocksRaycasts);
    // Two seconds of frames, longer than the whole fade, show that time alone does not start it.
    for (int i = 0; i < 120; ++i)
        engine_.step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(group_->alpha, 1.0f);
    EXPECT_TRUE(Handle<GameObject>(root_));
}

TEST_F(LoadingOverlayTest, FadesOutSmoothlyOverTheFirstSecondAndGoes) {
    Handle<GameObject> root(root_);
    panel_->startAnimation();
    std::vector<float> alphas;
    for (int i = 0; i < 90 && root; ++i) {
        engine_.step(1.0f / 60.0f);
        // The step may have destroyed the overlay, and group_ would then dangle, so the handle is
        // asked again before alpha is read.
        if (root) alphas.push_back(group_->alpha);
    }
    EXPECT_FALSE(root);
    // This must be fatal, because front() and back() below need a filled list.
    ASSERT_GT(alphas.size(), 40u);
    EXPECT_LE(alphas.size(), 60u);
    EXPECT_FLOAT_EQ(alphas.front(), 1.0f);
    EXPECT_LT(alphas.back(), 0.01f);
    for (size_t i = 1; i < alphas.size(); ++i)
        EXPECT_LE(alphas[i], alphas[i - 1] + 1e-6f) << i;
    // Part way through it is half seen.
    EXPECT_NEAR(alphas[alphas.size() / 2], 0.5f, 0.3f);
    EXPECT_TRUE(GameObject::find("SceneContent"));
}

} // namespace
