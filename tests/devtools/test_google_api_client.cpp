/*
 * Runs GoogleAPIController against a local HTTP server to check how it signs in with a
 * service-account key, reuses its token, writes requests and judges replies. A call made without a
 * valid token first signs an assertion and trades it for a token at the server; then the request
 * goes out with that token, and the callback gets a text and a success flag. Until step() has run,
 * calls block and their answers can be read on the next line; after it they finish in the
 * background, and the test has to step until they arrive. The fixture's server keeps the requests
 * and assertions it received, and the tests compare those with what the caller was told.
 */
#include "tests/devtools/GoogleApiFixture.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/platform/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <openssl/ec.h>

using namespace devtoolstest;

namespace {

// One authorised call whose answer is recorded; GET without a body.
void listAchievements(std::vector<Answer>& answers, const std::string& app = "app-1") {
    // The callback holds a reference to the vector, which therefore has to outlive the call; while
    // the game runs the answer comes some frames later.
    GoogleAPIController::requestAllAchievements(app, [&answers](const std::string& text, bool success) {
        answers.push_back({text, success});
    });
}

} // namespace

TEST_F(GoogleApiTest, ATokenIsObtainedWithAnAssertionTheServerVerifiesAndSentWithTheRequest) {
    std::vector<Answer> answers;
    listAchievements(answers);

    // Outside a running game the call blocks until its answer is in.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success) << answers[0].text;
    EXPECT_TRUE(server.assertionProblems().empty()) << server.assertionProblems().front();
    ASSERT_EQ(server.tokenRequests(), 1);
    // The token exchange is counted apart from the API calls, so one listing leaves exactly one
    // entry here.
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/games/v1configuration/applications/app-1/achievements");
    EXPECT_EQ(received[0].authorization, "Bearer " + server.issuedTokens().at(0));

    const std::string assertion = server.assertions().at(0);
    // A signed JWT in compact form is three parts joined by two dots. The parts are base64url
    // without padding, so an equals sign would mean that ordinary base64 was used.
    EXPECT_EQ(std::count(assertion.begin(), assertion.end(), '.'), 2);
    EXPECT_EQ(assertion.find('='), std::string::npos);
    const nlohmann::json claims = server.lastClaims();
    EXPECT_EQ(claims["iss"], kClientEmail);
    EXPECT_EQ(claims["scope"], kScope);
    // The audience has to be the full address of the token endpoint, not just the host.
    EXPECT_EQ(claims["aud"], server.baseUrl() + "oauth2/v4/token");
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The claim is taken from the wall clock during the call and compared a little later, so a
    // minute of difference is allowed.
    EXPECT_NEAR(static_cast<double>(claims["iat"].get<int64_t>()), static_cast<double>(now), 60.0);
    EXPECT_TRUE(logged(engine::LogType::Info, "[GoogleAPIController] Sending auth req"));
    EXPECT_TRUE(logged(engine::LogType::Info, "[GoogleAPIController] Got auth req back"));
}

TEST_F(GoogleApiTest, TheIssuedAtTimeIsNotCutToThirtyTwoBits) {
    const int64_t in2100 = 4102444800; // past 2038, when a 32-bit count of seconds runs out
    // This clock feeds the assertion's times, while the token's age is measured with the engine's
    // real clock, which the next test replaces.
    GoogleAPIController::setUtcClock([in2100] { return in2100; });
    std::vector<Answer> answers;
    listAchievements(answers);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    EXPECT_EQ(server.lastClaims()["iat"].get<int64_t>(), in2100);
    // The assertion is valid for one hour, counted from the same 64-bit value.
    EXPECT_EQ(server.lastClaims()["exp"].get<int64_t>(), in2100 + 3600);
}

TEST_F(GoogleApiTest, AValidTokenIsReusedUntilItsLastFiveMinutes) {
    double now = 100;
    // The clock reads the local variable by reference, so time moves just when the test changes
    // it.
    engine.setRealClock([&now] { return now; });
    std::vector<Answer> answers;
    listAchievements(answers);
    // The token is granted at 100 and lasts 3600 s, so it ends at 3700 and the margin begins at
    // 3400. This sets the clock to 3399.
    now += 3600 - 300 - 1; // one second before the margin
    listAchievements(answers);
    EXPECT_EQ(server.tokenRequests(), 1) << "a request made while the token is valid goes out at once";

    // The clock now stands at 3401: the token has not expired yet, but it no longer counts as
    // valid, so a new one is fetched.
    now += 2; // inside the last 300 s of the lifetime
    listAchievements(answers);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(server.tokenRequests(), 2);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 3u);
    // The second call carried the first token and the third call the new one, so the renewal took
    // place before that request was sent.
    EXPECT_EQ(received[1].authorization, received[0].authorization);
    EXPECT_EQ(received[2].authorization, "Bearer " + server.issuedTokens().at(1));
}

