#include "engine/core/Templates.h"
#include "engine/core/ui/Text.h"
#include "platform/analytics/RecordingEngineAnalytics.h"
#include "platform/analytics/RecordingFacebookAppEvents.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "services/social/FacebookFriendReward.h"
#include "services/social/FacebookNotLoggedInPanel.h"
#include "services/social/FacebookPanel.h"
#include "services/social/FacebookScoreFrame.h"
#include "tests/services/SocialFixture.h"

using socialtest::GraphServer;
using socialtest::kPlayerId;

namespace {

class FacebookScreenTest : public socialtest::SocialTest {
protected:
    FacebookScreenTest() {
        wrapper->bootstrap();
        engine::Templates::registerTemplate("TestScoreRow", [](engine::GameObject* parent) {
            auto* row = engine::GameObject::create("ScoreRow", parent);
            auto* frame = row->addComponent<FacebookScoreFrame>();
            frame->nameLabel = engine::GameObject::create("Name", row)->addComponent<engine::Text>();
            frame->scoreLabel = engine::GameObject::create("Score", row)->addComponent<engine::Text>();
            frame->postButton = engine::GameObject::create("Post", row);
            return row;
        });
        auto* panelObject = engine::GameObject::create("FacebookPanel");
        panel = panelObject->addComponent<FacebookPanel>();
        panel->loadingLabel =
            engine::GameObject::create("Loading", panelObject)->addComponent<engine::Text>();
        panel->highScoreLabel = engine::GameObject::create("Best", panelObject)->addComponent<engine::Text>();
        panel->friendCountRatio =
            engine::GameObject::create("Ratio", panelObject)->addComponent<engine::Text>();
        engine::GameObject* list = engine::GameObject::create("List", panelObject);
        panel->firstFrame = engine::instantiate("TestScoreRow", list)->getComponent<FacebookScoreFrame>();
    }
    ~FacebookScreenTest() override { engine::Templates::unregisterTemplate("TestScoreRow"); }

    static nlohmann::json rows(int friends, bool withPlayer = true) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < friends; ++i)
            list.push_back(GraphServer::row(10 + i, std::to_string(2000 + i), "Friend " + std::to_string(i)));
        if (withPlayer) list.push_back(GraphServer::row(1500, kPlayerId, "Me"));
        return list;
    }
    FacebookFriendReward* reward(const std::string& id, int friends, int potions) {
        auto* object = engine::GameObject::create(id);
        auto* r = object->addComponent<FacebookFriendReward>();
        r->rewardID = id;
        r->friendCount = friends;
        r->rewardCount = potions;
        r->lockIcon = engine::GameObject::create("Lock", object);
        r->tickIcon = engine::GameObject::create("Tick", object);
        r->rewardIcon = engine::GameObject::create("Icon", object);
        return r;
    }
    int potions() const {
        int total = 0;
        for (SpecialAbilityType kind : {SpecialAbilityType::Strength, SpecialAbilityType::Shield,
                                        SpecialAbilityType::Lightning, SpecialAbilityType::Ice})
            total += overseer->getSpecialAbilityBalance(kind);
        return total;
    }

    FacebookPanel* panel = nullptr;
};

TEST_F(FacebookScreenTest, RowsAreReusedAndThePostButtonIsOnlyOnThePlayersRow) {
    graph.setRefusePublish(true);
    graph.setScores(rows(7));
    ASSERT_TRUE(logIn());
    panel->panelWillMoveIn();
    FacebookWrapper::tryCheckFBScore();
    panel->panelDidMoveIn();
    EXPECT_EQ(panel->loadingLabel->text(), "menu_facebook_loading_scores") << "while the fetch runs";
    ASSERT_TRUE(settle());
    EXPECT_EQ(panel->framesShown(), 8) << "the end of the fetch redraws the screen";
    EXPECT_EQ(panel->friendCountRatio->text(), "7/10");
    EXPECT_EQ(panel->allFrames[0]->nameLabel->text(), "Me") << "highest first";
    EXPECT_EQ(panel->allFrames[0]->scoreLabel->text(), "1,500");
    EXPECT_TRUE(panel->allFrames[0]->postButton->activeSelf());
    EXPECT_FALSE(panel->allFrames[1]->postButton->activeSelf());

    graph.setScores(rows(4));
    ASSERT_TRUE(fetch());
    EXPECT_EQ(panel->allFrames.size(), 8u) << "rows are never destroyed";
    EXPECT_EQ(panel->framesShown(), 5);
    EXPECT_FALSE(panel->allFrames[5]->gameObject()->activeSelf());

    graph.setRefusePublish(false);
    FacebookWrapper::postHighScore(true);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(panel->allFrames[0]->postButton->activeSelf()) << "hidden once the grant is there";
    panel->panelWillMoveOut();
}

