// The friends screens, friend rewards, support codes and sharing on the game's real scenes, with
// the social network and the support back end on loopback servers named by the settings, as a
// deployment would name them.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/Text.h"
#include "engine/desktop/render/SdlImageCodec.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "gameplay/session/SpecialAbilityType.h"
#include "platform/http/HttpClient.h"
#include "progression/economy/EconomyController.h"
#include "services/sharing/ShareCamera.h"
#include "services/sharing/ShareController.h"
#include "services/social/FacebookPanel.h"
#include "services/social/FacebookScoreFrame.h"
#include "services/social/FacebookWrapper.h"
#include "services/support/CodeRedeemController.h"
#include "state/segments/SegmentController.h"
#include "state/store/GameStateController.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/engine/ThreadCpuTime.h"
#include "tests/services/GraphServer.h"
#include "tests/services/RedemptionServer.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/FullScreenMessage.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

using socialtest::GraphServer;
using socialtest::kPlayerId;
using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

// Makes a 64x64 PNG of one opaque colour and returns its bytes in a string, which may contain zero
// bytes. The codec is installed first because the fixture below calls this while its members are
// being built, before a test has booted the game.
std::string faceOf(uint8_t r, uint8_t g, uint8_t b) {
    engine::desktop::SdlImageCodec::installIfMissing();
    const std::vector<uint8_t> png = engine::ImageCodec::toPng(engine::PixelBuffer(64, 64, {r, g, b, 255}));
    return std::string(png.begin(), png.end());
}

// Boots the real scenes against two local servers that the fixture owns. The servers are members,
// so they exist before a test body runs and `options()` can ask them for their addresses.
class SocialScreensTest : public RealSceneTest {
protected:
    // The flags are a flat list in which each name is followed by its value, so entries have to be
    // added in pairs.
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = {"-social network url", graph->url(), "-customer support url", support->url()};
        return o;
    }
    // The network belongs to `FacebookWrapper` and not to this fixture, so it is dropped here as
    // well, after the base has finished; otherwise a log-in could carry over into the next test.
    void TearDown() override {
        RealSceneTest::TearDown();
        FacebookWrapper::useSocialNetwork(nullptr);
    }

    // Leaves the game booted, logged out and with four rows on the server: the player's own with
    // 12 and three friends with 23, 31 and 7. The rows are deliberately out of order, so a test
    // can see that the screen sorts them.
    void bootWithFriends() {
        boot();
        graph->setScores({GraphServer::row(23, "2002", "Ana"), GraphServer::row(12, kPlayerId, "Sam"),
                          GraphServer::row(31, "3003", "Bo"), GraphServer::row(7, "4004", "Lee")});
        // A fresh network for each test: nobody is logged in yet.
        FacebookWrapper::useSocialNetwork(nullptr);
    }
    // Frames until the condition holds. The servers answer in real time, and an undrawn frame
    // takes a millisecond or two: on a busy machine the frames go on past `frames` for up to
    // twenty seconds, so a slow answer is waited for rather than failed.
    bool until(const std::function<bool()>& condition, int frames = 900) {
        // The loop ends only when the frames and the time are both used up, so a condition that
        // stays false takes at least twenty seconds to fail.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int i = 0; i < frames || std::chrono::steady_clock::now() < deadline; ++i) {
            // Checked before the step, so a condition that already holds costs no frame.
            if (condition()) return true;
            step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // The last step may have met the condition, so it is looked at once more.
        return condition();
    }
    // Waits for no open request twice, with ten frames between, because handling one answer can
    // start further requests and a single quiet moment does not prove the end. The comma
    // expression turns the `step` call into `true` so that it fits in the chain.
    bool settled() {
        return until([] { return platform::HttpClient::shared().openCount() == 0; }) && (step(10), true) &&
               until([] { return platform::HttpClient::shared().openCount() == 0; });
    }
    bool showing(std::string_view group) { return MenuController::panelIsShowing(group); }
    // Gives an empty string when there is no popup or it has no text object, so callers can
    // compare without a null check. It does not tell whether the popup is on show.
    std::string message() {
        auto* popup = engine::findObjectOfType<FullScreenMessage>();
        return popup != nullptr && popup->content ? popup->content->text() : std::string();
    }
    // Goes the player's way: prompt, log-in button, friends panel, then waits until the requests
    // have ended. A failed ASSERT leaves only this helper and the calling test runs on, which is
    // why tests check the panel pointer again themselves.
    void logInFromThePrompt() {
        FacebookWrapper::showFacebookUI("FitoutPanel");
        ASSERT_TRUE(until([this] { return showing("FacebookNotLoggedInPanel"); }));
        step(30);
        ASSERT_TRUE(press("LoginButton"));
        ASSERT_TRUE(until([this] { return showing("FacebookPanel"); }))
            << "the prompt moves on to the friends";
        ASSERT_TRUE(settled());
        step(40);
    }

    // Held by pointer so that a derived fixture can put another server in its place from its
    // constructor, before the address is read.
    std::unique_ptr<GraphServer> graph = std::make_unique<GraphServer>(faceOf(0x9b, 0x7d, 0xff));
    std::unique_ptr<supporttest::RedemptionServer> support =
        std::make_unique<supporttest::RedemptionServer>();
};

