// The autotest bot's controller, tasks, boot step and frame capture on a bare engine.

#include "devtools/autotest/AutotestAvatarCustomisation.h"
#include "devtools/autotest/AutotestController.h"
#include "devtools/autotest/AutotestControllerBooter.h"
#include "devtools/autotest/AutotestGifCapture.h"
#include "devtools/autotest/AutotestStabOMatic.h"
#include "devtools/autotest/AutotestTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/render/FrameGrab.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventHandlers.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/desktop/render/SdlImageCodec.h"
#include "foundation/timing/AnimationHelper.h"
#include "tests/engine/TempDir.h"
#include "tests/foundation/FoundationFixture.h"
#include "ui/config/UiTuningKeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Counts its refills; queues one named action per refill.
class CountingTask : public AutotestTask {
public:
    // Counts calls to queueTasks, not actions run; the two differ as long as an action still waits
    // in the queue.
    int refills = 0;
    std::vector<std::string>* record = nullptr;
    void queueTasks() override {
        ++refills;
        // The name is recorded when the action runs, not when it is queued, so the record shows
        // the order of execution. Without a record the action still takes its place in the queue
        // and does nothing.
        AutotestController::instance()->queueTask([this] {
            if (record) record->push_back(gameObject()->name());
        });
    }
};

// Builds a controller with its finger objects, a temporary documents folder and a small screen for
// each test. The bot starts without its boot call: tests that need it alive call switchOn, the
// others drive its methods directly.
class AutotestTest : public foundationtest::FoundationTest {
protected:
    AutotestTest() {
        auto* helper = engine::GameObject::create("AnimationHelper")->addComponent<AnimationHelper>();
        // The curves the game's scene gives it.
        helper->linear = engine::AnimationCurve::linear(0, 0, 1, 1);
        helper->easeInEaseOut = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
        engine::GameObject* object = engine::GameObject::create("AutotestController");
        finger = engine::GameObject::create("Finger", object);
        up = engine::GameObject::create("Up", finger);
        down = engine::GameObject::create("Down", finger);
        bot = object->addComponent<AutotestController>();
        bot->fingerMover = finger;
        bot->fingerUp = up;
        bot->fingerDown = down;
        engine::Paths::setDocumentsDir(documents.path());
        engine::desktop::SdlImageCodec::installIfMissing();
        engine::Screen::setSize(108, 192);
    }
    // This body also runs after a derived fixture's own destructor and members are gone. A grabber
    // that captured the derived object must therefore be uninstalled here, or a later test could
    // call into a dead fixture. The documents path is cleared while the temporary folder still
    // exists.
    ~AutotestTest() override {
        engine::Paths::setDocumentsDir("");
        engine::FrameGrab::uninstall();
    }

    // Stores the setting before the boot call, because the boot call is what reads it. A second
    // call with another value boots the bot again under the new setting. The zero delay lets the
    // first frame already end the countdown.
    void switchOn(bool autoTestingMode = true) {
        EnvironmentController::addEnvironmentValueForKey(autoTestingMode ? "yes" : "no", kAutoTestingModeKey);
        bot->startupDelay = 0;
        bot->bootstrapDidComplete();
    }
    // Every task made here writes to the one shared list, so the order between tasks can be
    // compared. The engine object owns the component; the returned pointer is only for looking at
    // it.
    CountingTask* task(const char* name, int priority) {
        auto* t = engine::GameObject::create(name)->addComponent<CountingTask>();
        t->priority = priority;
        t->record = &ran;
        return t;
    }
    // Press and release go into separate frames, so the two are never merged into one. A call
    // therefore costs two frames of countdown.
    void releaseKey(engine::KeyCode key) {
        engine::Input::queueKey(key, true);
        step();
        engine::Input::queueKey(key, false);
        step();
    }

    enginetest::TempDir documents;
    AutotestController* bot = nullptr;
    engine::GameObject *finger = nullptr, *up = nullptr, *down = nullptr;
    std::vector<std::string> ran;
};

} // namespace

TEST_F(AutotestTest, TheBotIsOnlyAliveWhenTheSettingSaysSo) {
    switchOn(false);
    EXPECT_FALSE(bot->autotesterActive);
    EXPECT_FALSE(bot->canActivate);
    // A bot that the setting keeps off still counts as booted.
    EXPECT_TRUE(bot->didBoot);
    switchOn(true);
    EXPECT_TRUE(bot->autotesterActive);
    EXPECT_TRUE(bot->canActivate);
    EXPECT_TRUE(logged(engine::LogType::Info, "[AUTOPLAYER] I'M ALIVE!! (autoplayer is active)"));
}

