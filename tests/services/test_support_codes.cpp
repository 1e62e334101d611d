/*
 * Redeems support codes against a scripted server and checks the status the player gets, the goods
 * granted, the requests sent and the lines logged. A reply is queued first, then a redemption runs
 * either through redeem, which returns the final status, or through the controller's own call with
 * a callback, for tests that must look in between. server.seen() grows with each request of a
 * test, so its size proves whether a code was sent. Recorded codes are held in the player's state
 * under cdredm.
 */
#include "state/containers/GameStateList.h"
#include "state/save/PersistentStorage.h"
#include "tests/services/SupportFixture.h"

using supporttest::item;
using supporttest::success;

namespace {

class SupportCodeTest : public supporttest::SupportTest {};

TEST_F(SupportCodeTest, ACodeGrantsItsItemsOnceAndIsNeverSentAgain) {
    server.reply({success("[" + item("snorvy_support_coins") + ", " + item("snorvy_support_potions") + "]")});
    const int coins = overseer->coinCount();
    const int strength = overseer->getSpecialAbilityBalance(SpecialAbilityType::Strength);

    EXPECT_EQ(redeem("ABC123"), SupportCodeStatus::success);
    EXPECT_EQ(overseer->coinCount(), coins + 250);
    EXPECT_EQ(overseer->getSpecialAbilityBalance(SpecialAbilityType::Strength), strength + 2);
    EXPECT_TRUE(redeemer->hasAlreadyRedeemed("ABC123"));
    ASSERT_EQ(server.seen().size(), 1u);
    const supporttest::Redemption sent = server.seen()[0];
    EXPECT_EQ(sent.supportid, "ABC123");
    EXPECT_EQ(sent.gameid, "SnorvyQuest");
    EXPECT_FALSE(sent.gamestate.empty());
    EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");

    // The record survives a new controller (another run of the game).
    engine::destroyImmediate(redeemer->gameObject());
    // The new controller carries nothing over in memory, so its refusal must rest on the stored
    // record.
    redeemer = engine::GameObject::create("CodeRedeemController")->addComponent<CodeRedeemController>();
    log.lines.clear();
    EXPECT_EQ(redeem("ABC123"), SupportCodeStatus::alreadyClaimed);
    EXPECT_TRUE(logged("[CodeRedeemController] Code Already Redeemed, client side check"));
    EXPECT_EQ(server.seen().size(), 1u) << "a redeemed code is never sent again";
    EXPECT_EQ(overseer->coinCount(), coins + 250);
    server.reply({R"({"message": "not found"})"});
    EXPECT_EQ(redeem("abc123"), SupportCodeStatus::noCode) << "the check is case-sensitive";
    EXPECT_EQ(server.seen().size(), 2u);
}

TEST_F(SupportCodeTest, TheGrantsAndTheCodeAreOnDiskBeforeThePanelsAndSuccessComesAfterThem) {
    server.reply({success("[" + item("snorvy_support_coins") + ", " + item("snorvy_support_potions") + "]")});
    const int coins = overseer->coinCount();
    std::optional<SupportCodeStatus> status;
    redeemer->redeemCustomerSupportCode("POTIONS1", [&status](SupportCodeStatus s) { status = s; });
    ASSERT_TRUE(stepUntil([this] { return MenuController::panelIsShowing("AwardPanelCoins"); }));
    EXPECT_FALSE(status) << "the player has not seen the gifts yet";
    EXPECT_TRUE(redeemer->hasAlreadyRedeemed("POTIONS1"));
    EXPECT_EQ(overseer->coinCount(), coins + 250) << "every item is granted before the first panel";
    // What the disk holds now is what a game stopped here would start from.
    auto onDisk = PersistentStorage::storageFromLocalFile(GameStateController::getStateFilePath());
    EXPECT_NE(onDisk->stringForKey("cdredm", "").find("POTIONS1"), std::string::npos);
    EXPECT_EQ(tapAwards(), 3) << "the coins, then two potion kinds, one panel each";
    EXPECT_EQ(status, SupportCodeStatus::success);
    // The list is read back in the order it was written: the number 1, then the code.
    GameStateList record("cdredm");
    EXPECT_EQ(record.nextInt(0), 1);
    EXPECT_EQ(record.nextString(""), "POTIONS1");
}

TEST_F(SupportCodeTest, EachVerdictGivesItsStatus) {
    struct Case {
        const char* reply;
        SupportCodeStatus status;
        bool recorded;
    };
    // These two replies are named strings because Case keeps bare pointers, which must stay valid
    // through the loop. This one also has SUCCESS in capitals and an array as data, and still
    // counts as a success.
    const std::string adfree = R"({"message": "SUCCESS", "data": [{"adfree": 1}]})";
    // The first entry has only an ID and a type and is passed over, so the coins rise by 250 and
    // not by 500.
    const std::string skipped = success(R"([{"itemID": "snorvy_support_coins", "itemType": "catalogue"}, )" +
                                        item("snorvy_support_coins") + "]");
    // A claimed code is recorded although nothing is granted, while a missing code or a failure
    // leaves no record and the player can try again.
    const std::vector<Case> cases{
        {adfree.c_str(), SupportCodeStatus::success, true},
        {skipped.c_str(), SupportCodeStatus::success, true},
        {R"({"message": "claimed"})", SupportCodeStatus::alreadyClaimed, true},
        {R"({"message": "not found"})", SupportCodeStatus::noCode, false},
        {R"({"message": "success"})", SupportCodeStatus::failed, false},
        {R"({"message": "success", "data": {"items": []}})", SupportCodeStatus::failed, false},
        {R"({"message": "what"})", SupportCodeStatus::failed, false},
        {R"(["message", "success"])", SupportCodeStatus::failed, false},
        {"not json", SupportCodeStatus::failed, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own code, CODE0 to CODE8, because a recorded one would be refused
        // without a request.
        const std::string code = "CODE" + std::to_string(n++);
        const int coins = overseer->coinCount();
        server.reply({c.reply});
        EXPECT_EQ(redeem(code), c.status) << c.reply;
        EXPECT_EQ(redeemer->hasAlreadyRedeemed(code), c.recorded) << c.reply;
        if (std::string(c.reply) == skipped) {
            EXPECT_EQ(overseer->coinCount(), coins + 250) << "one item was whole";
        }
    }
    // Granted by the first case, whose data held adfree instead of items.
    EXPECT_TRUE(economy->durableItemIsUnlocked("snorvy_no_ads"));
    EXPECT_EQ(redeem(""), SupportCodeStatus::noCode);
    EXPECT_EQ(server.seen().size(), cases.size()) << "an empty code is not sent";
}

TEST_F(SupportCodeTest, ABackEndErrorIsRetriedOnceWithTheCodeThatFailed) {
    // Two errors are queued, one for the first request and one for its retry; a second failure
    // ends the redemption.
    server.reply({R"({"errorMessage": "boom"})", R"({"errorMessage": "boom"})"});
    EXPECT_EQ(redeem("RETRY1"), SupportCodeStatus::failed);
    ASSERT_EQ(server.seen().size(), 2u) << "exactly one retry";

    // seen() still holds the two requests from above, so this redemption adds entries 2 and 3, and
    // entry 3 is the retry.
    server.reply({R"({"errorMessage": "boom"})", success("[" + item("snorvy_support_coins") + "]")});
    std::optional<SupportCodeStatus> status;
    redeemer->redeemCustomerSupportCode("RETRY2", [&status](SupportCodeStatus s) { status = s; });
    redeemer->lastCode = "SOMETHINGELSE"; // another redemption's bookkeeping must not change the retry
    waitFor(status, 2400);
    EXPECT_EQ(status, SupportCodeStatus::success);
    ASSERT_EQ(server.seen().size(), 4u);
    EXPECT_EQ(server.seen()[3].supportid, "RETRY2");
    EXPECT_TRUE(redeemer->hasAlreadyRedeemed("RETRY2"));
}

TEST_F(SupportCodeTest, OnlyAnHttpsAddressGetsThePlayersState) {
    // SAFE1 can be used for all three addresses because a failed redemption leaves no record of
    // the code.
    for (const char* address : {"http://127.0.0.1:9/prod/redeem", "ftp://example.invalid/prod/redeem", ""}) {
        EnvironmentController::addEnvironmentValueForKey(address, CodeRedeemController::supportUrlKey);
        log.lines.clear();
        EXPECT_EQ(redeem("SAFE1"), SupportCodeStatus::failed) << address;
        EXPECT_TRUE(loggedError(*address ? "is not https; the player's state is not sent there"
                                         : "No redemption address is set"))
            << address;
    }
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(SupportCodeTest, ARequestWithoutAnAnswerIsCancelledAfterThirtySeconds) {
    server.hold();
    std::optional<SupportCodeStatus> status;
    redeemer->redeemCustomerSupportCode("SLOW1", [&status](SupportCodeStatus s) { status = s; });
    // 29 seconds of frames at 60 a second stop just short of the limit: the TIMEOUT line is
    // already logged, but no status has arrived. The two seconds that follow cross it.
    step(29 * 60);
    EXPECT_FALSE(status);
    EXPECT_TRUE(logged("[CodeRedeemController] TIMEOUT: "));
    step(2 * 60);
    EXPECT_EQ(status, SupportCodeStatus::failed);
    EXPECT_TRUE(loggedError("[CodeRedeemController] [REDEEM]: Got error from the server: "));
    // Checked before the server lets go of the request, so it must be the game that closed the
    // transfer.
    EXPECT_EQ(platform::HttpClient::shared().openCount(), 0u) << "the transfer was closed";
    server.release();
}

TEST_F(SupportCodeTest, TheCodeAndTheReplyAreLoggedOnlyInPart) {
    server.reply({success("[" + item("snorvy_support_coins") + "]")});
    EXPECT_EQ(redeem("TOPSECRET99"), SupportCodeStatus::success);
    EXPECT_EQ(linesContaining("TOPSECRET99"), 0);
    EXPECT_TRUE(logged("TO... (11 characters)"));
    EXPECT_EQ(linesContaining("\"currency\""), 0) << "the reply is summarised, not logged whole";
    EXPECT_TRUE(logged("\"items\":[\"snorvy_support_coins\"]"));
    // A line that quoted the state from its start would contain its first 24 characters.
    const std::string state = server.seen()[0].gamestate;
    EXPECT_EQ(linesContaining(state.substr(0, 24)), 0) << "nor is the player's state";
}

} // namespace
