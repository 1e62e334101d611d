// A/B test groups: the draw kept in the player state, the group document that restricts a test's
// groups (applied all or nothing), and its download and cache, served from 127.0.0.1.

#include "foundation/bus/NotificationServer.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "services/analytics/TestGroupList.h"
#include "services/bus/ServiceMessages.h"
#include "tests/engine/ThreadCpuTime.h"
#include "tests/platform/FloodRoutes.h"
#include "tests/platform/HttpServer.h"
#include "tests/state/ClockFixture.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>

using Group = AnalyticsController::Group;

namespace {

// Works on the stored draws directly, under "aabg" plus the test's name, and counts the update
// notices in updates. Each test can so plant a draw, start a new component and see what it makes
// of it.
class AbGroupsTest : public statetest::ClockTest {
protected:
    // The listener is registered before the first component exists, so a notice sent during its
    // creation would be counted too.
    AbGroupsTest() {
        bootClock();
        auto* listener = engine::GameObject::create("GroupListener");
        NotificationServer::instance().addObserver(listener, kTestGroupsDidUpdate, [this] { ++updates; });
        analytics = newAnalytics();
    }

    // A fresh analytics component, as in the next run of the app.
    AnalyticsController* newAnalytics() {
        // The earlier component is not removed; the new one lives on an object of its own and
        // shares the player state with it.
        return engine::GameObject::create("Analytics")->addComponent<SnorvyQuestAnalyticsController>();
    }
    // A test without a stored draw reads as -1.
    int stored(const std::string& test) const {
        return GameStateController::playerIntForKey("aabg" + test, -1);
    }
    // Plant the draw before the component under test is asked for its group, as the tests below
    // do.
    void holds(const std::string& test, Group group) {
        GameStateController::setPlayerIntForKey("aabg" + test, static_cast<int>(group));
    }

    AnalyticsController* analytics = nullptr;
    int updates = 0;
};

TEST_F(AbGroupsTest, AFirstQuestionDrawsAGroupThatIsKeptInEveryLaterRun) {
    const Group first = analytics->getGroupID("default");
    EXPECT_NE(first, Group::UNDEFINED);
    EXPECT_EQ(stored("default"), static_cast<int>(first));
    EXPECT_EQ(newAnalytics()->getGroupID("default"), first);

    std::set<Group> seen;
    // If the six groups are equally likely, 300 draws miss one of them with a chance of about 1 in
    // 10^23. Comparing whole sets also fails if UNDEFINED is ever drawn.
    for (int i = 0; i < 300; ++i)
        seen.insert(analytics->GenerateGroup("default"));
    EXPECT_EQ(seen, (std::set<Group>{Group::A, Group::B, Group::C, Group::D, Group::E, Group::F}));

    // Group numbers go in tens, so 35 falls between C (30) and D (40). It must be replaced in the
    // player state as well, or the next run would meet it again.
    GameStateController::setPlayerIntForKey("aabgbroken", 35);
    EXPECT_NE(newAnalytics()->getGroupID("broken"), Group::UNDEFINED)
        << "a stored number that names no group";
    EXPECT_NE(stored("broken"), 35);
}

TEST_F(AbGroupsTest, ADocumentKeepsPlayersInsideTheirListAndDrawsTheOthersFromIt) {
    // In a document 10 is A, 20 is B and 0 is UNDEFINED. A held group that is in the list stays,
    // wherever it stands. Otherwise a new one is drawn from the entries after the first: from [0,
    // 10, 20] that is A or B, and from [10, 20] only B, which is why holding E leads to B while
    // holding A keeps A.
    struct Case {
        const char* groups;
        Group held;
        std::set<Group> allowed;
    };
    for (const Case& c :
         {Case{"[0, 10, 20]", Group::C, {Group::A, Group::B}}, Case{"[0, 10, 20]", Group::A, {Group::A}},
          Case{"[10, 20]", Group::A, {Group::A}}, Case{"[10, 20]", Group::E, {Group::B}}}) {
        SCOPED_TRACE(std::string(c.groups) + " holding " +
                     std::string(AnalyticsController::groupName(c.held)));
        std::set<Group> seen;
        // One pass shows one draw. With two equally likely groups, 40 passes miss one with a
        // chance of about 2 in 10^12. The held group is planted anew each time because the pass
        // before has stored its result.
        for (int i = 0; i < 40; ++i) {
            holds("t", c.held);
            AnalyticsController* a = newAnalytics();
            ASSERT_EQ(a->updateGroupValues(R"({"testGroupDataList":[{"testName":"t","groups":)" +
                                           std::string(c.groups) + "}]}"),
                      std::nullopt);
            seen.insert(a->getGroupID("t"));
            EXPECT_EQ(stored("t"), static_cast<int>(a->getGroupID("t")));
            EXPECT_TRUE(a->hasCheckedGroupsOnline());
        }
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(AbGroupsTest, ADocumentIsAppliedWhollyOrNotAtAll) {
    // C is in none of the lists below, so if the good entry for "first" were applied before the
    // bad one was found, the player would move to A or B and the check would fail.
    holds("first", Group::C);
    holds("second", Group::C);
    struct Case {
        const char* label;
        const char* document;
        bool error;
    };
    // A list of one is too short because the first entry is never drawn. An empty text and a
    // document without a list are no errors, yet they count as nothing applied:
    // hasCheckedGroupsOnline stays false for them as well.
    for (const Case& c : {
             Case{"a list too short to draw from",
                  R"({"testGroupDataList":[{"testName":"first","groups":[0,10,20]},
                   {"testName":"second","groups":[10]}]})",
                  true},
             Case{"an empty list", R"({"testGroupDataList":[{"testName":"first","groups":[0,10,20]},
                   {"testName":"second","groups":[]}]})",
                  true},
             Case{"a number that names no group",
                  R"({"testGroupDataList":[{"testName":"first","groups":[0,10,15]}]})", true},
             Case{"not JSON", "{testGroupDataList:", true},
             Case{"groups of the wrong kind", R"({"testGroupDataList":[{"testName":"first","groups":"A"}]})",
                  true},
             Case{"an empty text", "", false},
             Case{"no list", R"({"something":"else"})", false},
         }) {
        SCOPED_TRACE(c.label);
        AnalyticsController* a = newAnalytics();
        const std::optional<std::string> error = a->updateGroupValues(c.document);
        EXPECT_EQ(error.has_value(), c.error) << error.value_or("");
        EXPECT_EQ(a->getGroupID("first"), Group::C) << "nothing changed";
        EXPECT_TRUE(a->testGroupsAvaliable.empty());
        EXPECT_FALSE(a->hasCheckedGroupsOnline());
    }
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(stored("second"), static_cast<int>(Group::C));
}

