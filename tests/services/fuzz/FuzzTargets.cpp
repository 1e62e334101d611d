/*
 * Feeds raw bytes to the services' parsers and states with require what must hold for the result,
 * one function per kind of input and a table of them at the end. Input that a parser turns down is
 * a normal outcome, so the stronger checks, such as a round trip or a sorted order, run only on
 * what was accepted. The score function also replaces the wrapper's shared social network with a
 * logged-in one, and sets it to null once the wrapper's holder is gone.
 */
#include "tests/services/fuzz/FuzzTargets.h"

#include "platform/social/GraphSocialNetwork.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/TestGroupList.h"
#include "services/deeplinks/DeepLinkController.h"
#include "services/social/FacebookWrapper.h"
#include "services/support/CodeRedeemController.h"
#include "tests/support/HttpReply.h"
#include "tests/support/fuzz/FuzzScene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace fuzzing {
namespace {

// The social network of a player logged in as "1000001" who may post scores; it answers no Graph
// request, so no picture is fetched.
class LoggedInNetwork : public platform::SocialNetwork {
public:
    bool isInitialized() const override { return true; }
    void initialize(Done) override {}
    void activateApp() override {}
    bool isLoggedIn() const override { return true; }
    void logInWithReadPermissions(const std::vector<std::string>&, LoginDone) override {}
    void logInWithPublishPermissions(const std::vector<std::string>&, LoginDone) override {}
    void logOut() override {}
    std::optional<platform::SocialAccessToken> currentAccessToken() const override {
        return platform::SocialAccessToken{"1000001", {"public_profile", "user_friends"}};
    }
    void graphRequest(std::string_view, platform::GraphMethod, GraphDone) override {}
    void appInvite(std::string_view, std::string_view, InviteDone) override {}
};

// Order counts, and the four-iterator std::equal also returns false on lists of different length,
// so a dropped entry is noticed.
bool sameList(const TestGroupList& a, const TestGroupList& b) {
    return std::equal(a.testGroupDataList.begin(), a.testGroupDataList.end(), b.testGroupDataList.begin(),
                      b.testGroupDataList.end(), [](const TestGroupData& x, const TestGroupData& y) {
                          return x.testName == y.testName && x.groups == y.groups;
                      });
}

} // namespace

void groupDocument(const uint8_t* data, size_t size) {
    const std::string_view text = asText(data, size);
    const TestGroupListRead read = TestGroupList::FromJSON(text);
    // The round trip compares parsed lists, not text, because the input may hold spacing or
    // unknown fields that writing does not keep.
    if (read.list) {
        require(read.error.empty());
        const TestGroupListRead again = TestGroupList::FromJSON(TestGroupList::ToJSON(*read.list));
        require(again.list && sameList(*again.list, *read.list));
    }

    Fresh<AnalyticsController> analytics("AnalyticsController");
    // A returned value is an error text. A refused document must leave no test behind, even if its
    // first entries were good.
    if (analytics->updateGroupValues(text)) {
        require(analytics->testGroupsAvaliable.empty());
        return;
    }
    // Every test the document set up holds the player in one of its groups.
    for (const auto& [test, groups] : analytics->testGroupsAvaliable) {
        // The comparison with end comes first, because group->second may be read only when the
        // test has a cached group.
        auto group = analytics->abGroupCache.find(test);
        require(group != analytics->abGroupCache.end() &&
                std::find(groups.begin(), groups.end(), group->second) != groups.end());
    }
}

void deepLink(const uint8_t* data, size_t size) {
    const std::string_view text = asText(data, size);
    const size_t lineEnd = text.find('\n');
    const std::string_view scheme = lineEnd == std::string_view::npos ? "snorvy" : text.substr(0, lineEnd);
    const std::string_view link = lineEnd == std::string_view::npos ? text : text.substr(lineEnd + 1);
    const DeepLinkController::ParsedLink parsed = DeepLinkController::parseLink(link, scheme);
    // The requirement runs one way: a link with "://" may still have a problem. The two masking
    // calls below run for refused links too.
    if (parsed.problem == DeepLinkController::LinkProblem::none)
        require(link.find("://") != std::string_view::npos);
    (void)DeepLinkController::maskedLink(link);
    (void)CodeRedeemController::maskedCode(parsed.code);
}

void supportCodeReply(const uint8_t* data, size_t size) {
    Fresh<CodeRedeemController> redeemer("CodeRedeemController");
    int answers = 0;
    // The callback holds a reference to answers, which is declared after redeemer and so is
    // destroyed before it. That is why the callback is cleared at the end.
    redeemer->completionAction = [&answers](SupportCodeStatus) { ++answers; };
    // No second request goes out for this one reply.
    redeemer->firstTry = false;
    redeemer->handleServerResponse("FUZZ-CODE-1", std::string(asText(data, size)));
    // Zero is allowed, since this one call need not finish the redemption; a second answer is not.
    require(answers <= 1);
    redeemer->completionAction = nullptr;
}

void scoreReply(const uint8_t* data, size_t size) {
    // The bytes become the body of a reply with status 200, so what readGraph makes of them
    // depends on the body alone.
    const platform::GraphResult result =
        platform::GraphSocialNetwork::readGraph(testsupport::httpReply(200, asText(data, size)));
    auto rows = result.resultDictionary.find("data");
    // Scores are parsed only from an array under "data"; other replies end here, before the shared
    // network is touched.
    if (result.error || rows == result.resultDictionary.end() || !rows->is_array()) return;

    // The network is in place before the wrapper is built, and the inner block destroys the
    // wrapper's holder before the network is taken away.
    FacebookWrapper::useSocialNetwork(std::make_shared<LoggedInNetwork>());
    {
        Fresh<FacebookWrapper> wrapper("FacebookWrapper");
        wrapper->parseScores(*rows);
        require(wrapper->friendCount <= wrapper->scoresCount());
        wrapper->sortScores();
        // Neighbours may be equal but never rise. With no row or one row the loop does not run.
        for (int i = 1; i < wrapper->scoresCount(); ++i)
            require(wrapper->scoreAtIndex(i - 1)->scoreValue >= wrapper->scoreAtIndex(i)->scoreValue);
    }
    FacebookWrapper::useSocialNetwork(nullptr);
}

const std::vector<Target>& servicesTargets() {
    static const std::vector<Target> all = {
        {"group_document", groupDocument},
        {"deep_link", deepLink},
        {"support_code_reply", supportCodeReply},
        {"score_reply", scoreReply},
    };
    return all;
}

} // namespace fuzzing
