// The model flip-book, the scrolling raw-image texture and the spinning-fill tap toy.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "foundation/log/TDebug.h"
#include "fx/flipbook/ModelSwapAnimation.h"
#include "fx/flipbook/RawImageUVAnimator.h"
#include "fx/flipbook/SpinningFilledImage.h"
#include "tests/engine/LogRecorder.h"
#include "tests/fx/SoundFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;

namespace {

// Holds a looping book of three frames at 8 frames per second. Sound keys are collected in a list
// instead of being played, and time moves through runTo().
class FlipBookTest : public ::testing::Test {
protected:
    // Binary-exact frames and frame time, so waits end on a known frame.
    static constexpr float kFrame = 1.0f / 64;
    // One frame of the book at the 8 fps set below: 1/8 s, which is exactly eight engine frames of
    // 1/64 s.
    static constexpr float kFrameTime = 0.125f;

    FlipBookTest() {
        TDebug::SetLogLevel(TDebug::LogLevel::All);
        // The player is static and this lambda captures the fixture, so the destructor has to
        // clear it. The key arrives as a view and is copied into a string that the list owns.
        ModelSwapAnimation::frameSoundPlayer = [this](std::string_view key) { sounds.emplace_back(key); };
        book = holder->addComponent<ModelSwapAnimation>();
        for (int i = 0; i < 3; ++i)
            book->modelsToSwap.emplace_back(frame("Frame" + std::to_string(i)));
        book->fps = 8;
        book->frameChangeSoundEvent = "EVENT_Click";
    }
    ~FlipBookTest() override { ModelSwapAnimation::frameSoundPlayer = nullptr; }

    GameObject* frame(const std::string& name) {
        GameObject* f = GameObject::create(name, holder);
        auto* renderer = f->addComponent<engine::MeshRenderer>();
        // The frames get separate materials, so the alpha test can tell whether the value really
        // reached all of them.
        renderer->sharedMaterial = std::make_shared<engine::Material>();
        return f;
    }
    // The index of the one frame shown, -1 for none, -2 for more than one.
    int shown() const {
        // Once two active frames have been met the value stays -2, because a further one no longer
        // finds -1.
        int index = -1;
        for (size_t i = 0; i < book->modelsToSwap.size(); ++i)
            if (GameObject* f = book->modelsToSwap[i].get(); f && f->activeSelf())
                index = index == -1 ? int(i) : -2;
        return index;
    }
    // Runs to the given time since the start of the test's frames.
    void runTo(float seconds) {
        // The time is absolute, so successive calls carry on from where the last one ended and a
        // time already passed does nothing. The half frame rounds to the nearest engine frame:
        // 0.15 s is 9.6 frames and stops after 10.
        while (elapsed + kFrame / 2 < seconds) {
            engine.step(kFrame);
            elapsed += kFrame;
        }
    }