TEST_F(AutotestTest, TheHighestPriorityWinsTheFirstListedOnATieAndTheDefaultTaskComesAfter) {
    CountingTask* first = task("First", 3);
    CountingTask* tied = task("Tied", 3);
    CountingTask* never = task("Never", -1);
    CountingTask* fallback = task("Fallback", 99);
    // Its priority of 99 beats the 3 of First, so First being refilled shows that the default task
    // is left out of the comparison.
    bot->defaulTask = fallback;
    bot->fillWorkQueue();
    bot->fillWorkQueue();
    EXPECT_EQ(first->refills, 2);
    EXPECT_EQ(tied->refills, 0);
    EXPECT_EQ(never->refills, 0);
    EXPECT_EQ(fallback->refills, 2) << "queued on every refill, never picked as the best";
    // Empties the queue without any frames passing; a false return means nothing was left to run.
    // Two refills with two tasks each leave four actions, which come out in the order they were
    // queued.
    while (bot->runNextAction()) {
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"First", "Fallback", "First", "Fallback"}));
}

TEST_F(AutotestTest, OneActionAFrameAtMostAndAHalfSecondPauseWhenNothingSetsOne) {
    task("Only", 1);
    switchOn();
    step(); // the countdown runs out with an empty queue: the refill comes in the same frame
    EXPECT_EQ(ran.size(), 0u);
    EXPECT_EQ(bot->queuedActions(), 1u);
    EXPECT_FLOAT_EQ(bot->actionCountdown, 0.5f) << "nothing set a pause";
    // At about 60 frames a second the 0.5 s pause lasts 30 frames, and the action runs in the
    // frame that takes the countdown past zero. The tolerance of one absorbs float rounding.
    int frames = 0;
    while (ran.empty() && frames < 100) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames, 31, 1) << "half a second later";
    EXPECT_EQ(ran.size(), 1u) << "one action, then the next refill";
    EXPECT_EQ(bot->queuedActions(), 1u);
    // Two actions are waiting now, the refill's and the extra one. Ten seconds overdue would cover
    // many half-second pauses, yet the list may grow by just one.
    bot->actionCountdown = -10; // a frame far longer than the pause still runs one action
    bot->queueTask([this] { ran.push_back("extra"); });
    step();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(AutotestTest, TheBackQuoteKeySwitchesTheBotOnlyWhenTheSettingAllowedIt) {
    switchOn(false);
    releaseKey(engine::KeyCode::BackQuote);
    EXPECT_FALSE(bot->autotesterActive) << "no switching without autoTestingMode at boot";

    switchOn(true);
    // Moved away from the origin so that the later check for x = 0 proves that switching on resets
    // the position.
    finger->transform()->setLocalPosition({40, 50, 0});
    releaseKey(engine::KeyCode::BackQuote);
    EXPECT_FALSE(bot->autotesterActive);
    EXPECT_FALSE(finger->activeSelf());
    EXPECT_TRUE(logged(engine::LogType::Info, "[AUTOTEST] deactivate from keyboard"));
    releaseKey(engine::KeyCode::BackQuote);
    EXPECT_TRUE(bot->autotesterActive);
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_TRUE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());
    EXPECT_EQ(finger->transform()->localPosition().x, 0);
    EXPECT_TRUE(logged(engine::LogType::Info, "[AUTOTEST] activate from keyboard"));
}

TEST_F(AutotestTest, APressGlidesDownClicksAndLiftsAndAMissingButtonOnlyPauses) {
    auto* object = engine::GameObject::create("PlayButton");
    object->addComponent<engine::RectTransform>();
    auto* button = object->addComponent<engine::Button>();
    int clicks = 0;
    button->onClick().addListener([&] { ++clicks; });
    auto* pressing = task("Presser", 1);
    EXPECT_EQ(bot->getButton("playbutton"), button) << "names compare without letter case";

    // The pause is set at once and spans the whole press, so no other action can begin while the
    // finger is still down. The frame counts below land just past each stage: 10 frames are about
    // 0.17 s, 16 about 0.27 s and 22 about 0.37 s.
    pressing->pressButtonWithName("PLAYBUTTON");
    EXPECT_FLOAT_EQ(bot->actionCountdown, 0.35f);
    step(10); // 0.15 s: pressed
    EXPECT_TRUE(down->activeSelf());
    EXPECT_EQ(clicks, 0);
    step(6); // 0.25 s: clicked
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(logged(engine::LogType::Info, "[AUTOPLAYER] click button: PlayButton"));
    step(6); // 0.35 s: lifted
    EXPECT_TRUE(up->activeSelf());

    // Cleared so that the 0.35 seen next can only come from the second call, not from the press
    // before it.
    bot->actionCountdown = 0;
    pressing->pressButtonWithName("NoSuchButton");
    EXPECT_FLOAT_EQ(bot->actionCountdown, 0.35f);
    EXPECT_TRUE(logged(engine::LogType::Info, "[AUTOTEST] CANNOT FIND BUTTON: NoSuchButton"));
}

