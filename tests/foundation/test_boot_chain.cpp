/*
 * Checks the order and the frame of each event while a game boots. Recording steps write their
 * calls into a journal, each stamped with the frame number, and the tests compare it with an exact
 * list. A chain runs in two passes: bootstrap on each step in turn, then bootstrapDidComplete on
 * the first step and on those that asked for it. The notification and the game start follow one
 * frame later. The last test covers the stage before that, where listed scenes must load before
 * the boot begins.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/boot/BootChainController.h"
#include "foundation/boot/BootController.h"
#include "foundation/boot/BootSceneLoader.h"
#include "foundation/bus/FoundationMessages.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/timing/AnimationHelper.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Journal {
    std::vector<std::string> entries;
    // Appends the frame, so an entry made in frame 12 reads "a.bootstrap@12" and a call in the
    // wrong frame fails the comparison.
    void add(const std::string& e) { entries.push_back(e + "@" + std::to_string(Time::frameCount())); }
};

// A boot step that records its calls and completes after a number of frames.
class Step : public BootableComponent {
public:
    // Has to be set before the chain starts, since both passes write to it without a null check.
    Journal* journal = nullptr;
    std::string tag;
    int delayFrames = 0;
    bool flagInBootstrap = false;
    bool completeTwice = false;

    void bootstrap(Completion completion) override {
        journal->add(tag + ".bootstrap");
        // Set before completing, because the completion may run the rest of the chain, second pass
        // included, before it returns.
        if (flagInBootstrap) needsCompletion = true;
        finish(std::move(completion));
    }
    // Ignores delayFrames and completes at once, so a slow step delays only the first pass.
    void bootstrapDidComplete(Completion completion) override {
        journal->add(tag + ".didComplete");
        completion();
    }

private:
    void finish(Completion completion) {
        // Zero completes inside the bootstrap call, which lets a whole chain finish within
        // startBootChain.
        if (delayFrames == 0) {
            completion();
            if (completeTwice) completion();
            return;
        }
        AnimationHelper::playAfterFrames(this, delayFrames, completion);
    }
};

class BootChainTest : public ::testing::Test {
protected:
    Engine engine;
    Journal journal;
    BootController* controller = nullptr;
    int observerToken = 0;

    // The observer and the listener go in before any test starts the chain, and both write into
    // the same journal, so their relative order is recorded too.
    void SetUp() override {
        GameObject::create("helper")->addComponent<AnimationHelper>();
        controller = GameObject::create("boot")->addComponent<BootController>();
        controller->gameStartEvent.addListener([this] { journal.add("gameStart"); });
        auto* listener = GameObject::create("listener");
        NotificationServer::instance().addObserver(listener, kBootstrapDidCompleteNotification,
                                                   [this] { journal.add("notification"); });
        engine.step(1 / 60.f); // the bus delivers only while the engine plays
    }
    // Steps join the chain in call order. The returned pointer lets a test change the step's
    // settings before it starts the chain.
    Step* addStep(const std::string& tag) {
        auto* s = GameObject::create(tag)->addComponent<Step>();
        s->journal = &journal;
        s->tag = tag;
        controller->bootChain.push_back(s);
        return s;
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.step(1 / 60.f);
    }
    // Builds the same text as Journal::add, but for a chosen frame.
    std::string at(const std::string& what, uint64_t frame) { return what + "@" + std::to_string(frame); }
};

TEST_F(BootChainTest, ImmediateStepsRunBothPassesInOneFrameAndTheGameStartsOneFrameLater) {
    addStep("a");
    addStep("b")->needsCompletion = true;
    addStep("c");
    controller->startBootChain();
    const uint64_t f = Time::frameCount();
    // Step a gets the second call as the first step and b because of its flag; c has neither and
    // gets none.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{at("a.bootstrap", f), at("b.bootstrap", f), at("c.bootstrap", f),
                                        at("a.didComplete", f), at("b.didComplete", f)}));
    journal.entries.clear();
    step();
    // The notification goes out before the game start event, both in the same frame.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{at("notification", f + 1), at("gameStart", f + 1)}));
}

TEST_F(BootChainTest, SecondPassReachesTheFirstStepAndFlaggedStepsOnly) {
    struct Case {
        std::vector<bool> flags;
        std::vector<std::string> completed;
    };
    // With no flags only s0 is completed. With a flag on s2 the second pass skips s1, and a flag
    // on s0 does not make it run twice.
    for (const Case& c : {Case{{false, false, true}, {"s0", "s2"}}, Case{{false, false, false}, {"s0"}},
                          Case{{true, true, false}, {"s0", "s1"}}}) {
        BootChainController chain;
        std::vector<Handle<BootableComponent>> steps;
        for (size_t i = 0; i < c.flags.size(); ++i) {
            auto* s = GameObject::create("s")->addComponent<Step>();
            s->journal = &journal;
            s->tag = "s" + std::to_string(i);
            s->needsCompletion = c.flags[i];
            steps.push_back(s);
        }
        journal.entries.clear();
        bool done = false;
        chain.startBootChain(steps, [&] { done = true; });
        std::vector<std::string> completed;
        // The first two characters of an entry are the tag, "s0" to "s2"; bootstrap entries are
        // left out.
        for (auto& e : journal.entries)
            if (e.find(".didComplete") != std::string::npos) completed.push_back(e.substr(0, 2));
        EXPECT_EQ(completed, c.completed);
        // No frame is stepped here: with immediate steps the chain reports its end before
        // startBootChain returns.
        EXPECT_TRUE(done);
    }
}

TEST_F(BootChainTest, AStepMayAskForTheSecondCallDuringItsBootstrap) {
    addStep("a");
    addStep("b")->flagInBootstrap = true;
    controller->startBootChain();
    // The flag was still false when the chain started, so it has to be read after b's bootstrap,
    // not collected beforehand.
    EXPECT_NE(
        std::find(journal.entries.begin(), journal.entries.end(), at("b.didComplete", Time::frameCount())),
        journal.entries.end());
}

TEST_F(BootChainTest, ASlowStepHoldsBackEveryLaterStep) {
    addStep("a")->delayFrames = 2;
    addStep("b");
    controller->startBootChain();
    const uint64_t f = Time::frameCount();
    step(2);
    // Step b waits for a's completion two frames later. The second pass follows in that same
    // frame, and the game start one frame after it.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{at("a.bootstrap", f), at("b.bootstrap", f + 2),
                                                         at("a.didComplete", f + 2)}));
    step();
    EXPECT_EQ(journal.entries.back(), at("gameStart", f + 3));
}

TEST_F(BootChainTest, ACompletionCalledTwiceAdvancesOnce) {
    addStep("a")->completeTwice = true;
    addStep("b");
    addStep("c");
    controller->startBootChain();
    int bootstraps = 0;
    // Each match adds one. A second advance from the repeated completion would start a later step
    // again or skip one, and the count would no longer be three.
    for (auto& e : journal.entries)
        bootstraps += e.find(".bootstrap") != std::string::npos;
    EXPECT_EQ(bootstraps, 3);
}

TEST_F(BootChainTest, AnEmptyChainGoesStraightToTheGameStart) {
    controller->startBootChain();
    // Even with no steps nothing is announced in the starting frame; the two entries after the
    // step are the notification and the game start.
    EXPECT_TRUE(journal.entries.empty());
    step();
    EXPECT_EQ(journal.entries.size(), 2u);
}

TEST(BootSceneLoaderTest, TheBootWaitsForTheLastListedScene) {
    // The slow scene finishes after the fast one, though it was asked for first.
    for (int slowFrames : {3, 1}) {
        // A new engine for each round, so scenes and objects of the first round cannot affect the
        // second.
        Engine engine;
        int bootLoads = 0;
        engine.scenes().registerScene("first", [](Scene&) {
            GameObject::create("loader")->addComponent<BootSceneLoader>()->scenesToBoot = {"slow", "fast"};
        });
        engine.scenes().registerScene(
            "slow", [](Scene&) { GameObject::create("helper")->addComponent<AnimationHelper>(); },
            slowFrames);
        engine.scenes().registerScene(
            "fast",
            [&bootLoads](Scene&) {
                struct Counter : BootController {};
                // Attached while the scene is being built, so the event cannot fire before the
                // counter listens.
                GameObject::create("boot")->addComponent<BootController>()->preBootEvent.addListener(
                    [&bootLoads] { ++bootLoads; });
            },
            2);
        engine.scenes().loadScene("first");
        // The number of steps until both scenes are ready: max(3, 2) is 3 and max(1, 2) is 2. Up
        // to the step before that, no boot may have started.
        const int last = std::max(slowFrames, 2);
        for (int i = 1; i < last; ++i) {
            engine.step(1 / 60.f);
            EXPECT_EQ(bootLoads, 0) << "frame " << i;
        }
        engine.step(1 / 60.f);
        EXPECT_EQ(bootLoads, 1);
        // One more step shows that the boot event is not raised again.
        engine.step(1 / 60.f);
        EXPECT_EQ(bootLoads, 1);
    }
}

} // namespace
