/*
 * Runs the GoogleAPIController calls for Play publishing and game achievements against the
 * fixture's GoogleApiServer and compares the requests that arrive with the ones expected. A test
 * hands each call a callback and looks at the answers as soon as the call returns, so the
 * callbacks are expected to have run by then. The server lists API requests in order of arrival
 * and counts sign-in requests apart from them. Beyond the form of each request, the tests cover a
 * chain of calls, an API error, unreadable files and an argument full of URL characters.
 */
#include "tests/devtools/GoogleApiFixture.h"

#include <gtest/gtest.h>

using namespace devtoolstest;
using Call = std::function<void(GoogleAPIController::TextCallback)>;

namespace {

// The upload calls take a path rather than bytes, so each test gets its own image and APK on disk.
class GoogleStoreCallsTest : public GoogleApiTest {
protected:
    GoogleStoreCallsTest() {
        image = folder.file("icon.png");
        // The length is given because the text holds zero bytes: built from the pointer alone, the
        // string would stop at the first of them, after 8 of its 16 bytes.
        writeFile(image, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        apk = folder.file("snorvy.apk");
        // Counted through the zero byte too: 5 bytes up to and including it, then the 9 of "apk
        // bytes", make 14.
        writeFile(apk, std::string("PK\x03\x04\0apk bytes", 14));
    }

    // Makes one call and returns the request it caused. A call that answers twice, fails or sends
    // two requests is reported here. The count is taken relative to what the server already holds,
    // so one test can use this many times.
    GoogleApiServer::Received only(const Call& call) {
        const size_t before = server.received().size();
        std::vector<Answer> answers;
        call(recordInto(answers));
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_TRUE(!answers.empty() && answers[0].success);
        const auto received = server.received();
        EXPECT_EQ(received.size(), before + 1);
        // The EXPECT checks above let the test go on after a failure, so the empty list needs its
        // own result: back() on an empty vector is undefined.
        return received.empty() ? GoogleApiServer::Received{} : received.back();
    }

    std::string image;
    std::string apk;
};

// These bodies are handed over as text and compared byte for byte, so a call that parsed and
// rewrote its JSON, changing spaces or key order, would fail.
const std::string kListing =
    R"({"language":"en-US","title":"Snorvy Quest","shortDescription":"One tap, one hero."})";
const std::string kTrack = R"({"track":"beta","versionCodes":[42]})";
const std::string kAchievement =
    R"({"kind":"gamesConfiguration#achievementConfiguration","initialState":"REVEALED"})";

} // namespace

TEST_F(GoogleStoreCallsTest, EachCallSendsItsMethodPathContentTypeAndBody) {
    const std::string p = "com.snorvyquest.game";
    // One row per call. The lambdas hold p and the file paths by reference, which is enough
    // because the rows are used only inside this test.
    struct Case {
        const char* name;
        Call call;
        const char* method;
        std::string target;
        const char* contentType;
        std::string body;
    };
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Calls with nothing to say still send "{}" as JSON, even the DELETE; only the GET has neither
    // body nor content type. File uploads go under /upload with uploadType=media and carry the raw
    // file bytes.
    const Case cases[] = {
        {"create edit", [&](auto cb) { GoogleAPIController::createGooglePlayEdit(p, cb); }, "POST",
         "/androidpublisher/v2/applications/" + p + "/edits", "application/json", "{}"},
        {"commit edit", [&](auto cb) { GoogleAPIController::commitGooglePlayEdit(p, "e-17", cb); }, "POST",
         "/androidpublisher/v2/applications/" + p + "/edits/e-17:commit", "application/json", "{}"},
        {"listing",
         [&](auto cb) { GoogleAPIController::updateGooglePlayListing(p, "e-17", "en-US", kListing, cb); },
         "PUT", "/androidpublisher/v2/applications/" + p + "/edits/e-17/listings/en-US", "application/json",
         kListing},
        {"delete images",
         [&](auto cb) {
             // The language and the image type become the last two path segments, in this order:
             // fr-FR/phoneScreenshots.
             GoogleAPIController::deleteGooglePlayImages(p, "e-17", "fr-FR", "phoneScreenshots", cb);
         },
         "DELETE", "/androidpublisher/v2/applications/" + p + "/edits/e-17/listings/fr-FR/phoneScreenshots",
         "application/json", "{}"},
        {"upload image",
         [&](auto cb) { GoogleAPIController::uploadGooglePlayImage(p, "e-17", "en-US", "icon", image, cb); },
         "POST",
         "/upload/androidpublisher/v2/applications/" + p + "/edits/e-17/listings/en-US/icon?uploadType=media",
         "image/png", png},
        {"upload apk", [&](auto cb) { GoogleAPIController::uploadGooglePlayAPK(p, "e-17", apk, cb); }, "POST",
         "/upload/androidpublisher/v2/applications/" + p + "/edits/e-17/apks?uploadType=media",
         "application/octet-stream", std::string("PK\x03\x04\0apk bytes", 14)},
        {"apk listing",
         [&](auto cb) { GoogleAPIController::updateGooglePlayAPKListing(p, "e-17", 42, "ar", kListing, cb); },
         "PUT", "/androidpublisher/v2/applications/" + p + "/edits/e-17/apks/42/listings/ar",
         "application/json", kListing},
        {"track", [&](auto cb) { GoogleAPIController::updateGooglePlayTrack(p, "e-17", "beta", kTrack, cb); },
         "PUT", "/androidpublisher/v2/applications/" + p + "/edits/e-17/tracks/beta", "application/json",
         kTrack},
        {"list achievements", [&](auto cb) { GoogleAPIController::requestAllAchievements("1234567", cb); },
         "GET", "/games/v1configuration/applications/1234567/achievements", "", ""},
        {"update achievement",
         [&](auto cb) { GoogleAPIController::updateAchievement("CgkI_ach_1", kAchievement, cb); }, "PUT",
         "/games/v1configuration/achievements/CgkI_ach_1", "application/json", kAchievement},
        {"insert achievement",
         [&](auto cb) { GoogleAPIController::insertAchievement("1234567", kAchievement, cb); }, "POST",
         "/games/v1configuration/applications/1234567/achievements", "application/json", kAchievement},
        {"achievement icon",
         [&](auto cb) { GoogleAPIController::uploadAchievementIcon("CgkI_ach_1", image, cb); }, "POST",
         "/upload/games/v1configuration/images/CgkI_ach_1/imageType/ACHIEVEMENT_ICON?uploadType=media",
         "image/png", png},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GoogleApiServer::Received received = only(c.call);
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(received.target, c.target);
        EXPECT_EQ(received.contentType, c.contentType);
        EXPECT_EQ(received.body, c.body);
        // Each request must carry the first token issued, so a call that signed in again and used
        // a newer token would fail here.
        EXPECT_EQ(received.authorization, "Bearer " + server.issuedTokens().at(0));
    }
    // All twelve calls share one sign-in; the token is kept between them.
    EXPECT_EQ(server.tokenRequests(), 1);
}

TEST_F(GoogleStoreCallsTest, APublishingRunEditsTheListingUnderTheEditItCreated) {
    const std::string p = "com.snorvyquest.game";
    // The id is a string with a leading zero. Read as a number it would lose that zero, and the
    // paths checked below would no longer match.
    server.setReply("POST", "/androidpublisher/v2/applications/" + p + "/edits", 200,
                    R"({"id":"09876543210","expiryTimeSeconds":"1767225600"})");
    std::vector<std::string> steps;
    GoogleAPIController::createGooglePlayEdit(p, [&](const std::string& reply, bool success) {
        steps.push_back(success ? "created" : "failed");
        // A reply without an id gives an empty string here, while one that is not JSON makes parse
        // throw.
        const std::string editId = nlohmann::json::parse(reply).value("id", "");
        // Each step starts from the callback of the one before, as the edit id exists only once
        // the first reply is in. The id is captured by value because it is a local of the outer
        // callback; steps and p belong to the test and can be held by reference.
        GoogleAPIController::updateGooglePlayListing(
            p, editId, "en-US", kListing, [&, editId](const std::string&, bool ok) {
                steps.push_back(ok ? "listed" : "failed");
                GoogleAPIController::commitGooglePlayEdit(p, editId, [&](const std::string&, bool done) {
                    steps.push_back(done ? "committed" : "failed");
                });
            });
    });
    // Checked right after the outer call returns, so the nested calls must have finished within
    // it, in this order.
    EXPECT_EQ(steps, (std::vector<std::string>{"created", "listed", "committed"}));
    const auto received = server.received();
    // An ASSERT, since the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].target,
              "/androidpublisher/v2/applications/" + p + "/edits/09876543210/listings/en-US");
    EXPECT_EQ(received[1].body, kListing);
    EXPECT_EQ(received[2].target, "/androidpublisher/v2/applications/" + p + "/edits/09876543210:commit");
}