TEST_F(AutotestTest, TheBootStepHaltsWithoutTheControllerOrTheCapture) {
    auto* booter = engine::GameObject::create("Booter")->addComponent<AutotestControllerBooter>();
    bool completed = false;
    // The boot step reports success only by calling back. A callback that never comes is what
    // halts the boot, so the flag is all there is to check.
    booter->bootstrap([&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_TRUE(loggedError("[AutotestControllerBooter] Cannot find AutotestGifCapture to boot it."));

    bot->gameObject()->addComponent<AutotestGifCapture>();
    booter->bootstrap([&] { completed = true; });
    EXPECT_TRUE(completed);
    // The object carries both the controller and the capture, so both are gone after this. The
    // message expected below names the controller, which shows that its absence is reported even
    // when the capture is missing too.
    engine::destroyImmediate(bot->gameObject());
    completed = false;
    booter->bootstrap([&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_TRUE(loggedError("[AutotestControllerBooter] Cannot find AutotestController to boot it."));
}

// Letter case counts here, unlike in the lookup of buttons: a name in other case gets the same
// 0.01 as no name at all.
TEST(AutotestStabOMaticSkill, OnlyTheExactAppNamesGiveTheBetterSkills) {
    EXPECT_FLOAT_EQ(AutotestStabOMatic::skillForAppName("SNORVY1"), 0.1f);
    EXPECT_FLOAT_EQ(AutotestStabOMatic::skillForAppName("SNORVY2"), 0.05f);
    EXPECT_FLOAT_EQ(AutotestStabOMatic::skillForAppName("snorvy1"), 0.01f);
    EXPECT_FLOAT_EQ(AutotestStabOMatic::skillForAppName("Snorvy2"), 0.01f);
    EXPECT_FLOAT_EQ(AutotestStabOMatic::skillForAppName(std::nullopt), 0.01f);
}

// ---------------------------------------------------------------------------------------------
// What the tasks decide

namespace {

// Solves v = t ^ (t >> shift) for t. The top shift bits of t equal those of v, and each round
// makes the next shift bits right. With a shift of 8 the start has 8 correct bits, then 16, 24 and
// 32 after three rounds; further rounds change nothing.
uint32_t invertRightShiftXor(uint32_t v, int shift) {
    uint32_t t = v;
    for (int i = 0; i < 32 / shift + 1; ++i)
        t = v ^ (t >> shift);
    return t;
}
// The mirror image: the low bits are right first and correctness grows upwards. With a shift of 11
// the start has 11 correct bits, then 22, and all 32 after two of the three rounds.
uint32_t invertLeftShiftXor(uint32_t v, int shift) {
    uint32_t t = v;
    for (int i = 0; i < 32 / shift + 1; ++i)
        t = v ^ (t << shift);
    return t;
}
// The word of the state that makes a draw give `output` after `previous`.
uint32_t wordFor(uint32_t output, uint32_t previous) {
    // A xorshift draw mixes the oldest word x into t = x ^ (x << 11) and returns previous ^
    // (previous >> 19) ^ t ^ (t >> 8). Removing the previous part and then undoing the shift by 8
    // and the shift by 11, in that order, gives back x.
    return invertLeftShiftXor(invertRightShiftXor(output ^ previous ^ (previous >> 19), 8), 11);
}

// Sets the shared generator so that its next draws give these raw outputs (four at most).
void nextDraws(const std::vector<uint32_t>& o) {
    // A failed ASSERT leaves only this helper; the calling test carries on with whatever state is
    // set.
    ASSERT_LE(o.size(), 4u);
    const size_t m = o.size();
    // The last word plays two parts: it is the previous output for the first draw and the word
    // consumed by the fourth. It must be known before the first word can be solved. With fewer
    // than four draws wanted, any fixed value serves.
    const uint32_t w = m == 4 ? wordFor(o[3], o[2]) : 0x9e3779b9u;
    const engine::Random::State state{m >= 1 ? wordFor(o[0], w) : 1u, m >= 2 ? wordFor(o[1], o[0]) : 2u,
                                      m >= 3 ? wordFor(o[2], o[1]) : 3u, w};
    engine::Random::setState(state);
    for (uint32_t wanted : o)
        ASSERT_EQ(engine::Random::nextUInt(), wanted) << "the draws could not be arranged";
    // The check above used up the arranged draws, so the state is put back for the code under
    // test.
    engine::Random::setState(state);
}
// A raw output whose value() is the step `step` of the unit's 2^23 - 1 steps.
uint32_t unitStep(uint32_t step) {
    // A step takes 23 bits, so the shift by 9 fills the 32-bit output from the top and cannot
    // overflow for steps up to 2^23 - 1.
    return step << 9;
}
uint32_t unitBits(float u) {
    // Rounds to the nearest step: 0.1 * 8388607 is 838860.7, which becomes step 838861. The drawn
    // value is therefore close to u but not always equal to it.
    return unitStep(static_cast<uint32_t>(std::lround(u * 8388607.0)));
}
// A raw output whose range(0, n) is k.
uint32_t pickBits(int k, int n) {
    // Rounds k * 2^32 / n up, the smallest output o for which o * n / 2^32 rounds down to k. For k
    // = 3 and n = 5 that is 2576980378, and five times that is just above 3 * 2^32. k must be
    // below n, or the result no longer fits 32 bits; the 64-bit casts keep the shift from
    // overflowing.
    return static_cast<uint32_t>(((static_cast<uint64_t>(k) << 32) + static_cast<uint64_t>(n) - 1) /
                                 static_cast<uint64_t>(n));
}

// What a drag hands the object it is made on.
class DragRecorder : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    // One position is stored for each call, so the sizes also tell how often each phase of the
    // drag was reported.
    std::vector<engine::Vector2> begun, dragged, ended;
    void onBeginDrag(engine::PointerEventData& e) override { begun.push_back(e.position); }
    void onDrag(engine::PointerEventData& e) override { dragged.push_back(e.position); }
    void onEndDrag(engine::PointerEventData& e) override { ended.push_back(e.position); }
};

} // namespace

TEST_F(AutotestTest, EachLevelPlansOneMissExceptASkillShareOfThem) {
    auto* stab = engine::GameObject::create("Hud")->addComponent<AutotestStabOMatic>();
    // The float that the arranged draw will produce, not plain 0.1f. Rounding to a step could put
    // the two slightly apart, and the case of equality would then test nothing.
    const float skill = engine::Random::toUnitFloat(unitBits(0.1f));
    // u is the raw output of the first draw, k the value wanted from the second, and planned the
    // expected targetToFailOn, where -1 stands for no miss.
    struct Case {
        const char* what;
        uint32_t u;
        std::optional<int> level;
        int k;
        int planned;
    };
    const Case cases[] = {
        {"a draw equal to the skill plays without a miss", unitBits(0.1f), 5, 3, -1},
        {"one step above it misses at the drawn damage", unitBits(0.1f) + unitStep(1), 5, 3, 3},
        {"the highest damage the hit points leave", unitBits(0.9f), 5, 4, 4},
        {"a one-hit enemy can only be missed at once", unitBits(1), 1, 0, 0},
        {"no level given: no miss", unitBits(0.9f), std::nullopt, 0, -1},
        {"a level of no hit points: no miss", unitBits(0.9f), 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stab->skillLevel = skill;
        // The first draw is compared with the skill, the second picks a damage from 0 to level -
        // 1: level 5 with k = 3 plans a miss at 3. The lower bound of 1 keeps pickBits from
        // dividing by zero when the level is 0 or absent.
        nextDraws({c.u, pickBits(c.k, std::max(1, c.level.value_or(1)))});
        // An empty any is how a missing level arrives, which is not the same as a level of 0,
        // although both lead to no miss.
        stab->levelTransitionEnd(c.level ? std::any(*c.level) : std::any());
        EXPECT_EQ(stab->targetToFailOn, c.planned);
    }
}

TEST(AutotestStabOMaticTargets, ThePlannedDamageGoesUntappedOutsideTheTutorial) {
    using Answer = AutotestStabOMatic::TargetAnswer;
    struct Case {
        const char* what;
        bool canAttack;
        int damage, target;
        bool tutorial;
        Answer answer;
    };
    // The target is matched by equality alone. Damage 6 against a target of 5 is tapped, so a hit
    // that jumps over the planned value cancels the miss, and -1 matches no damage.
    const Case cases[] = {
        {"no attack prompt", false, 2, 5, false, Answer::ignore},
        {"not the planned damage", true, 2, 5, false, Answer::tapNow},
        {"no miss planned", true, 0, -1, false, Answer::tapNow},
        {"the planned damage", true, 5, 5, false, Answer::letItPass},
        {"the planned damage in the tutorial", true, 5, 5, true, Answer::tapAfterAWhile},
        {"a strong hit stepped over it", true, 6, 5, false, Answer::tapNow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutotestStabOMatic::answerTarget(c.canAttack, c.damage, c.target, c.tutorial), c.answer)
            << c.what;
}

TEST(AutotestStabOMaticSteps, PotionsNowAndThenOtherwiseAFingerMoveAndATapInTurn) {
    using Step = AutotestStabOMatic::FightStep;
    using View = AutotestStabOMatic::FightView;
    struct Case {
        const char* what;
        // Filled by position: in the tutorial, its card showing, potions on screen, a prompt to
        // tap. All four are bools, so a change of their order would still compile and silently
        // alter every case.
        View view;
        bool flipflop;
        std::vector<uint32_t> draws;
        Step step;
        const char* potion;
        bool flipflopAfter;
    };
    const View potions{false, false, true, true};
    // The first draw decides whether a potion is drunk, the second which of the four: 0 strength,
    // 1 shield, 2 lightning, 3 ice. Otherwise the flipflop chooses, false for a finger move and
    // true for a tap, and is turned over even if there is nothing to tap. A potion or the tutorial
    // card leaves it as it was.
    const Case cases[] = {
        {"the tutorial's card first", {true, true, true, true}, false, {}, Step::pressTutorial, "", false},
        {"a tutorial without its card",
         {true, false, true, true},
         false,
         {unitBits(0), pickBits(0, 4)},
         Step::drinkPotion,
         "SpecialStrengthButton",
         false},
        {"a draw below 0.2",
         potions,
         true,
         {unitBits(0.2f) - unitStep(1), pickBits(1, 4)},
         Step::drinkPotion,
         "SpecialShieldButton",
         true},
        {"lightning",
         potions,
         false,
         {unitBits(0.1f), pickBits(2, 4)},
         Step::drinkPotion,
         "SpecialLightningButton",
         false},
        {"ice",
         potions,
         false,
         {unitBits(0.1f), pickBits(3, 4)},
         Step::drinkPotion,
         "SpecialIceButton",
         false},
        {"a draw of 0.2: a finger move",
         potions,
         false,
         {unitBits(0.2f) + unitStep(1)},
         Step::moveFinger,
         "",
         true},
        {"then a tap to start", potions, true, {unitBits(0.5f)}, Step::tapToStart, "", false},
        {"no prompt to tap: the turn passes",
         {false, false, false, false},
         true,
         {},
         Step::nothing,
         "",
         false},
        {"no potions on screen: no draw", {false, false, false, true}, false, {}, Step::moveFinger, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nextDraws(c.draws);
        // Read after nextDraws has put the state back, so any draw made by nextStep shows as a
        // difference.
        const engine::Random::State before = engine::Random::state();
        // A copy, because nextStep changes it in place and the table is const.
        bool flipflop = c.flipflop;
        std::string potion;
        EXPECT_EQ(AutotestStabOMatic::nextStep(c.view, flipflop, potion), c.step);
        EXPECT_EQ(potion, c.potion);
        EXPECT_EQ(flipflop, c.flipflopAfter);
        if (c.draws.empty()) {
            EXPECT_EQ(engine::Random::state(), before) << "no draw made";
        }
    }
}

TEST_F(AutotestTest, AScrollMoveGlidesToTheViewAndSwipesItSideways) {
    auto* wardrobe = engine::GameObject::create("Wardrobe")->addComponent<AutotestAvatarCustomisation>();
    engine::GameObject* view = engine::GameObject::create("BodyScrollView");
    view->addComponent<engine::RectTransform>();
    view->addComponent<engine::ScrollRect>();
    auto* recorder = view->addComponent<DragRecorder>();
    view->transform()->setPosition({300, 400, 0});
    // The lowest and the highest draw give the two ends of the swipe, 500 to the left and 500 to
    // the right.
    for (const auto& [u, swipe] : {std::pair{0.0f, -500.0f}, std::pair{1.0f, 500.0f}}) {
        SCOPED_TRACE(swipe);
        // One recorder serves both swipes, and the counts below hold for a single one.
        recorder->begun.clear();
        recorder->dragged.clear();
        recorder->ended.clear();
        nextDraws({unitBits(u)});
        wardrobe->moveScrollView("bodySCROLLview");
        EXPECT_FLOAT_EQ(bot->actionCountdown, 0.75f);
        // 11 frames are about 0.18 s, long enough for the finger to arrive and still short of the
        // 0.2 s at which the swipe begins. The 30 frames after that reach about 0.68 s, inside the
        // 0.75 s pause.
        step(11); // the glide
        EXPECT_NEAR(finger->transform()->position().x, 300, 0.5f);
        EXPECT_NEAR(finger->transform()->position().y, 400, 0.5f);
        EXPECT_TRUE(recorder->begun.empty()) << "the swipe starts 0.2 s in";
        step(30);
        ASSERT_EQ(recorder->begun.size(), 1u);
        EXPECT_EQ(recorder->begun[0], (engine::Vector2{300, 400}));
        EXPECT_GT(recorder->dragged.size(), 5u);
        ASSERT_EQ(recorder->ended.size(), 1u);
        EXPECT_EQ(recorder->ended[0], (engine::Vector2{300 + swipe, 400})) << "sideways only";
        EXPECT_TRUE(up->activeSelf()) << "the finger is lifted";
    }
    wardrobe->moveScrollView("NoSuchScrollView");
    EXPECT_TRUE(loggedError("[AutotestAvatarCustomisation] CANNOT FIND SCROLLRECT: NoSuchScrollView"));
}

TEST_F(AutotestTest, ARandomPickNeverPressesAnExcludedButton) {
    std::map<std::string, int> clicks;
    for (const char* name : {"PlayButton", "ShareButton", "OptionsButton", "HiddenButton"}) {
        auto* object = engine::GameObject::create(name);
        object->addComponent<engine::RectTransform>();
        // The name is captured by value, since the loop variable is gone when the click comes; the
        // pointer itself refers to a literal and stays valid.
        object->addComponent<engine::Button>()->onClick().addListener([&clicks, name] { ++clicks[name]; });
        // Missing from the exclusion list on purpose: only its being inactive keeps it from being
        // picked.
        if (std::string_view(name) == "HiddenButton") object->setActive(false);
    }
    auto* pick = engine::GameObject::create("Anywhere")->addComponent<AutotestRandomPick>();
    pick->exclusionList = {"sharebutton", "OPTIONSBUTTON"};
    // The draws are left to chance here, so several rounds are needed for a wrong candidate to
    // show up. 22 frames outlast the 0.35 s press, which lets each click land before the next
    // pick.
    for (int i = 0; i < 8; ++i) {
        pick->pickButton();
        step(22);
    }
    // Comparing the whole map also catches a click on any other button, since that would add a
    // key.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"PlayButton", 8}})) << "names compare without letter case";

    pick->exclusionList.push_back("playbutton");
    bot->actionCountdown = 0;
    pick->pickButton();
    step(22);
    EXPECT_EQ(clicks["PlayButton"], 8) << "everything excluded: nothing pressed";
    EXPECT_GT(bot->actionCountdown, 0) << "but the pause is kept";
}

TEST_F(AutotestTest, ALootActionRunsTheActionOfTheDrawnKeyWhateverItsCase) {
    auto* task = engine::GameObject::create("Looter")->addComponent<AutotestJustWait>();
    // Hides the fixture's list of the same name, which no task writes to here.
    std::vector<std::string> ran;
    task->addAction("Jump", [&] { ran.push_back("first jump"); });
    task->addAction("JUMP", [&] { ran.push_back("jump"); }); // replaces the first
    // A single entry leaves the draw only one outcome, so the generator needs no arranging.
    LootDropTable jump;
    jump.addEntry("jUmP", 1);
    EXPECT_TRUE(task->performLootAction(jump));
    EXPECT_EQ(ran, std::vector<std::string>{"jump"});
    EXPECT_TRUE(logged(engine::LogType::Info, "Autotester loot action: jUmP Looter"));
    LootDropTable other;
    other.addEntry("Duck", 1);
    EXPECT_FALSE(task->performLootAction(other)) << "a key without an action";
    task->clearActionMap();
    // The same table worked a moment ago, so the false return comes from the cleared map.
    EXPECT_FALSE(task->performLootAction(jump));
    EXPECT_EQ(ran.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Frame capture

namespace {

class GifCaptureTest : public AutotestTest {
protected:
    GifCaptureTest() {
        // Each grab paints the frame number in the first pixel, so the order of the files shows.
        engine::FrameGrab::install([this](int w, int h, engine::PixelBuffer& out) {
            // The count is stored in one byte of colour, so comparing a pixel with grabs holds
            // only up to 255 grabs in a test.
            ++grabs;
            out = engine::PixelBuffer(w, h, engine::Color32{static_cast<uint8_t>(grabs), 0, 0, 255});
            return true;
        });
    }
    // Called by the tests themselves, not by gtest, whose hook is spelled SetUp. The settings must
    // be stored before bootstrapDidComplete, which works from them and wipes the capture folder.
    AutotestGifCapture* setUp(const char* fps, const char* seconds, const char* factor = "0.5") {
        EnvironmentController::addEnvironmentValueForKey("yes", "autoTestingGifEnabled");
        EnvironmentController::addEnvironmentValueForKey(fps, "autoTestingGifFps");
        EnvironmentController::addEnvironmentValueForKey(seconds, "autoTestingGifSeconds");
        EnvironmentController::addEnvironmentValueForKey(factor, "autoTestingGifResPercent");
        auto* capture = bot->gameObject()->addComponent<AutotestGifCapture>();
        capture->bootstrapDidComplete();
        return capture;
    }
    std::string root() const { return documents.path() + "/GifCapture/"; }
    // A file that cannot be opened gives an empty string, so a comparison with expected text fails
    // without a crash.
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int grabs = 0;
};

} // namespace

TEST_F(GifCaptureTest, AnErrorDumpsTheRingOldestFirstBesideTheMessage) {
    // Leftovers of an earlier run, planted before the set-up so that its wipe has something to
    // remove.
    fs::create_directories(root() + "007");
    std::ofstream(root() + "old.txt") << "from an earlier run";
    AutotestGifCapture* capture = setUp("10", "2.5");
    EXPECT_EQ(capture->capturesToKeep, 25);
    EXPECT_FALSE(fs::exists(root() + "007")) << "the folder is wiped at set-up";
    EXPECT_EQ(read(root() + "fps.txt"), "10");
    EXPECT_TRUE(fs::exists(root() + "flip.txt")) << "scaled frames from the software surface";
    // Four seconds at 10 frames a second make about 40 grabs for 25 places, so the oldest frames
    // have been overwritten by the time of the error.
    step(60 * 4); // more than the ring holds
    engine::Log::error("[Somewhere] it broke");
    engine::Log::error("[Somewhere] and again"); // during the dump: nothing more
    step(4);
    ASSERT_TRUE(fs::exists(root() + "000/error.txt"));
    const std::string report = read(root() + "000/error.txt");
    // Searching backwards from position 0 can only match at the start, which makes this a test for
    // the beginning of the text.
    EXPECT_EQ(report.rfind("[Somewhere] it broke\n#0 ", 0), 0u) << "the message, then the stack: " << report;
    EXPECT_TRUE(fs::exists(root() + "000/024.png"));
    EXPECT_FALSE(fs::exists(root() + "000/025.png"));
    EXPECT_FALSE(fs::exists(root() + "001"));
    // The newest frame is the highest number, one grab after the error included.
    auto pixel = [&](const char* name) {
        std::ifstream in(root() + "000/" + name, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return engine::ImageCodec::fromBytes(bytes)->at(0, 0).r;
    };
    // The red value is the number of the grab. With 25 files the first one must lie 24 grabs
    // before the last, which proves that the ring is written out from its oldest frame and not
    // from slot 0.
    EXPECT_EQ(pixel("024.png"), grabs);
    EXPECT_EQ(pixel("000.png"), grabs - 24);
    engine::Log::warning("[Somewhere] only a warning");
    step(4);
    EXPECT_FALSE(fs::exists(root() + "001"));
    engine::Log::error("[Somewhere] later");
    step(4);
    EXPECT_TRUE(fs::exists(root() + "001/error.txt")) << "the next error gets the next folder";
}

TEST_F(GifCaptureTest, AnEmptyRingDumpsOnlyTheMessage) {
    // Three ways to a ring of no frames: a rate of zero, 0.5 frames rounded to the even 0, and a
    // negative length.
    for (const auto& [fps, seconds] : {std::pair{"0", "3"}, std::pair{"1", "0.5"}, std::pair{"10", "-2"}}) {
        SCOPED_TRACE(std::string(fps) + " fps, " + seconds + " s");
        AutotestGifCapture* capture = setUp(fps, seconds);
        EXPECT_EQ(capture->capturesToKeep, 0);
        step(30);
        engine::Log::error("[Somewhere] it broke");
        step(4);
        EXPECT_TRUE(fs::exists(root() + "000/error.txt"));
        EXPECT_FALSE(fs::exists(root() + "000/000.png"));
        // Removed at once so that the next round has a single capture answering the error; its
        // set-up then wipes the folder and numbering starts at 000 again.
        engine::destroyImmediate(capture);
    }
    EXPECT_EQ(grabs, 0);
}

TEST_F(GifCaptureTest, AFailedDumpLeavesTheCaptureRunning) {
    AutotestGifCapture* capture = setUp("10", "1", "1");
    EXPECT_FALSE(fs::exists(root() + "flip.txt")) << "full-size frames are never marked";
    step(30);
    // The temporary stream closes at the end of the statement, leaving a plain file whose name
    // blocks the creation of the folder.
    std::ofstream(root() + "000") << "a file where the dump's folder should go";
    engine::Log::error("[Somewhere] it broke");
    step(4);
    EXPECT_TRUE(loggedError("[AutotestGifCapture] Could not create"));
    EXPECT_FALSE(capture->doingCopy);
    const int before = grabs;
    step(12);
    EXPECT_GT(grabs, before) << "capturing goes on";
    engine::Log::error("[Somewhere] again");
    step(4);
    // The failed dump has used up number 000. At 10 frames a second for one second the ring keeps
    // ten, so the highest file number is 009.
    EXPECT_TRUE(fs::exists(root() + "001/009.png"));
}

TEST_F(GifCaptureTest, NothingHappensWhenDisabledAndNothingIsDeletedOutsideTheGamesFolder) {
    EnvironmentController::addEnvironmentValueForKey("no", "autoTestingGifEnabled");
    // A handle turns null once its component is destroyed, where a raw pointer would be left
    // dangling.
    engine::Handle<AutotestGifCapture> off = bot->gameObject()->addComponent<AutotestGifCapture>();
    off->bootstrapDidComplete();
    EXPECT_EQ(off.get(), nullptr) << "a disabled capture removes itself";
    // Joining the suffix to an empty path would name a folder at the root of the file system, and
    // the set-up deletes what it finds there.
    EXPECT_EQ(AutotestGifCapture::captureRootFor(""), "") << "no documents folder, no capture folder";
    EXPECT_EQ(AutotestGifCapture::captureRootFor("/data/docs"), "/data/docs/GifCapture/");
    // A link named like the capture folder is removed as a link; what it points at stays.
    enginetest::TempDir elsewhere;
    std::ofstream(elsewhere.file("keep.txt")) << "not the game's";
    fs::create_directory_symlink(elsewhere.path(), documents.path() + "/GifCapture");
    setUp("10", "1");
    EXPECT_TRUE(fs::exists(elsewhere.file("keep.txt")));
    EXPECT_FALSE(fs::is_symlink(documents.path() + "/GifCapture"));
    EXPECT_TRUE(fs::exists(root() + "fps.txt"));
}

TEST(GifCaptureRules, RingSizesAndTheFlipMarker) {
    EXPECT_EQ(AutotestGifCapture::ringSize(10, 2.5f), 25);
    // 1 * 2.5 is 2.5 and goes down to 2, while 3.5 on the next line goes up to 4: halves are
    // rounded to even, not always up. Zero or negative products give an empty ring.
    EXPECT_EQ(AutotestGifCapture::ringSize(1, 2.5f), 2) << "a half goes to the even neighbour";
    EXPECT_EQ(AutotestGifCapture::ringSize(1, 3.5f), 4);
    EXPECT_EQ(AutotestGifCapture::ringSize(0, 3), 0);
    EXPECT_EQ(AutotestGifCapture::ringSize(-5, 3), 0);
    EXPECT_FALSE(AutotestGifCapture::needsFlipMarker(1, "Direct3D11"));
    EXPECT_TRUE(AutotestGifCapture::needsFlipMarker(0.5f, "Direct3D11"));
    EXPECT_TRUE(AutotestGifCapture::needsFlipMarker(0.5f, "Metal"));
    // The factor is the same 0.5 that needs a marker under Direct3D11 and Metal, so here the name
    // of the graphics API alone decides.
    for (const char* api : {"OpenGLES2", "OpenGLES3", "OpenGLCore", "Vulkan"})
        EXPECT_FALSE(AutotestGifCapture::needsFlipMarker(0.5f, api)) << api;
}
