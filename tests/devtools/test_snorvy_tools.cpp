/*
 * Runs the snorvy-tools command in process through runSnorvyTools and checks its exit code, its
 * two output streams and the requests a GoogleApiServer received. The fixture prepares a key, a
 * password file and a small spreadsheet; run() then executes one command line and leaves its
 * output in out and err until the next run. Every run also checks that neither the key's password
 * nor an issued token was printed. The tests go from ordinary commands and settings to bad
 * arguments, oversized or slow replies, echoed tokens and addresses that are refused.
 */
#include "devtools/google/GoogleAPIRequest.h"
#include "devtools/tools/SnorvyTools.h"
#include "tests/devtools/GoogleApiServer.h"
#include "tests/devtools/TestKeys.h"
#include "tests/engine/LogRecorder.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

using namespace devtoolstest;

namespace {

constexpr const char* kAccount = "snorvy-tools@snorvy-quest.iam.example.com";
constexpr const char* kSheetsScope = "https://www.googleapis.com/auth/spreadsheets.readonly";

// The tool runs without the game: each test is its own run of the command, with its own engine.
class SnorvyToolsTest : public ::testing::Test {
protected:
    // The server is told which account and scope to expect, the same ones settings() passes to the
    // tool.
    SnorvyToolsTest() : server(kAccount, kSheetsScope) {
        write(folder.file("key.p12"), TestKeys::shared().pkcs12());
        // The file ends in a newline, as one written by an editor would, so runs succeed only if
        // the line ending is not taken as part of the password.
        write(folder.file("password"), std::string(TestKeys::password) + "\n");
        // The tabs have the ids 0 and 9, so a tab can be asked for by number or by title.
        server.addSpreadsheet("cfg-doc", {{0, "Config"}, {9, "Rules"}});
        server.setValues("cfg-doc", "Config",
                         GoogleApiServer::rows({{"::bootstrap"}, {"setconfig", "a", "1"}}));
        server.setValues("cfg-doc", "Rules", GoogleApiServer::rows({{"setconfig", "b", "2"}}));
    }