TEST_F(AbGroupsTest, ADocumentPastWhatThePlayerStateTakesIsRefusedWhole) {
    // The name and the groups are pasted in as they are, so a name must need no JSON escaping.
    const auto test = [](const std::string& name, const std::string& groups) {
        return R"({"testName":")" + name + R"(","groups":)" + groups + "}";
    };
    const auto document = [](const std::vector<std::string>& tests) {
        std::string list;
        for (const std::string& t : tests)
            list += (list.empty() ? "" : ",") + t;
        return R"({"testGroupDataList":[)" + list + "]}";
    };
    std::vector<std::string> many;
    // The <= makes one test too many: t0 to t64 are 65 against a limit of 64.
    for (size_t i = 0; i <= AnalyticsController::groupDocumentMaxTests; ++i)
        many.push_back(test("t" + std::to_string(i), "[0,10,20]"));
    std::string groups = "[0";
    // The leading 0 counts as an entry, so 16 more make 17. Repeated numbers count each time.
    for (size_t i = 1; i <= AnalyticsController::groupDocumentMaxGroups; ++i)
        groups += ",10";
    groups += "]";
    struct Case {
        std::string document;
        std::string error;
    };
    // The expected texts spell out the limits, so a change to the constants has to be made here
    // too.
    for (const Case& c : {
             Case{document(many), "the document lists 65 tests, more than the 64 taken"},
             Case{document({test("wide", groups)}), "the test wide lists 17 groups, more than the 16 taken"},
             Case{document({test(std::string(129, 'n'), "[0,10]")}),
                  "a test name of 129 bytes is longer than the 128 taken"},
         }) {
        AnalyticsController* a = newAnalytics();
        EXPECT_EQ(a->updateGroupValues(c.document).value_or(""), c.error);
        EXPECT_TRUE(a->testGroupsAvaliable.empty());
    }
    // Dropping one test leaves exactly 64, which is accepted. The single update counted below also
    // shows that the three refused documents sent no notice.
    many.pop_back();
    EXPECT_EQ(newAnalytics()->updateGroupValues(document(many)), std::nullopt) << "64 tests are taken";
    EXPECT_EQ(updates, 1);
}

TEST_F(AbGroupsTest, TheDefinedTestsAreListedInOrderOfDefinition) {
    EXPECT_EQ(analytics->allTestValues(), "");
    // Planting the groups fixes the letters that follow the labels. Defining "b" a second time
    // changes its label to Beta but keeps its first place, so the text is neither sorted nor lists
    // "b" twice.
    holds("b", Group::D);
    holds("a", Group::A);
    analytics->defineTest("b", "Bravo");
    analytics->defineTest("a", "Alpha");
    analytics->defineTest("b", "Beta");
    EXPECT_EQ(analytics->allTestValues(), "BetaD, AlphaA");
}