TEST_F(SocialScreensTest, TheFriendsScreenShowsEveryScoreAfterTheLogInAndPostsTheBestLevel) {
    bootWithFriends();
    // Set before the log-in, so that the local best of 18 is already there when the server's 12
    // comes in.
    PlaytimeOverseer::instance()->updateHighScoreFromExternal(18);
    logInFromThePrompt();
    auto* panel = engine::findObjectOfType<FacebookPanel>();
    ASSERT_NE(panel, nullptr);
    // Three friends and the player's own row.
    EXPECT_EQ(panel->framesShown(), 4);
    // Bo's 31 comes before Ana's 23, although the server lists Bo third.
    EXPECT_EQ(panel->allFrames[0]->nameLabel->text(), "Bo") << "highest first";
    // The player's own row is not counted as a friend, so four rows give 3.
    EXPECT_EQ(panel->friendCountRatio->text(), "3/10");
    EXPECT_EQ(panel->highScoreLabel->text(), "18");
    // The whole list is compared, so a second post of the same score would fail as well.
    EXPECT_EQ(graph->posted(), std::vector<int>{18}) << "the player's 12 is raised to the local best";
    EXPECT_TRUE(SegmentController::isPlayerInSegment(PlayerSegment::hasEverLoggedIntoFacebook))
        << "the next prompt greets a player who has logged in before";
    expectGolden("friends_screen_en");
}

TEST_F(SocialScreensTest, AFriendsNameOfAHundredThousandLettersIsCutAndStallsNoFrame) {
    bootWithFriends();
    // Eight letters at a time reach 100000 exactly, after 12500 rounds.
    std::string huge;
    while (huge.size() < 100000)
        huge += "Wolfgang";
    // With 31 against the player's 12 the long name sorts first, which is why row 0 is read below.
    graph->setScores({GraphServer::row(31, "3003", huge), GraphServer::row(12, kPlayerId, "Sam")});
    // The log-in is spelled out here instead of using `logInFromThePrompt()`, whose frames are not
    // timed.
    FacebookWrapper::showFacebookUI("FitoutPanel");
    ASSERT_TRUE(until([this] { return showing("FacebookNotLoggedInPanel"); }));
    step(30);
    ASSERT_TRUE(press("LoginButton"));
    double longest = 0;
    // Runs up to `frames` frames and keeps the longest in `longest`, across calls. It measures the
    // thread's CPU time, so waiting for the server or for a busy machine does not count, and the
    // sleep lies outside the measured span. Unlike `until`, it has no extra time once the frames
    // are used up.
    const auto timedFrames = [&](int frames, const std::function<bool()>& done) {
        for (int i = 0; i < frames && !done(); ++i) {
            const double started = enginetest::threadCpuSeconds();
            step();
            longest = std::max(longest, enginetest::threadCpuSeconds() - started);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    };
    ASSERT_TRUE(timedFrames(
        900, [this] { return showing("FacebookPanel") && platform::HttpClient::shared().openCount() == 0; }));
    // This condition is never true, so all sixty frames run; they catch a stall that comes only
    // after the panel is up and the requests have ended.
    timedFrames(60, [] { return false; });
    auto* panel = engine::findObjectOfType<FacebookPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->framesShown(), 2);
    const std::string shown = panel->allFrames[0]->nameLabel->text();
    // Forty letters are five whole repeats of the word, with no ellipsis or other mark added.
    EXPECT_EQ(shown, huge.substr(0, 40));
    RecordProperty("longest_frame_ms", static_cast<int>(longest * 1000));
    // A frame of this screen costs some 80 ms of CPU in the sanitizer build, the name or not; a
    // name laid out whole cost seconds.
    EXPECT_LT(longest, 0.15) << "a frame stalled on the name";
    expectGolden("friends_screen_long_name_en");
}

