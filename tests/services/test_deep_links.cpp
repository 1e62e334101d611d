#include "engine/core/PlayerPrefs.h"
#include "services/deeplinks/DeepLinkController.h"
#include "tests/services/SupportFixture.h"
#include "ui/popups/PleaseWaitPanel.h"

using supporttest::item;
using supporttest::success;

namespace {

class DeepLinkTest : public supporttest::SupportTest {
protected:
    DeepLinkTest() {
        EnvironmentController::addEnvironmentValueForKey("snorvy://", DeepLinkController::schemeKey);
        links = engine::GameObject::create("DeepLinkController")->addComponent<DeepLinkController>();
    }

    void boot() {
        bool done = false;
        links->bootstrap([&done] { done = true; });
        EXPECT_TRUE(done) << "the boot step never waits for the redemption";
    }
    bool messageIs(const std::string& key) {
        return stepUntil([&] { return messageShown() == key; }, std::chrono::seconds(10));
    }
    void tapMessage() {
        ASSERT_TRUE(stepUntil([this] { return !popups.message->debounce && !messageShown().empty(); }));
        popups.message->panelDidTap();
        step(40);
    }
    bool pleaseWaitShowing() const { return MenuController::panelIsShowing(PleaseWaitPanel::panelName); }
    // Frames until the redemption has answered, the award panels tapped away.
    void untilAnswered() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!links->codeCheckCompleted && std::chrono::steady_clock::now() < until) {
            tapAwards(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    DeepLinkController* links = nullptr;
};

TEST_F(DeepLinkTest, ALinkOnTheCommandLineRedeemsItsCodeAndShowsTheVerdict) {
    server.reply({success("[" + item("snorvy_support_coins") + "]")});
    engine::PlayerPrefs::setString("url", "snorvy://redeem?code=ABC123");
    const int coins = overseer->coinCount();
    boot();
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("url")) << "the link is used up";
    EXPECT_TRUE(messageIs("support_wait_for_code"));
    untilAnswered();
    EXPECT_EQ(links->returnedStatus, SupportCodeStatus::success);
    EXPECT_EQ(overseer->coinCount(), coins + 250);
    EXPECT_EQ(server.seen().at(0).supportid, "ABC123");

    // The verdict came first: it shows right after the tap.
    tapMessage();
    EXPECT_TRUE(messageIs("support_success"));
    EXPECT_FALSE(pleaseWaitShowing());

    // The same link again, on a return from the background: the code is not sent twice.
    tapMessage();
    engine::PlayerPrefs::setString("url", "snorvy://redeem?code=ABC123");
    links->appDidReturnFromPause();
    EXPECT_TRUE(messageIs("support_wait_for_code"));
    tapMessage();
    EXPECT_TRUE(messageIs("support_fail_claimed"));
    EXPECT_EQ(server.seen().size(), 1u);
    EXPECT_EQ(overseer->coinCount(), coins + 250);
}

TEST_F(DeepLinkTest, ATapBeforeTheVerdictWaitsBehindThePleaseWaitPanel) {
    server.hold();
    server.reply({success("[" + item("snorvy_support_coins") + "]")});
    engine::PlayerPrefs::setString("tarvelurl", "snorvy://redeem?code=WAIT1&utm=x");
    engine::PlayerPrefs::setString("url", "snorvy://redeem?code=OTHER");
    boot();
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("url"));
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("tarvelurl"));
    tapMessage();
    EXPECT_TRUE(pleaseWaitShowing());
    server.release();
    untilAnswered();
    EXPECT_TRUE(messageIs("support_success"));
    EXPECT_FALSE(pleaseWaitShowing());
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_EQ(server.seen()[0].supportid, "WAIT1") << "the travel link wins, its code is one query value";
}

TEST_F(DeepLinkTest, LinksThatAreNotOursAreRefusedAndKept) {
    struct Case {
        const char* scheme;
        const char* link;
        const char* logLine;
    };
    for (const Case& c : {Case{"snorvy://", "evil://redeem?code=ABC123", "I do not know this urlsceme"},
                          Case{"snorvy", "snorvyx://redeem?code=ABC123", "I do not know this urlsceme"},
                          Case{"", "snorvy://redeem?code=ABC123", "I do not know this urlsceme"},
                          Case{"snorvy://", "snorvy://redeem?guid=ABC123", "Failed to string split"},
                          Case{"snorvy://", "", "tarvelurl is NULL"}}) {
        EnvironmentController::addEnvironmentValueForKey(c.scheme, DeepLinkController::schemeKey);
        engine::PlayerPrefs::setString("url", c.link);
        log.lines.clear();
        EXPECT_FALSE(links->getURI()) << c.link;
        EXPECT_TRUE(logged(c.logLine)) << c.link;
        EXPECT_TRUE(engine::PlayerPrefs::hasKey("url")) << "kept for the next look: " << c.link;
        EXPECT_EQ(linesContaining("ABC123"), 0) << "the code is masked in the log";
    }
    step(10);
    EXPECT_TRUE(server.seen().empty());
    EXPECT_TRUE(messageShown().empty());
}

TEST(DeepLinkScheme, TheSchemeComparesWithoutCaseButWhole) {
    struct Case {
        const char* scheme;
        const char* link;
        bool read;
    };
    for (const Case& c :
         {Case{"Snorvy://", "snorvy://redeem?code=A1", true}, Case{"snorvy", "SNORVY://redeem?code=A1", true},
          Case{"SNORVY://", "snorvyx://redeem?code=A1", false}, Case{"snorvy://", "snorv", false}}) {
        const DeepLinkController::ParsedLink parsed = DeepLinkController::parseLink(c.link, c.scheme);
        EXPECT_EQ(parsed.problem == DeepLinkController::LinkProblem::none, c.read)
            << c.scheme << " " << c.link;
        EXPECT_EQ(parsed.code, c.read ? "A1" : "");
    }
}

TEST_F(DeepLinkTest, AnEmptyCodeEndsInNotFound) {
    engine::PlayerPrefs::setString("url", "snorvy://redeem?code=");
    boot();
    tapMessage();
    EXPECT_TRUE(messageIs("support_fail_not_found"));
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(DeepLinkTest, WithoutACodeRedeemerTheLinkIsDroppedWithAnError) {
    engine::destroyImmediate(redeemer->gameObject());
    engine::PlayerPrefs::setString("url", "snorvy://redeem?code=ABC123");
    EXPECT_TRUE(links->getURI());
    EXPECT_TRUE(loggedError("[DEEPLINK]: ERROR: Cannot find CodeRedeemController"));
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("url"));
    step(5);
    EXPECT_TRUE(messageShown().empty());
}

} // namespace