    static void write(const std::string& path, const std::string& bytes) {
        // Binary mode keeps the key's bytes as they are. The temporary stream is closed at the end
        // of the statement, so the file is complete before a run reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The settings of a run as options; the password always from its file.
    std::vector<std::string> settings(const std::string& scope = kSheetsScope) const {
        // Both addresses lead to the same test server. The timeout of 10 seconds is the default
        // for these tests; a case can replace it with a later --timeout.
        return {"--client-email",
                kAccount,
                "--key-file",
                folder.file("key.p12"),
                "--key-password-file",
                folder.file("password"),
                "--api-url",
                server.baseUrl(),
                "--sheets-url",
                server.baseUrl(),
                "--scope",
                scope,
                "--timeout",
                "10"};
    }

    // Runs one command line and returns its exit code. The extra options are appended, and since
    // later options win they override the same ones in args. A case that must override a setting
    // therefore puts the settings into args itself, ahead of its own options.
    int run(std::vector<std::string> args, const std::vector<std::string>& extra = {}) {
        args.insert(args.end(), extra.begin(), extra.end());
        // Cleared first, so that out and err hold the text of this run alone.
        out.str("");
        err.str("");
        const int status = runSnorvyTools(args, out, err);
        // Whatever a run prints, secrets stay out of it.
        std::vector<std::string> secrets{std::string(TestKeys::password)};
        // Read after the run, so a token issued during it is included, along with those of earlier
        // runs.
        for (const std::string& token : server.issuedTokens())
            secrets.push_back(token);
        for (const std::string& secret : secrets)
            EXPECT_EQ((out.str() + err.str()).find(secret), std::string::npos)
                << "printed a secret: " << secret;
        return status;
    }

    // Members are built in this order and destroyed in reverse: the recorder is there before the
    // server starts and still listens while it shuts down.
    enginetest::LogRecorder log;
    enginetest::TempDir folder;
    GoogleApiServer server;
    std::ostringstream out;
    std::ostringstream err;
};

} // namespace

TEST_F(SnorvyToolsTest, SheetsAreWrittenAsConfigurationText) {
    const std::string file = folder.file("configuration.txt");
    // One tab is chosen by its id and one by its title, and their rows are written in the order
    // the options name them.
    ASSERT_EQ(run({"sheets", "--doc", "cfg-doc", "--tab", "0", "--tab", "Rules", "--out", file}, settings()),
              0)
        << err.str();
    // Each cell is followed by a tab and each row by a newline, so the row setconfig, a, 1 becomes
    // "setconfig\ta\t1\t\n" with a tab after the last cell as well.
    EXPECT_EQ(read(file), "::bootstrap\t\nsetconfig\ta\t1\t\nsetconfig\tb\t2\t\n");
    EXPECT_TRUE(server.assertionProblems().empty());

    // Without --out the text goes to the standard output; a document without tabs reads its first.
    ASSERT_EQ(run({"sheets", "--doc", "cfg-doc"}, settings()), 0) << err.str();
    EXPECT_EQ(out.str(), "::bootstrap\t\nsetconfig\ta\t1\t\n");
}

TEST_F(SnorvyToolsTest, SettingsComeFromTheEnvironmentWhenNoOptionGivesThem) {
    using enginetest::ScopedEnv;
    // These guards live to the end of the test, so both runs below see the same variables. The key
    // comes as Base64 text here, with no key file named.
    ScopedEnv email("SNORVY_GOOGLE_CLIENT_EMAIL", kAccount);
    ScopedEnv key("SNORVY_GOOGLE_CERT_BASE64", Base64::encode(TestKeys::shared().pkcs12()));
    ScopedEnv keyFile("SNORVY_GOOGLE_KEY_FILE", std::nullopt);
    ScopedEnv password("SNORVY_GOOGLE_CERT_PASSWORD", std::string(TestKeys::password));
    ScopedEnv api("SNORVY_GOOGLE_API_URL", server.baseUrl());
    ScopedEnv scope("SNORVY_GOOGLE_SCOPE", kSheetsScope);
    // No settings() here: the account, key, password, address and scope can only come from the
    // variables above.
    ASSERT_EQ(run({"edit-create", "--package", "com.snorvyquest.game"}), 0) << err.str();
    EXPECT_NE(out.str().find("\"ok\":true"), std::string::npos) << out.str();
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].target, "/androidpublisher/v2/applications/com.snorvyquest.game/edits");

    ASSERT_EQ(run({"token"}), 0) << err.str();
    EXPECT_EQ(out.str(), "signed in; the token is good for 3600 s\n");
}

TEST_F(SnorvyToolsTest, AnAchievementIsEditedFromAJsonFile) {
    const std::string data = folder.file("achievement.json");
    write(data, R"({"kind":"gamesConfiguration#achievementConfiguration","stepsToUnlock":10})");
    ASSERT_EQ(run({"achievement-update", "--achievement", "CgkI_first_camp", "--data", data}, settings()), 0)
        << err.str();
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "PUT");
    // The body must be the file's bytes unchanged.
    EXPECT_EQ(server.received()[0].body, read(data));
}