TEST_F(SocialScreensTest, TheLogInPromptLooksRight) {
    bootWithFriends();
    FacebookWrapper::showFacebookUI("FitoutPanel");
    ASSERT_TRUE(until([this] { return showing("FacebookNotLoggedInPanel"); }));
    step(40);
    expectGolden("friends_login_prompt_en");
}

// Friends whose network sends an empty reply for their pictures.
class FriendsWithoutPhotosTest : public SocialScreensTest {
protected:
    // The base has already built a server with a face; it is replaced here, before `options()`
    // reads the address, so the game talks to the one without.
    FriendsWithoutPhotosTest() { graph = std::make_unique<GraphServer>(); }
};

TEST_F(FriendsWithoutPhotosTest, EachRowShowsAStandInFaceInstead) {
    bootWithFriends();
    logInFromThePrompt();
    auto* panel = engine::findObjectOfType<FacebookPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->framesShown(), 4);
    // The count asserted above is what allows the fixed four here.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* row = panel->allFrames[i]->gameObject();
        EXPECT_TRUE(row->findChild("Face")->activeSelf());
        EXPECT_FALSE(row->findChild("Photo")->activeSelf());
    }
    expectGolden("friends_screen_stand_in_faces_en");
    expectErrorLine("the reply is neither a JSON object nor a picture");
}

} // namespace

namespace {

// Compares a picture file on disk, where `expectGolden` is used for the screen. A file that is
// missing or cannot be decoded comes back as a failed result with a message, so the caller needs
// no check of its own.
testsupport::GoldenResult compareFile(const std::string& path, const std::string& name) {
    std::optional<engine::PixelBuffer> picture = engine::ImageCodec::load(path);
    if (!picture) return {false, "no picture at " + path};
    testsupport::GoldenOptions where;
    where.goldenDir = SNORVY_GAME_GOLDEN_DIR;
    where.outDir = SNORVY_GAME_GOLDEN_OUT;
    return testsupport::compareWithGolden(*picture, name, where);
}

TEST_F(SocialScreensTest, TheShareCardShowsTheHeroAndIsSharedFromThePreview) {
    boot();
    // The knight chosen on the title, out in the training fight: the dummy and the forest on show.
    step(90);
    ASSERT_TRUE(press("ChooseButton"));
    step(110);
    // Empty until the callback runs, so the comparison below fails both when the capture reports
    // failure and when it never reports at all.
    std::optional<bool> written;
    ShareCamera::screenShot(false, [&written](bool ok) { written = ok; });
    step(2);
    ASSERT_EQ(written, true);
    // Both captures are read from this one path, so the first card has to be compared before the
    // second is taken.
    const std::string path = ShareController::CapturePath();
    testsupport::GoldenResult card = compareFile(path, "share_card_wilds");
    EXPECT_TRUE(card.ok) << card.message;
    EXPECT_EQ(engine::ImageCodec::load(path)->width, 1024);
    EXPECT_FALSE(find("ShareCard")) << "the card is off again once captured";

    // The card again: exactly one hero on it.
    ShareCamera::screenShot(true, [&written](bool ok) { written = ok; });
    step(2);
    testsupport::GoldenResult quest = compareFile(path, "share_card_quest_complete");
    EXPECT_TRUE(quest.ok) << quest.message;
    // Counts by name through the whole tree of each root object; an avatar left over from the
    // first card would make it two.
    int heroes = 0;
    for (engine::GameObject* root : engine::Engine::current()->allRootObjects())
        for (auto* child : root->getComponentsInChildren<engine::Transform>(true))
            heroes += child->gameObject()->name() == "CurrentAvatar";
    EXPECT_EQ(heroes, 1);

    MenuController::callUIWithReturn("SharePanel", std::any(true), "FitoutPanel");
    step(40);
    expectGolden("share_preview_en");
    ASSERT_TRUE(press("ShareButton"));
    step(30);
    const std::string shares = game().documentsDir() + "/shares.jsonl";
    step(2);
    EXPECT_TRUE(game().logged("[ShareSheet] Would share image/png: "));
    EXPECT_TRUE(game().logged("https://snorvyquest.example/")) << "the link of the setting";
    EXPECT_FALSE(showing("SharePanel"));
}

} // namespace