TEST_F(GoogleStoreCallsTest, AnApiErrorReachesTheCallbackAsTextMarkedFailed) {
    const std::string error = R"({"error":{"code":403,"message":"The caller does not have permission"}})";
    server.setReply("PUT", "/games/v1configuration/achievements/CgkI_ach_1", 403, error);
    std::vector<Answer> answers;
    GoogleAPIController::updateAchievement("CgkI_ach_1", kAchievement, recordInto(answers));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
    // The callback gets the status and then the server's whole body, so the caller can still read
    // the API's own message.
    EXPECT_EQ(answers[0].text, "HTTP 403: " + error);
    EXPECT_TRUE(loggedError("[GoogleAPIController] Error: HTTP 403"));
}

TEST_F(GoogleStoreCallsTest, AnUnreadableFileFailsTheCallWithoutSendingIt) {
    std::vector<Answer> answers;
    GoogleAPIController::uploadAchievementIcon("CgkI_ach_1", folder.file("missing.png"), recordInto(answers));
    // The second path is the folder itself: it exists but is no file to read, a different failure
    // from a missing one.
    GoogleAPIController::uploadGooglePlayAPK("com.snorvyquest.game", "e-1", folder.path(),
                                             recordInto(answers));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].success || answers[1].success);
    EXPECT_TRUE(loggedError("[GoogleAPIController] Error: the file " + folder.file("missing.png") +
                            " cannot be read"));
    // The file has to be read before anything is sent, or a request with an empty body could reach
    // the API.
    EXPECT_TRUE(server.received().empty());
}

TEST_F(GoogleStoreCallsTest, AnArgumentStaysOnePathSegment) {
    // The id tries to climb out of the achievements path and to add a query.
    const GoogleApiServer::Received received = only([](auto cb) {
        GoogleAPIController::updateAchievement("../../oauth2/v4/token?x=1", kAchievement, cb);
    });
    // Each "/" becomes %2F, "?" becomes %3F and "=" becomes %3D, while dots stay. Without a bare
    // slash the ".." parts are no segments of their own, and the request keeps its endpoint.
    EXPECT_EQ(received.target, "/games/v1configuration/achievements/..%2F..%2Foauth2%2Fv4%2Ftoken%3Fx%3D1");
}