TEST_F(SnorvyToolsTest, BadCommandLinesAndFailedRequestsGiveTheirExitCodes) {
    server.setReply("GET", "/games/v1configuration/applications/404/achievements", 404,
                    R"({"error":{"code":404,"message":"Not found"}})");
    write(folder.file("wrong-password"), "not it\n");
    // One row per command line: its arguments, whether settings() is added, the expected exit code
    // and a part of the error text, which also names the case in a failure.
    struct Case {
        std::vector<std::string> args;
        bool withSettings;
        int status;
        const char* says;
    };
    // Code 2 stands for a command line that can't be carried out, including a data file that can't
    // be read; code 1 for a command that was started and failed, as with a 404 reply or a key that
    // the password does not open. "4x2" begins with a digit but is no whole number, so it must not
    // pass as 4.
    const Case cases[] = {
        {{}, false, 2, "no command given"},
        {{"publish-everything"}, false, 2, "unknown command \"publish-everything\""},
        {{"edit-commit", "--package", "p"}, true, 2, "edit-commit needs --edit"},
        {{"token", "--key-password", "hunter2"}, true, 2, "not taken on the command line"},
        {{"apk-listing-update", "--package", "p", "--edit", "e", "--version-code", "4x2", "--language", "en",
          "--data", "x"},
         true,
         2,
         "--version-code needs a whole number"},
        {{"track-update", "--package", "p", "--edit", "e", "--track", "beta", "--data",
          "/nowhere/track.json"},
         true,
         2,
         "cannot be read"},
        {{"sheets"}, true, 2, "sheets needs at least one --doc"},
        {{"sheets", "--tab", "Rules"}, true, 2, "--tab belongs to the --doc before it"},
        {{"achievements-list", "--application", "404"}, true, 1, "achievements-list failed"},
        {{"token", "--key-password-file", folder.file("wrong-password")}, true, 1, "token failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = c.args;
        if (c.withSettings) {
            const auto s = settings();
            // Options given later win, so the case's own come after the settings.
            args.insert(args.begin() + (args.empty() ? 0 : 1), s.begin(), s.end());
        }
        EXPECT_EQ(run(args), c.status);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
    // Help that was asked for is a success and goes to the standard output, not to the error
    // stream.
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("usage: snorvy-tools COMMAND"), std::string::npos);
}

TEST_F(SnorvyToolsTest, EndlessAndSlowRepliesEndAtTheirLimitsAndNoneIsPrinted) {
    // The flooded addresses stand for replies without an end. Both a sheet and an achievements
    // request are covered, as each must stop at the limit by itself.
    server.setFlood("GET", "/v4/spreadsheets/cfg-doc/values/Rules");
    server.setFlood("GET", "/games/v1configuration/applications/flood/achievements");
    // The values are right but come too late for a run that waits one second.
    server.setValues("cfg-doc", "Config", GoogleApiServer::rows({{"late"}}), 200, 3000);
    // Taken from the constant, so the expected message follows when the limit is changed.
    const std::string api = std::to_string(GoogleAPIRequest::kApiReplyMaxBytes);
    struct Case {
        std::vector<std::string> args;
        std::string says;
        double within;
    };
    const std::vector<Case> cases = {
        {{"sheets", "--doc", "cfg-doc", "--tab", "Rules"}, "the reply is larger than " + api + " bytes", 10},
        {{"achievements-list", "--application", "flood"}, "the reply is larger than " + api + " bytes", 10},
        {{"sheets", "--doc", "cfg-doc", "--tab", "0", "--timeout", "1"}, "imeout", 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        // The level before the run is the base for the growth measured below. The peak is reset as
        // well, or an earlier case's high mark would count against this one.
        const long before = testsupport::currentMemoryMegabytes();
        testsupport::resetPeakMemory();
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::string> args = c.args;
        const auto s = settings();
        // Placed between the command and the case's own options, so the last case's --timeout 1
        // comes after the 10 from settings() and wins.
        args.insert(args.begin() + 1, s.begin(), s.end());
        EXPECT_EQ(run(args), 1);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                  c.within);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        // The error must name the limit without quoting the reply that exceeded it.
        EXPECT_LT(err.str().size() + out.str().size(), 4000u) << "printed the reply";
        // A run may grow by less than 150 MB, which a reply collected without a limit would soon
        // pass.
        EXPECT_LT(testsupport::peakMemoryMegabytes() - before, 150);
        // The cases share one property name, so the test report keeps the value of the last case.
        RecordProperty("memory_growth_mb", static_cast<int>(testsupport::peakMemoryMegabytes() - before));
    }
    // The sign-in reply has a limit of its own, separate from the one for API replies.
    server.setTokenReply(GoogleApiServer::TokenReply::Flood);
    EXPECT_EQ(run({"token"}, settings()), 1);
    EXPECT_NE(
        err.str().find("the reply is larger than " + std::to_string(GoogleAPIRequest::kTokenReplyMaxBytes)),
        std::string::npos)
        << err.str();
    EXPECT_LT(err.str().size(), 4000u);
}

TEST_F(SnorvyToolsTest, NoTokenIsPrintedWhereverTheServerRepeatsIt) {
    // run() fails a case whose output holds the key's password or any token the server issued.
    for (auto reply : {GoogleApiServer::TokenReply::TokenInPage, GoogleApiServer::TokenReply::TokenInError}) {
        server.setTokenReply(reply);
        EXPECT_EQ(run({"token"}, settings()), 1);
        EXPECT_NE(err.str().find("HTTP 401"), std::string::npos) << err.str();
    }
    // err still holds the last run, the one with the token in an error. Hiding the token must not
    // remove the rest of the message that explains the failure.
    EXPECT_NE(err.str().find("\"revoked\""), std::string::npos)
        << "an error member is still shown: " << err.str();

    // Sign-in has to work again, or the next commands would stop before they reach the addresses
    // that echo the token.
    server.setTokenReply(GoogleApiServer::TokenReply::Good);
    // The same echo is tried as an error, which ends up in err, and as a success, which ends up in
    // out. In both, the token is replaced by "(token)" and the text around it stays.
    server.setEchoesToken("GET", "/games/v1configuration/applications/echo/achievements", 403);
    server.setEchoesToken("GET", "/games/v1configuration/applications/mirror/achievements", 200);
    EXPECT_EQ(run({"achievements-list", "--application", "echo"}, settings()), 1);
    EXPECT_NE(err.str().find("the credential Bearer (token) is not welcome"), std::string::npos) << err.str();
    EXPECT_EQ(run({"achievements-list", "--application", "mirror"}, settings()), 0);
    EXPECT_NE(out.str().find("Bearer (token)"), std::string::npos) << out.str();
    // The log is a third way out that run() does not look at, so it is searched here for each
    // token issued in this test.
    for (const std::string& token : server.issuedTokens())
        for (const auto& line : log.lines)
            EXPECT_EQ(line.message.find(token), std::string::npos) << "logged a token: " << line.message;
}

// The token is put into an Authorization header, where a line break inside it would end that line
// and start another.
TEST_F(SnorvyToolsTest, ATokenThatWouldBreakItsHeaderLineIsRefused) {
    server.setTokenReply(GoogleApiServer::TokenReply::ControlCharacter);
    EXPECT_EQ(run({"achievements-list", "--application", "app"}, settings()), 1);
    EXPECT_NE(err.str().find("control characters"), std::string::npos) << err.str();
    // The refusal must come before the API request, not after the token has already been sent.
    EXPECT_TRUE(server.received().empty()) << "a request went out with the token";
}

TEST_F(SnorvyToolsTest, AnAddressOfAnotherSchemeIsRefusedWithALine) {
    for (const std::string scheme : {"dict", "gopher"}) {
        // The options are written out instead of taken from settings(), so the address with the
        // odd scheme is the only one given.
        EXPECT_EQ(run({"token"}, {"--client-email", kAccount, "--key-file", folder.file("key.p12"),
                                  "--key-password-file", folder.file("password"), "--api-url",
                                  scheme + "://127.0.0.1:9/", "--scope", kSheetsScope}),
                  1);
        EXPECT_NE(
            err.str().find("refused a " + scheme + ":// address; only http and https addresses are fetched"),
            std::string::npos)
            << err.str();
    }
    EXPECT_EQ(server.tokenRequests(), 0);
}