namespace {

// Adds the steps that the support code tests share: starting as a returning player, waiting for a
// message and tapping it away.
class SupportCodeSceneTest : public SocialScreensTest {
protected:
    // A player who has played before: the title's menu, with the options, is up.
    void returningPlayer() {
        bootAsReturningPlayer();
        ASSERT_TRUE(showing("FitoutPanel"));
    }
    // Taps the full-screen message away once it can be.
    void tapMessage() {
        // The popup has to be on show with its `debounce` over before the tap, or the tap could
        // come too early to close it.
        ASSERT_TRUE(until([this] {
            auto* popup = engine::findObjectOfType<FullScreenMessage>();
            return popup != nullptr && !popup->debounce && showing(FullScreenMessage::panelName);
        }));
        tap(270, 300);
        step(40);
    }
    // Waits for the text and for the popup to be on show, since `message()` reads the text without
    // looking at whether the group is showing. A wrong text therefore fails only after the full
    // wait of `until`.
    bool messageIs(const std::string& text) {
        return until([&] { return showing(FullScreenMessage::panelName) && message() == text; });
    }
    static bool owns(const char* item) { return EconomyController::instance()->durableItemIsUnlocked(item); }
};

TEST_F(SupportCodeSceneTest, ACodeTypedInTheOptionsGrantsItsItemsOnce) {
    returningPlayer();
    // Set before the code is sent, so that the answer is ready whenever the request arrives.
    support->reply({supporttest::success("[" + supporttest::item("snorvy_coin_increaser") + "]", 1)});
    ASSERT_TRUE(press("OptionsButton"));
    step(40);
    ASSERT_TRUE(press("SupportCodeButton"));
    step(40);
    ASSERT_TRUE(showing("SupportCodePanel"));
    auto* field = engine::findObjectOfType<engine::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isFocused()) << "the field is ready to type in";
    // The trailing blank is dropped, backspace takes the 6 and the 7 follows, giving GIFT-2027.
    // Had the blank been kept, backspace would have removed only that and the field would read
    // GIFT-20267.
    engine::Input::queueText("GIFT-2026 ");
    // A frame of its own, so that the queued text is in the field before backspace acts on it.
    step();
    game().pressKey(engine::KeyCode::Backspace);
    engine::Input::queueText("7");
    step(6);
    EXPECT_EQ(field->text(), "GIFT-2027") << "the blank is no code character";
    expectGolden("support_code_entry_en");

    ASSERT_TRUE(press("RedeemButton"));
    EXPECT_TRUE(messageIs("Checking your support code..."));
    // Waits for the request to reach the server before reading `seen()[0]`, which does not exist
    // until then.
    ASSERT_TRUE(until([this] { return support->seen().size() == 1; }));
    EXPECT_EQ(support->seen()[0].supportid, "GIFT-2027");
    // Closes the checking message; the outcome is shown as a message of its own after it.
    tapMessage();
    EXPECT_TRUE(messageIs("Your gift from our support team has arrived. Enjoy!"));
    // The reply's item list names only the coin increaser, yet both items must be owned
    // afterwards.
    EXPECT_TRUE(owns("snorvy_no_ads"));
    EXPECT_TRUE(owns("snorvy_coin_increaser"));
    EXPECT_TRUE(showing("OptionsMenu")) << "back where the player came from";
    tapMessage();

    // The same code again is answered on the device.
    ASSERT_TRUE(press("SupportCodeButton"));
    step(40);
    engine::Input::queueText("GIFT-2027");
    step(2);
    // Submits with the Return key this time, where the first round used the button, so both ways
    // are covered.
    game().pressKey(engine::KeyCode::Return);
    tapMessage();
    EXPECT_TRUE(messageIs("This code has already been used."));
    // Still the one request from the first round: the refusal came without asking the server.
    EXPECT_EQ(support->seen().size(), 1u);
}