TEST(TestGroupListTest, WritesWhatItReads) {
    TestGroupListRead read =
        TestGroupList::FromJSON(R"({"testGroupDataList":[{"testName":"x","groups":[0,30]},{"extra":1}]})");
    ASSERT_TRUE(read.list);
    ASSERT_EQ(read.list->testGroupDataList.size(), 2u);
    EXPECT_EQ(read.list->testGroupDataList[1].testName, "") << "missing fields read as empty";
    // The unknown field "extra" is dropped, missing fields are written out as empty, and the keys
    // come in alphabetical order, "groups" before "testName".
    EXPECT_EQ(TestGroupList::ToJSON(*read.list),
              R"({"testGroupDataList":[{"groups":[0,30],"testName":"x"},{"groups":[],"testName":""}]})");
}

// The group document on 127.0.0.1, counting the requests it answers.
class GroupServer {
public:
    // The handlers run on the server's threads while the test runs on its own, hence the atomic
    // counter and the lock around the scripted reply. The flood route neither counts as a request
    // nor uses that reply.
    GroupServer() {
        // One request per connection, so each download connects anew and no idle connection
        // lingers.
        server.routes().set_keep_alive_max_count(1);
        server.routes().Get("/groups", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            std::lock_guard<std::mutex> lock(mutex);
            res.status = status;
            res.set_content(body, "application/json");
        });
        server.routes().Get("/flood", testsupport::floodReply(R"({"testGroupDataList":[)",
                                                              R"({"testName":"t","groups":[0,10,20]},)"));
        server.start();
    }
    // Status and body change under one lock, so a request sees the old pair or the new pair, never
    // a mix.
    void answer(int newStatus, std::string newBody) {
        std::lock_guard<std::mutex> lock(mutex);
        status = newStatus;
        body = std::move(newBody);
    }
    std::string url() const { return server.url("/groups"); }

    testsupport::HttpServer server;
    std::atomic<int> requests{0};
    std::mutex mutex;
    int status = 200;
    std::string body;
};

class GroupDownloadTest : public AbGroupsTest {
protected:
    // The base constructor has already created analytics, so these settings have to be read when
    // the check runs, not when the component is made.
    GroupDownloadTest() {
        EnvironmentController::addEnvironmentValueForKey(server.url(), "GroupConfigURL");
        EnvironmentController::addEnvironmentValueForKey("3600", "GroupConfigCacheTime");
    }
    // Checks as a boot does and waits for the answer (or for none to come).
    void check(AnalyticsController* a) {
        // Both counts are taken as differences, so a test may check several times. The wait ends
        // on an update notice or on an error line in the log; it relies on no such line being
        // there beforehand. An answer that brings neither costs the full two seconds.
        const int before = server.requests;
        const int updatesBefore = updates;
        a->checkForNewGroupConfig();
        stepUntil(
            [&] {
                return updates > updatesBefore ||
                       log.contains(engine::LogType::Error, "[AnalyticsController]");
            },
            std::chrono::seconds(2));
        requestsMade = server.requests - before;
    }
    // The first entry is never drawn, so a player outside this list can only get B and the
    // expected group is certain. The line breaks and tabs are part of what must be read.
    static constexpr const char* kDocument =
        "{\n\t\"testGroupDataList\": [{\"testName\": \"default\", \"groups\": [0, 20]}]\n}";

    GroupServer server;
    int requestsMade = 0;
};

TEST_F(GroupDownloadTest, ADownloadedDocumentIsAppliedCachedAndUsedUntilTheCacheTimeHasPassed) {
    server.answer(200, kDocument);
    check(analytics);
    EXPECT_EQ(requestsMade, 1);
    EXPECT_EQ(analytics->getGroupID("default"), Group::B);
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[GroupTest] updated group values"));
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[GroupTest] default: group B"));
    // The key holds the moment from which the next download may go out, not the time of the last
    // one.
    EXPECT_EQ(GameStateController::playerDateTimeForKey("lastgctime"),
              TimeController::timeNow().addSeconds(3600));
    EXPECT_NE(GameStateController::playerStringForKey("abgrpdata", ""), "");

    AnalyticsController* next = newAnalytics();
    check(next);
    EXPECT_EQ(requestsMade, 0) << "within the cache time the cached document is used";
    EXPECT_EQ(next->testGroupsAvaliable.at("default"), (std::vector<Group>{Group::UNDEFINED, Group::B}));
    EXPECT_TRUE(next->hasCheckedGroupsOnline());

    // One second past the 3600. The player holds B, which the new list lacks, so the move to C
    // shows that the new document was used and not the cached one.
    away(3601);
    server.answer(200, R"({"testGroupDataList":[{"testName":"default","groups":[0,30]}]})");
    AnalyticsController* later = newAnalytics();
    check(later);
    EXPECT_EQ(requestsMade, 1);
    EXPECT_EQ(later->getGroupID("default"), Group::C);
}