    engine::Engine engine;
    float elapsed = 0;
    std::vector<std::string> sounds;
    GameObject* holder = GameObject::create("FlipBook");
    ModelSwapAnimation* book = nullptr;
};

TEST_F(FlipBookTest, CreationHidesEveryFrame) {
    ModelSwapAnimation* fresh = GameObject::create("Other")->addComponent<ModelSwapAnimation>();
    EXPECT_FALSE(fresh->isAnimating());
    // The fixture fills modelsToSwap after adding the component, so its frames are still showing
    // until prepModels() hides them.
    book->prepModels();
    EXPECT_EQ(shown(), -1);
}

TEST_F(FlipBookTest, LoopingBookShowsEachFrameForOneFrameTimeAndSoundsEveryChange) {
    book->prepModels();
    book->startAnimation();
    EXPECT_EQ(shown(), 0);
    const int expected[] = {0, 1, 2, 0, 1, 2, 0};
    for (int i = 0; i < 7; ++i) {
        // Looks at the middle of a frame's showing time, 0.0625 s, 0.1875 s and so on, well away
        // from the moments of change.
        runTo(kFrameTime * (i + 0.5f));
        EXPECT_EQ(shown(), expected[i]) << "at " << elapsed;
    }
    // The first frame sounds as well when the book starts, so seven showings give seven sounds,
    // not six.
    EXPECT_EQ(sounds.size(), 7u);
    EXPECT_EQ(sounds.front(), "EVENT_Click");
}

TEST_F(FlipBookTest, NonLoopingBookHidesItsLastFrameOneFrameTimeLater) {
    book->loops = false;
    book->prepModels();
    book->startAnimation();
    // Two and a half frame times in, frames 0 and 1 have had their turn and frame 2 is up.
    runTo(kFrameTime * 2.5f);
    EXPECT_EQ(shown(), 2);
    runTo(kFrameTime * 3.5f);
    EXPECT_EQ(shown(), -1);
    EXPECT_TRUE(book->isAnimating()); // keeps ticking, shows nothing more
    runTo(kFrameTime * 6.5f);
    EXPECT_EQ(shown(), -1);
    // Three frames shown, three sounds: hiding the last frame makes none, nor do the ticks after
    // it.
    EXPECT_EQ(sounds.size(), 3u);
}

TEST_F(FlipBookTest, MoveToFramePastTheEnd) {
    struct Case {
        bool loops;
        int index;
        int wantShown;
        bool wantRunning;
    };
    // Out of range either way: looping books go back to the first frame, the others stop and
    // leave the current frame shown.
    const Case cases[] = {
        {true, 5, 0, true}, {false, 5, 1, false}, {true, -4, 0, true}, {false, -1, 1, false}};
    for (const Case& c : cases) {
        // Two of the cases stop the book, so it is prepared and started afresh for each.
        book->loops = c.loops;
        book->prepModels();
        book->startAnimation();
        // Moving to frame 1 first keeps the two outcomes apart: going back to the start shows 0,
        // staying put shows 1.
        book->moveToFrame(1);
        book->moveToFrame(c.index);
        EXPECT_EQ(shown(), c.wantShown) << c.index << (c.loops ? " looping" : "");
        EXPECT_EQ(book->isAnimating(), c.wantRunning) << c.index;
    }
}

TEST_F(FlipBookTest, SetFrameIgnoresIndicesOutsideTheFramesAndEmptyBooksDoNothing) {
    book->prepModels();
    book->setFrame(2);
    // Drops whatever was recorded up to here, so the check below concerns the refused indices
    // alone.
    sounds.clear();
    for (int index : {-1, 3, 100}) {
        book->setFrame(index);
        EXPECT_EQ(shown(), 2);
    }
    EXPECT_TRUE(sounds.empty());

    // With no frames left, stepping on, jumping, setting a frame and setting alpha must all return
    // without touching an entry, and there is no first material to give.
    book->clearFrames();
    book->moveToNextFrame();
    book->moveToFrame(0);
    book->setFrame(0);
    book->setAlphaOnAllFrames(0.5f);
    EXPECT_EQ(book->getFirstMaterial(), nullptr);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(FlipBookTest, EmptySoundKeyPlaysNothing) {
    book->frameChangeSoundEvent.clear();
    book->prepModels();
    book->startAnimation();
    // Long enough to pass the changes at 0.125 s and 0.25 s, so the silence is not for want of a
    // frame change.
    runTo(0.35f);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(FlipBookTest, StopKeepsTheFrameAndDeactivationEndsTheRoutine) {
    book->prepModels();
    book->startAnimation();
    // The change at 0.125 s has happened, so frame 1 is up when the book is stopped.
    runTo(0.15f);
    book->stopAnimation();
    // A book still running would have moved to frame 2 at 0.25 s and back to frame 0 at 0.375 s,
    // so finding frame 1 shows that it stopped.
    runTo(0.45f);
    EXPECT_EQ(shown(), 1);

    book->startAnimation();
    EXPECT_TRUE(book->isAnimating());
    holder->setActive(false);
    // Read without stepping the engine: deactivating the holder ends the routine there and then.
    EXPECT_FALSE(book->isAnimating());
}

TEST_F(FlipBookTest, StartFromInactiveActivatesAndStartsAtTheFirstFrame) {
    book->startAnimation();
    // Runs on to frame 1, so that index 0 below is a real return to the start and not a value left
    // over.
    runTo(0.15f);
    holder->setActive(false);
    book->startFromInactive();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(book->frameIndex, 0);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(book->isAnimating());
}

TEST_F(FlipBookTest, PlayOnCreateStartsWhenTheObjectFirstComesAlive) {
    GameObject* parked = GameObject::create("Parked");
    // The object is inactive before the component is added, so the frame list, the rate and
    // playOnCreate can all be set before it first comes alive.
    parked->setActive(false);
    auto* later = parked->addComponent<ModelSwapAnimation>();
    GameObject* only = GameObject::create("Only", parked);
    later->modelsToSwap.emplace_back(only);
    later->fps = 10;
    later->playOnCreate = true;
    parked->setActive(true);
    EXPECT_TRUE(later->isAnimating());
    EXPECT_TRUE(only->activeSelf());
}

TEST_F(FlipBookTest, NoUsableFrameRateHoldsTheFirstFrame) {
    // Zero would give an endless frame time, a negative rate a negative one, and NaN fails every
    // ordered comparison, so a plain "less than or equal to zero" test would let it through.
    for (float fps : {0.0f, -5.0f, NAN}) {
        // A new recorder for each rate, so a warning from an earlier one cannot pass for this one.
        enginetest::LogRecorder log;
        book->fps = fps;
        book->prepModels();
        book->frameIndex = 0;
        book->startAnimation();
        // Time keeps adding up over the three rates, so the target is relative. At the usual 8
        // fps, 0.3 s would have brought two changes.
        runTo(elapsed + 0.3f);
        EXPECT_EQ(shown(), 0) << fps;
        EXPECT_TRUE(log.contains(engine::LogType::Warning, "no usable frame rate")) << fps;
    }
}

TEST_F(FlipBookTest, AlphaAndMaterialGoToEveryFrameRebuildingTheRendererListFirst) {
    book->checkMaterialArray();
    ASSERT_EQ(book->renderersToSwap.size(), 3u);
    // Goes straight into the model list, leaving the renderer list at three entries; the next call
    // has to notice and rebuild it to four.
    book->modelsToSwap.emplace_back(frame("AddedByHand"));
    book->setAlphaOnAllFrames(0.25f);
    ASSERT_EQ(book->renderersToSwap.size(), 4u);
    for (const auto& r : book->renderersToSwap)
        EXPECT_FLOAT_EQ(r->sharedMaterial->getFloat("_AlphaLevel"), 0.25f);

    auto glow = std::make_shared<engine::Material>();
    // All four renderers now share one material, so a value set through any of them shows up in
    // glow.
    book->changeMaterialOnAllFrames(glow);
    for (const auto& r : book->renderersToSwap)
        EXPECT_EQ(r->sharedMaterial, glow);
    EXPECT_EQ(book->getFirstMaterial(), glow);

    // A frame without a renderer, or a renderer without a material, is passed over.
    book->modelsToSwap.emplace_back(GameObject::create("Bare", holder));
    // The book now has five models but four renderers, the first of them without a material. The
    // remaining ones still share glow, which is why the new alpha can be read there.
    book->renderersToSwap.front()->sharedMaterial = nullptr;
    book->setAlphaOnAllFrames(0.5f);
    EXPECT_EQ(book->renderersToSwap.size(), 4u);
    EXPECT_FLOAT_EQ(glow->getFloat("_AlphaLevel"), 0.5f);
}

TEST_F(FlipBookTest, DestroyFramesWhilePlayingRemovesThemAtTheEndOfTheFrame) {
    // Steps exactly one frame, so the engine is playing and destruction waits for the end of a
    // frame.
    runTo(0.01f);
    // destroyFrames() empties the book's list, so the handles are copied first to follow the
    // objects afterwards.
    std::vector<engine::Handle<GameObject>> frames = book->modelsToSwap;
    book->startAnimation();
    book->destroyFrames();
    EXPECT_TRUE(book->modelsToSwap.empty());
    EXPECT_TRUE(book->renderersToSwap.empty());
    EXPECT_FALSE(book->isAnimating());
    // Already out of the book but still alive; the next frame is what removes the objects.
    EXPECT_NE(frames.front().get(), nullptr);
    runTo(elapsed + kFrame);
    for (const auto& f : frames)
        EXPECT_EQ(f.get(), nullptr);
}

// Through the real sound controller: the frame change is heard.
class FlipBookSoundTest : public soundtest::SoundTest {};

TEST_F(FlipBookSoundTest, FrameChangePlaysItsSoundEvent) {
    boot();
    GameObject* holder = GameObject::create("FlipBook");
    auto* book = holder->addComponent<ModelSwapAnimation>();
    book->modelsToSwap.emplace_back(GameObject::create("Frame", holder));
    book->fps = 10;
    book->frameChangeSoundEvent = "coin";
    book->startAnimation();
    EXPECT_EQ(playingCount("coin"), 1);
}

class UVAnimatorTest : public ::testing::Test {
protected:
    UVAnimatorTest() { TDebug::SetLogLevel(TDebug::LogLevel::All); }
    // The size is set before the image exists, so a scroller added later finds the element with
    // its final measurements.
    engine::RawImage* rawImage(engine::Vector2 size) {
        GameObject* go = GameObject::create("Pattern");
        go->addComponent<engine::RectTransform>()->setSizeDelta(size);
        return go->addComponent<engine::RawImage>();
    }
    engine::Engine engine;
};

TEST_F(UVAnimatorTest, TilesKeepSquaresAndTheOffsetScrollsAndWraps) {
    engine::RawImage* image = rawImage({300, 100});
    auto* scroller = image->gameObject()->addComponent<RawImageUVAnimator>();
    scroller->xSpeed = -0.5f;
    scroller->ySpeed = 2.0f;
    engine.step(0.1f);
    // The height holds three tiles and the width follows the aspect: 300 / 100 * 3 = 9, so the
    // tiles stay square.
    EXPECT_FLOAT_EQ(image->uvRect.width, 9.0f);
    EXPECT_FLOAT_EQ(image->uvRect.height, 3.0f);
    // Speed times frame time: -0.5 * 0.1 = -0.05 across and 2 * 0.1 = 0.2 up.
    EXPECT_NEAR(image->uvRect.x, -0.05f, 1e-5f);
    EXPECT_NEAR(image->uvRect.y, 0.2f, 1e-5f);
    for (int i = 0; i < 5; ++i)
        engine.step(0.1f);
    EXPECT_NEAR(image->uvRect.y, 1.2f, 1e-5f); // shown, then wrapped for the next frame
    engine.step(0.1f);
    // The 1.2 shown before was wrapped to 0.2, and this frame adds another 0.2. The x offset has
    // not yet gone a full tile, so it simply reaches 7 * -0.05 = -0.35.
    EXPECT_NEAR(image->uvRect.y, 0.4f, 1e-5f);
    EXPECT_NEAR(image->uvRect.x, -0.35f, 1e-5f);
}

TEST_F(UVAnimatorTest, FlatElementOrMissingImageNeverProducesBadNumbers) {
    enginetest::LogRecorder log;
    // A height of 0 would make the aspect a division by zero; the width falls back to the plain
    // three tiles.
    engine::RawImage* flat = rawImage({300, 0});
    flat->gameObject()->addComponent<RawImageUVAnimator>();
    auto* lonely = GameObject::create("NoImage")->addComponent<RawImageUVAnimator>();
    engine.step(0.1f);
    // The second frame runs the scroller without an image once more, after the error has been
    // logged.
    engine.step(0.1f);
    EXPECT_TRUE(std::isfinite(flat->uvRect.width));
    EXPECT_FLOAT_EQ(flat->uvRect.width, 3.0f);
    EXPECT_EQ(lonely->theImage.get(), nullptr);
    EXPECT_TRUE(log.contains(engine::LogType::Error, "has no RawImage"));
}

class SpinningFillTest : public ::testing::Test {
protected:
    // Called from the member initialisers below, so it may use only members declared before the
    // images, here dial.
    engine::Image* image(const std::string& name) {
        auto* img = GameObject::create(name, dial)->addComponent<engine::Image>();
        img->type = engine::ImageType::Filled;
        return img;
    }
    SpinningFillTest() {
        TDebug::SetLogLevel(TDebug::LogLevel::All);
        // A good tap draws a random factor; the fixed seed makes the draws repeat from run to run.
        engine::Random::initState(3);
        spinner->leadImage = lead;
        spinner->leadImageBack = leadBack;
        spinner->lagImageBack = lagBack;
        spinner->lagImageFront = lagFront;
        spinner->countLabel = label;
    }

    engine::Engine engine;
    // The order of these declarations matters: the engine must exist before the dial, and the dial
    // before the spinner, the images and the label that are attached to it.
    GameObject* dial = GameObject::create("Dial");
    SpinningFilledImage* spinner = dial->addComponent<SpinningFilledImage>();
    engine::Image* lead = image("Lead");
    engine::Image* leadBack = image("LeadBack");
    engine::Image* lagBack = image("LagBack");
    engine::Image* lagFront = image("LagFront");
    engine::Text* label = GameObject::create("Count", dial)->addComponent<engine::Text>();
};

TEST_F(SpinningFillTest, TapsInsideTheGapCountAndNarrowItOutsideOnlyLog) {
    struct Case {
        float head;
        bool good;
    };
    // The gap starts 0.1 wide and its upper edge does not belong to it: a head at 0.05 is good,
    // one at exactly 0.1 is already bad.
    for (const Case& c : {Case{0.05f, true}, Case{0.1f, false}, Case{0.5f, false}}) {
        // A new spinner for each case starts with the default width, direction and count, so a
        // good tap does not affect the next case.
        SpinningFilledImage* s = dial->addComponent<SpinningFilledImage>();
        s->countLabel = label;
        label->setText("");
        enginetest::LogRecorder log;
        s->fillAmount = c.head;
        EXPECT_EQ(s->isGoodTap(), c.good);
        s->tryTap();
        EXPECT_TRUE(log.contains(engine::LogType::Info, "TRY!"));
        if (c.good) {
            EXPECT_EQ(s->count, 1);
            EXPECT_EQ(label->text(), "1");
            // A good tap turns the spin round, narrows the gap from 0.1 to 0.0975 and picks a new
            // factor within 0.13 of 1.
            EXPECT_FLOAT_EQ(s->direction, -1.0f);
            EXPECT_NEAR(s->width, 0.0975f, 1e-6f);
            EXPECT_GE(s->randomFactor, 0.87f);
            EXPECT_LE(s->randomFactor, 1.13f);
            EXPECT_TRUE(log.contains(engine::LogType::Info, "GOOD!"));
        } else {
            EXPECT_EQ(s->count, 0);
            EXPECT_EQ(label->text(), "");
            EXPECT_FLOAT_EQ(s->direction, 1.0f);
            EXPECT_FLOAT_EQ(s->width, 0.1f);
            EXPECT_TRUE(log.contains(engine::LogType::Error, "BAD!"));
        }
    }
}

TEST_F(SpinningFillTest, ArcRunsRoundTheDialAndSwapsImagesWhenItStraddlesTheTop) {
    spinner->rotationsPerSecond = 0.5f;
    // The head moves 0.5 * 0.1 = 0.05. The tail lies one width of 0.1 behind it, at -0.05, which
    // wraps to 0.95.
    engine.step(0.1f); // head 0.05, tail wraps to 0.95: the arc straddles the top
    EXPECT_NEAR(spinner->fillAmount, 0.05f, 1e-5f);
    EXPECT_NEAR(lead->fillAmount(), 0.05f, 1e-5f);
    EXPECT_NEAR(lagBack->fillAmount(), 0.95f, 1e-5f);
    // The front lag image receives its fill even while it is switched off, so both lag images
    // agree whichever one is showing.
    EXPECT_NEAR(lagFront->fillAmount(), 0.95f, 1e-5f);
    EXPECT_FALSE(lagFront->enabled());
    EXPECT_TRUE(lagBack->enabled());
    EXPECT_TRUE(leadBack->enabled());

    // Another 0.5 * 0.4 = 0.2 brings the whole arc past the top, so the front lag image takes over
    // from the two back ones.
    engine.step(0.4f); // head 0.25, tail 0.15
    EXPECT_NEAR(spinner->fillAmount, 0.25f, 1e-5f);
    EXPECT_NEAR(lagFront->fillAmount(), 0.15f, 1e-5f);
    EXPECT_TRUE(lagFront->enabled());
    EXPECT_FALSE(lagBack->enabled());
    EXPECT_FALSE(leadBack->enabled());

    spinner->direction = -1;
    // 0.25 - 0.5 * 0.7 = -0.1, which wraps to 0.9.
    engine.step(0.7f); // backwards past the top
    EXPECT_NEAR(spinner->fillAmount, 0.9f, 1e-5f);

    // Exactly on the top reads as a full turn, never as 0.
    spinner->fillAmount = 0.5f;
    spinner->direction = 1;
    engine.step(1.0f);
    EXPECT_FLOAT_EQ(spinner->fillAmount, 1.0f);
}

TEST_F(SpinningFillTest, ALongFrameStillLeavesTheHeadOnTheDial) {
    spinner->fillAmount = 0.5f;
    // The expected values fit one turn per second: 0.5 + 2.75 = 3.25 turns, which leaves 0.25.
    // Taking off a single turn would leave the head at 2.25, off the dial.
    engine.step(2.75f);
    EXPECT_GT(spinner->fillAmount, 0.0f);
    EXPECT_LE(spinner->fillAmount, 1.0f);
    EXPECT_NEAR(spinner->fillAmount, 0.25f, 1e-4f);
    spinner->direction = -1;
    // Backwards, 0.25 - 3.5 = -3.25, so several turns have to be added before the head lands on
    // 0.75.
    engine.step(3.5f);
    EXPECT_NEAR(spinner->fillAmount, 0.75f, 1e-4f);
}

} // namespace