class DeepLinkSceneTest : public SupportCodeSceneTest {
protected:
    // Starts from the base options, which carry the server addresses; building them afresh would
    // lose those.
    RealScenes::Options options() const override {
        RealScenes::Options o = SocialScreensTest::options();
        o.openedWithLink = "snorvy://redeem?code=ABC123";
        return o;
    }
};

TEST_F(DeepLinkSceneTest, AGameOpenedWithALinkRedeemsItsCodeOnce) {
    // Set before `boot()`, because the link is redeemed as part of the start and no button is
    // pressed.
    support->reply({supporttest::success("[" + supporttest::item("snorvy_campfire_unlocker") + "]")});
    boot();
    EXPECT_TRUE(messageIs("Checking your support code..."));
    ASSERT_TRUE(until([this] { return support->seen().size() == 1; }));
    EXPECT_EQ(support->seen()[0].supportid, "ABC123");
    tapMessage();
    EXPECT_TRUE(messageIs("Your gift from our support team has arrived. Enjoy!"));
    EXPECT_TRUE(owns("snorvy_campfire_unlocker"));
    tapMessage();
    EXPECT_FALSE(game().logged("ABC123")) << "the code is only logged masked";

    // The same link again on the way back from the background: not sent twice.
    engine::PlayerPrefs::setString("url", "snorvy://redeem?code=ABC123");
    game().engine().sendApplicationPause(true);
    game().engine().sendApplicationPause(false);
    tapMessage();
    EXPECT_TRUE(messageIs("This code has already been used."));
    // The count stays at one, so the repeated code was refused without a second request.
    EXPECT_EQ(support->seen().size(), 1u);
}

} // namespace

namespace {

// Adds up all four kinds, so the test depends on how many potions a reward pays and not on which
// ones.
int potionStock() {
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    int total = 0;
    for (SpecialAbilityType kind : {SpecialAbilityType::Strength, SpecialAbilityType::Shield,
                                    SpecialAbilityType::Lightning, SpecialAbilityType::Ice})
        total += overseer->getSpecialAbilityBalance(kind);
    return total;
}

TEST_F(SocialScreensTest, AFriendRewardIsPaidOnceAlsoAcrossAKill) {
    bootWithFriends();
    logInFromThePrompt();
    // Read after the log-in, so that only the reward itself can change the difference.
    const int before = potionStock();
    ASSERT_TRUE(press("OneFriendReward"));
    step(2);
    EXPECT_EQ(potionStock(), before + 2) << "both potions are paid in the press";
    // This flag is the record that the reward has been collected; it is read again after the
    // restart.
    EXPECT_TRUE(GameStateController::playerBoolForKey("FBRW1F", false));
    // The announcements wait for the award panels the screens bring.
    game().claimErrorLines("No AwardQueue in the scene");
    step(60);

    // Nothing gets a chance to save on an orderly exit, so the potions and the flag must both be
    // stored already. With the flag lost the reward would be paid again; with the potions lost the
    // player would have a collected reward and nothing for it.
    restart(RealScenes::Ending::Kill);
    FacebookWrapper::useSocialNetwork(nullptr); // a killed game forgets its log-in
    EXPECT_EQ(potionStock(), before + 2);
    EXPECT_TRUE(GameStateController::playerBoolForKey("FBRW1F", false));
    logInFromThePrompt();
    EXPECT_TRUE(find("OneFriendReward")->findChild("Tick")->activeSelf()) << "shown as collected";
    // The button can still be pressed once collected, so it is the stored flag that has to stop a
    // second payment, not the missing button.
    ASSERT_TRUE(press("OneFriendReward"));
    step(10);
    EXPECT_EQ(potionStock(), before + 2) << "never paid twice";
    expectGolden("friends_screen_reward_collected_en");
}

} // namespace

namespace {

class ArabicSocialScreensTest : public SocialScreensTest {
protected:
    // Only the language differs from the base options, and the servers stay the same.
    RealScenes::Options options() const override {
        RealScenes::Options o = SocialScreensTest::options();
        o.language = "Arabic";
        return o;
    }
};

TEST_F(ArabicSocialScreensTest, TheFriendsScreenReadsRightToLeft) {
    bootWithFriends();
    // The same best level as in the English test, so the two pictures show the same scores and
    // differ by language and layout.
    PlaytimeOverseer::instance()->updateHighScoreFromExternal(18);
    logInFromThePrompt();
    expectGolden("friends_screen_ar");
}

} // namespace