TEST_F(GoogleApiTest, WhileTheGameRunsRequestsGoOutInTheBackgroundAndEachAsksItsOwnToken) {
    step(); // the game is running now
    std::vector<Answer> answers;
    listAchievements(answers, "first");
    listAchievements(answers, "second");
    EXPECT_TRUE(answers.empty()) << "nothing blocks the frame";
    // The answers are delivered while frames are stepped; a plain wait here would not bring them
    // in.
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 2; }));
    EXPECT_TRUE(answers[0].success && answers[1].success);
    EXPECT_EQ(server.tokenRequests(), 2) << "no queue: each call made while not ready signs in itself";
    GoogleAPIController* controller = GoogleAPIController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->ready());
    const auto issued = server.issuedTokens();
    // The two sign-ins race, and either token may be the one that is kept, so the check accepts
    // both.
    EXPECT_NE(std::find(issued.begin(), issued.end(), controller->token->access_token), issued.end());
    EXPECT_EQ(controller->gameObject()->name(), "GoogleAPIController");
}

TEST_F(GoogleApiTest, EveryKeyFileFormReadsAndSigns) {
    const TestKeys& keys = TestKeys::shared();
    struct Case {
        const char* name;
        std::string bytes;
        bool asBase64;
        bool emailInFileOnly;
    };
    const Case cases[] = {
        {"pkcs12", keys.pkcs12(), false, false},
        {"legacy pkcs12 (RC2 and 3DES)", keys.legacyPkcs12(), false, false},
        {"pem", keys.pem(), false, false},
        {"encrypted pem", keys.encryptedPem(), false, false},
        {"json key naming its account", keys.jsonKey(kClientEmail), false, true},
        {"pkcs12 as base64 text", keys.pkcs12(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoogleAPISettings settings = settingsFor("");
        // A case supplies its key either as text in the settings or as a file, never both.
        if (c.asBase64) {
            settings.certBase64 = Base64::encode(c.bytes);
        } else {
            // The same name without an extension serves each file form, so the form has to be
            // recognised from the bytes.
            settings.keyFile = folder.file("key");
            writeFile(settings.keyFile, c.bytes);
        }
        // With the setting emptied, the account can come only from the JSON key itself.
        if (c.emailInFileOnly) settings.clientEmail.clear();
        GoogleAPIController::configure(settings);
        // A token still valid from the previous case would let the call go out without signing,
        // and this case's key would never be tried.
        GoogleAPIController::Instance()->token.reset();
        std::vector<Answer> answers;
        listAchievements(answers);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_TRUE(answers[0].success) << answers[0].text;
        EXPECT_TRUE(server.assertionProblems().empty());
    }
}

TEST_F(GoogleApiTest, AKeyThatCannotSignFailsTheCallAtOnceWithoutAskingTheServer) {
    const std::string garbage = folder.file("garbage.p12");
    writeFile(garbage, "this is not a key file at all");
    const std::string ecKey = folder.file("ec.pem");
    {
        // An elliptic-curve key in well-formed PEM: it opens without trouble and has to be turned
        // down for its type. The deleters free the key and the buffer at the end of this block.
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> ec(EVP_EC_gen("P-256"), &EVP_PKEY_free);
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PrivateKey(bio.get(), ec.get(), nullptr, nullptr, 0, nullptr, nullptr);
        writeFile(ecKey, bioText(bio.get()));
    }
    struct Case {
        const char* name;
        std::function<void(GoogleAPISettings&)> change;
        const char* logged;
    };
    // Each case starts from settings that work and spoils one of them, so the logged text can be
    // tied to that single change.
    const Case cases[] = {
        {"wrong password", [](GoogleAPISettings& s) { s.certPassword = "not-the-password"; },
         "does not open"},
        {"missing file", [&](GoogleAPISettings& s) { s.keyFile = folder.file("nowhere.p12"); },
         "cannot be read"},
        {"not a key", [&](GoogleAPISettings& s) { s.keyFile = garbage; }, "[GoogleAPIController] not a"},
        {"not an RSA key", [&](GoogleAPISettings& s) { s.keyFile = ecKey; }, "not an RSA key"},
        {"bad base64",
         [](GoogleAPISettings& s) {
             // The file is removed from the settings so that the malformed text is the key that
             // gets read.
             s.keyFile.clear();
             s.certBase64 = "%%%";
         },
         "not base64"},
        {"no key", [](GoogleAPISettings& s) { s.keyFile.clear(); }, "no service-account key"},
        {"no scope", [](GoogleAPISettings& s) { s.scope.clear(); }, "no OAuth scope"},
        {"no account", [](GoogleAPISettings& s) { s.clientEmail.clear(); }, "no service-account e-mail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that a message logged by an earlier one cannot satisfy the
        // checks below.
        log.lines.clear();
        GoogleAPISettings settings = settingsFor(keyFile);
        c.change(settings);
        GoogleAPIController::configure(settings);
        std::vector<Answer> answers;
        listAchievements(answers);
        ASSERT_EQ(answers.size(), 1u) << "the caller hears of the failure";
        EXPECT_FALSE(answers[0].success);
        EXPECT_TRUE(loggedError(c.logged));
        EXPECT_TRUE(loggedError("[GoogleAPIController] Error authenticating: "));
    }
    // Counted over all the cases: the key and the settings are judged before anything is sent.
    EXPECT_EQ(server.tokenRequests(), 0);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(GoogleApiTest, AFailedTokenRequestAnswersTheWaitingCallAsFailed) {
    struct Case {
        const char* name;
        GoogleApiServer::TokenReply reply;
        int lifetime;
    };
    // The last case gets a well-formed token that lives 300 s. That is no longer than the renewal
    // margin, so it is never ready for use, and the call fails instead of asking for tokens
    // without end.
    const Case cases[] = {
        {"an error member with status 200", GoogleApiServer::TokenReply::ErrorMember, 3600},
        {"a reply that is not JSON", GoogleApiServer::TokenReply::NotJson, 3600},
        {"a bad status", GoogleApiServer::TokenReply::ServerError, 3600},
        {"no access token", GoogleApiServer::TokenReply::NoAccessToken, 3600},
        {"a lifetime inside the renewal margin", GoogleApiServer::TokenReply::Good, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setTokenReply(c.reply);
        server.setTokenLifetime(c.lifetime);
        std::vector<Answer> answers;
        listAchievements(answers);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].success);
        EXPECT_TRUE(loggedError("[GoogleAPIController] Error authenticating: "));
        // A refused or useless token must not leave the controller looking signed in, or the next
        // call would go out with it.
        EXPECT_FALSE(GoogleAPIController::Instance()->ready());
    }
    EXPECT_TRUE(server.received().empty()) << "no request goes out without a token";

    // And a token endpoint that cannot be reached at all, while the game runs.
    GoogleAPISettings unreachable = settingsFor(keyFile);
    // Nothing listens on this port, so the connection itself fails and there is no reply to judge.
    unreachable.googleGenericAPIHost = "http://127.0.0.1:" + std::to_string(httptest::closedPort()) + "/";
    GoogleAPIController::configure(unreachable);
    // From here on the game is running, so the failure has to come back through the background
    // path as well.
    step();
    std::vector<Answer> answers;
    listAchievements(answers);
    ASSERT_TRUE(stepUntil([&] { return !answers.empty(); }));
    EXPECT_FALSE(answers[0].success);
    // A transport failure is logged with its own prefix, which the lines from the cases above do
    // not contain.
    EXPECT_TRUE(loggedError("[GoogleAPIController] Error: "));
}

TEST_F(GoogleApiTest, RepliesAreJudgedByStatusAndContent) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool success;
    };
    // A good status is not enough: a body that is present must be JSON and must not hold an error
    // member. An empty body passes, as 204 has none.
    const Case cases[] = {
        {"JSON with status 200", 200, R"({"kind":"games#achievementConfigurationListResponse"})", true},
        {"an empty reply", 204, "", true},
        {"an error member despite status 200", 200, R"({"error":{"code":404}})", false},
        {"a bad status", 500, R"({"message":"boom"})", false},
        {"a reply that is not JSON", 200, "<html>not the API</html>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the server's answer for this method and path, which is the one listAchievements
        // asks for by default.
        server.setReply("GET", "/games/v1configuration/applications/app-1/achievements", c.status, c.body);
        std::vector<Answer> answers;
        listAchievements(answers);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].success, c.success);
        if (c.success) {
            // On success the caller gets the body unchanged, to parse as it likes.
            EXPECT_EQ(answers[0].text, c.body);
        } else {
            // Why, then the reply's text, which is short here.
            EXPECT_TRUE(answers[0].text.ends_with(": " + c.body)) << answers[0].text;
        }
    }
    // Five calls share one token: a rejected API reply does not discard it.
    EXPECT_EQ(server.tokenRequests(), 1);
}

TEST_F(GoogleApiTest, RequestsCarryTheirMethodHeadersAndBody) {
    GoogleAPIController* controller = GoogleAPIController::Instance();
    std::vector<std::string> outcomes;
    // Puts the flag and the text into one string; the request that comes along as the third
    // argument is not needed here.
    const auto record = [&outcomes](const std::string& data, bool success,
                                    const std::shared_ptr<GoogleAPIRequest>&) {
        outcomes.push_back((success ? "ok: " : "failed: ") + data);
    };
    GoogleAPIRequest deletion(server.baseUrl() + "things/1", record);
    deletion.method = platform::HttpMethod::Delete;
    deletion.headers.set("Content-Type", "application/json");
    deletion.bodyData = "{\"why\":\"tidy\"}";
    controller->makeRequest(deletion);

    GoogleAPIRequest raw(server.baseUrl() + "things", record);
    raw.method = platform::HttpMethod::Post;
    raw.headers.set("Content-Type", "application/octet-stream");
    // The length is given because the data contains a zero byte; built from the literal alone, the
    // string would end after the fourth byte.
    raw.bodyData = std::string("\x89PNG\0\x01", 6);
    controller->makeRequest(raw);

    GoogleAPIRequest form(server.baseUrl() + "forms", record);
    form.method = platform::HttpMethod::Post;
    form.postFields.set("name", "Snorvy & co");
    form.postFields.set("level", "7");
    // Fields take precedence over the body, so this text must not show up in what the server
    // receives.
    form.bodyData = "ignored when there are fields";
    controller->makeRequest(form);

    // The game is not running, so the three calls have finished in the order they were made and
    // received[i] belongs to the i-th of them.
    ASSERT_EQ(outcomes.size(), 3u);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].method, "DELETE");
    EXPECT_EQ(received[0].body, "{\"why\":\"tidy\"}") << "a DELETE carries its body";
    EXPECT_EQ(received[1].body, std::string("\x89PNG\0\x01", 6))
        << "a POST without fields sends the bytes verbatim";
    EXPECT_EQ(received[1].contentType, "application/octet-stream");
    EXPECT_EQ(received[2].contentType, "application/x-www-form-urlencoded");
    // The fields keep the order in which they were set. The ampersand inside the name becomes %26,
    // since a bare one would start a new field.
    EXPECT_EQ(received[2].body, "name=Snorvy%20%26%20co&level=7");
}

TEST_F(GoogleApiTest, NoKeyPasswordAssertionOrTokenReachesTheLog) {
    // Every path that logs: a token granted, a token refused with an error member, an API error,
    // a transport failure; the fixture then searches every recorded line for the secrets.
    std::vector<Answer> answers;
    listAchievements(answers);
    // Without a token the next call has to sign in again, and so it meets the refusal set up
    // below.
    GoogleAPIController::Instance()->token.reset();
    server.setTokenReply(GoogleApiServer::TokenReply::ErrorMember);
    listAchievements(answers);
    server.setTokenReply(GoogleApiServer::TokenReply::Good);
    // The refusal left no token, so the third call first obtains one and then runs into this 403.
    server.setReply("GET", "/games/v1configuration/applications/app-1/achievements", 403, R"({"error":{}})");
    listAchievements(answers);
    ASSERT_EQ(answers.size(), 3u);
    // The first and the third call were each granted a token, so the search below has real tokens
    // to look for.
    ASSERT_GE(server.issuedTokens().size(), 2u);
    EXPECT_TRUE(logged(engine::LogType::Info, "[GoogleAPIController] Data: ("))
        << "the granted reply is mentioned, not shown";
    EXPECT_TRUE(secretsInLog().empty());
}