TEST_F(FacebookScreenTest, AFriendRewardPaysItsPotionsOnceWhenEnoughFriendsPlay) {
    graph.setScores(rows(2));
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(fetch());
    FacebookFriendReward* three = reward("FBRW3F", 3, 1);
    FacebookFriendReward* two = reward("FBRW2F", 2, 3);
    three->updateDisplay();
    two->updateDisplay();
    EXPECT_TRUE(three->lockIcon->activeSelf());
    EXPECT_FALSE(two->lockIcon->activeSelf());

    const int before = potions();
    three->buttonWasPressed();
    EXPECT_EQ(potions(), before) << "too few friends: the press does nothing";
    two->buttonWasPressed();
    EXPECT_EQ(potions(), before + 3) << "all three potions are granted in the press";
    EXPECT_TRUE(GameStateController::playerBoolForKey("FBRW2F", false));
    EXPECT_EQ(tapAwards(), 3) << "three award panels in a row";
    two->updateDisplay();
    EXPECT_TRUE(two->tickIcon->activeSelf());
    two->buttonWasPressed();
    EXPECT_EQ(potions(), before + 3) << "collected: nothing more";

    auto* login = engine::GameObject::create("Login")->addComponent<FacebookFriendRewardLogin>();
    login->rewardID = "FBRWLOGIN";
    login->friendCount = 99;
    login->lockIcon = engine::GameObject::create("Lock");
    login->updateDisplay();
    EXPECT_FALSE(login->lockIcon->activeSelf()) << "the log-in reward never shows a lock";
    login->buttonWasPressed();
    EXPECT_EQ(potions(), before + 4);
}

} // namespace

namespace {

TEST_F(FacebookScreenTest, TheLogInAndTheRewardsAreAnalyticsEvents) {
    auto events = std::make_shared<platform::RecordingEngineAnalytics>();
    AnalyticsController::useEngineAnalytics(events);
    AnalyticsController::useFacebookAppEvents(std::make_shared<platform::RecordingFacebookAppEvents>());
    EnvironmentController::addEnvironmentValueForKey("true", "sendAnalytics");
    engine::GameObject::create("Analytics")->addComponent<SnorvyQuestAnalyticsController>()->bootstrap([] {});
    step(3);

    graph.setScores(rows(1));
    auto* prompt = engine::GameObject::create("Prompt")->addComponent<FacebookNotLoggedInPanel>();
    prompt->panelDidMoveIn();
    prompt->loginButtonWasPressed();
    ASSERT_TRUE(stepUntil([] { return FacebookWrapper::isLoggedIn(); }));
    ASSERT_TRUE(settle());
    FacebookFriendReward* one = reward("FBRW1F", 1, 2);
    one->buttonWasPressed();

    std::vector<std::string> names;
    for (const auto& e : events->events)
        names.push_back(e.name);
    auto count = [&names](const char* name) {
        return std::count(names.begin(), names.end(), std::string(name));
    };
    EXPECT_EQ(count("EVENT_FACEBOOK_LOGIN_VIEW"), 1);
    EXPECT_EQ(count("EVENT_FACEBOOK_LOGIN_SUCCESS"), 1);
    EXPECT_EQ(count("EVENT_SPECIAL_ABILITY_ACQUIRED"), 2) << "one per potion";
    EXPECT_EQ(count("EVENT_FACEBOOK_REWARD_COLLECTED"), 1);
    AnalyticsController::useEngineAnalytics(nullptr);
    AnalyticsController::useFacebookAppEvents(nullptr);
}

} // namespace