TEST_F(GroupDownloadTest, AFailedDownloadFallsBackToTheCache) {
    // The cache is planted without "lastgctime", so the check does go to the server. Only D can be
    // drawn from the planted list, which makes D the proof that the cache was applied.
    GameStateController::setPlayerStringForKey(
        "abgrpdata", R"({"testGroupDataList":[{"testName":"default","groups":[0,40]}]})");
    server.answer(404, "");
    check(analytics);
    EXPECT_TRUE(
        log.contains(engine::LogType::Error,
                     "[AnalyticsController] GroupConfigURL failed. Falling back to cached version. "));
    EXPECT_TRUE(log.contains(engine::LogType::Error, "HTTP 404"));
    EXPECT_EQ(analytics->getGroupID("default"), Group::D);
    EXPECT_FALSE(GameStateController::playerKeyExists("lastgctime")) << "the next boot asks again";
}

TEST_F(GroupDownloadTest, AnEmptyAnswerChangesNothingAndAnUnreadableOneIsNotCached) {
    server.answer(200, "");
    // check() is not used here, because an empty answer sends no update for it to wait on. The
    // written time key is the sign that the answer was handled.
    analytics->checkForNewGroupConfig();
    stepUntil([] { return GameStateController::playerKeyExists("lastgctime"); }, std::chrono::seconds(2));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(GameStateController::playerDateTimeForKey("lastgctime"),
              TimeController::timeNow().addSeconds(3600))
        << "the next download still waits the full cache time";

    // Without this the next component would hold to the cache time and never ask for the second
    // document.
    GameStateController::removePlayerKey("lastgctime");
    server.answer(200, R"({"testGroupDataList":[{"testName":"default","groups":[10]}]})");
    holds("default", Group::C);
    AnalyticsController* next = newAnalytics();
    check(next);
    EXPECT_TRUE(log.contains(engine::LogType::Error,
                             "[AnalyticsController] Could not parse the group config response"));
    EXPECT_EQ(next->getGroupID("default"), Group::C);
    EXPECT_FALSE(GameStateController::playerKeyExists("abgrpdata"));
    EXPECT_FALSE(GameStateController::playerKeyExists("lastgctime"));
}

TEST_F(GroupDownloadTest, AnEndlessDocumentEndsAtItsLimitAndTheCacheStays) {
    const std::string cached = R"({"testGroupDataList":[{"testName":"default","groups":[0,40]}]})";
    GameStateController::setPlayerStringForKey("abgrpdata", cached);
    EnvironmentController::addEnvironmentValueForKey(server.server.url("/flood"), "GroupConfigURL");
    // The peak is reset right before the download, so the growth measured at the end belongs to it
    // and not to the setup.
    const long before = testsupport::currentMemoryMegabytes();
    testsupport::resetPeakMemory();
    analytics->checkForNewGroupConfig();
    double longestFrame = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop is written out to time each step by itself. It counts the thread's CPU time, so
    // sleeping or a busy machine does not lengthen a frame; the longest must stay under a tenth of
    // a second.
    while (!log.contains(engine::LogType::Error, "[AnalyticsController]") &&
           std::chrono::steady_clock::now() < until) {
        const double started = enginetest::threadCpuSeconds();
        step();
        longestFrame = std::max(longestFrame, enginetest::threadCpuSeconds() - started);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(
        log.contains(engine::LogType::Error, "GroupConfigURL failed. Falling back to cached version."));
    EXPECT_TRUE(log.contains(engine::LogType::Error, "the reply is larger than 65536 bytes"));
    EXPECT_EQ(analytics->getGroupID("default"), Group::D);
    // The cut-off reply must not overwrite the cache, which is still needed on the next failure.
    EXPECT_EQ(GameStateController::playerStringForKey("abgrpdata", ""), cached);
    EXPECT_LT(longestFrame, 0.1);
    RecordProperty("longest_frame_ms", static_cast<int>(longestFrame * 1000));
    EXPECT_LT(testsupport::peakMemoryMegabytes() - before, 150);
    RecordProperty("memory_growth_mb", static_cast<int>(testsupport::peakMemoryMegabytes() - before));
}

TEST_F(AbGroupsTest, WithoutAnAddressNothingIsAskedOrApplied) {
    analytics->checkForNewGroupConfig();
    // The frames leave room for a late effect to show before the counts are read.
    step(30);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(analytics->hasCheckedGroupsOnline());
}

} // namespace
