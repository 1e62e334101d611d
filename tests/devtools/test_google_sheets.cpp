/*
 * Checks that spreadsheet tabs are read as tab-separated text, both through GoogleDocRequester, as
 * game code asks for them, and straight from GoogleAPIController. A read names a document and its
 * tabs by sheet id or title; ids are turned into titles, the values of a tab arrive as JSON, and
 * the flattened texts are joined in the order asked into a single answer. One failed tab or
 * document fails the whole read. The installer has to run before the requester is used, which the
 * fixture does, along with filling the local server with a small document.
 */
#include "devtools/google/GoogleDocReaderInstaller.h"
#include "foundation/config/ConfigurationController.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/sheets/GoogleDocRequester.h"
#include "tests/devtools/GoogleApiFixture.h"

#include <gtest/gtest.h>

using namespace devtoolstest;
using nlohmann::json;

namespace {

// Adds a document with two tabs to the API fixture. Tests may replace a tab's values or add
// documents of their own before they read.
class GoogleSheetsTest : public GoogleApiTest {
protected:
    GoogleSheetsTest() {
        // The base class is built first, so the server is already there to be filled. Sheet ids
        // are arbitrary numbers, not positions: the second tab has 1718.
        server.addSpreadsheet("cfg-doc", {{0, "Config"}, {1718, "Rules"}});
        server.setValues("cfg-doc", "Config",
                         GoogleApiServer::rows(
                             {{"::bootstrap"}, {"setconfig", "sheet greeting", "hello from the sheet"}}));
        server.setValues("cfg-doc", "Rules", GoogleApiServer::rows({{"setconfig", "sheet rule", "7"}}));
        GoogleDocReaderInstaller::install();
    }
    // Runs before the base class takes the server down, so no installed reader is left behind for
    // the next test.
    ~GoogleSheetsTest() override { GoogleDocReaderInstaller::uninstall(); }

    // Picks the reads of cell values in the order the server received them, so that other requests
    // to it do not disturb the comparison.
    std::vector<std::string> valueTargets() {
        std::vector<std::string> targets;
        for (const auto& request : server.received())
            if (request.target.find("/values/") != std::string::npos) targets.push_back(request.target);
        return targets;
    }

    static GoogleDocUri document(std::string id, std::vector<std::string> tabs) {
        GoogleDocUri doc;
        doc.googleDocID = std::move(id);
        doc.sheetIds = std::move(tabs);
        return doc;
    }
};

} // namespace

TEST_F(GoogleSheetsTest, TabsAreReadAsTabSeparatedTextThatRunsAsTheConfiguration) {
    std::vector<Answer> answers;
    // Through the foundation's requester, as the game's code asks for sheets.
    GoogleDocRequester::requestSpreadsheet({document("cfg-doc", {"0", "Rules"})}, recordInto(answers));
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].success) << answers[0].text;
    // A tab follows each cell, the last one included, and a line feed ends each row. That lets the
    // texts of two tabs be joined with nothing in between.
    EXPECT_EQ(answers[0].text, "::bootstrap\t\n"
                               "setconfig\tsheet greeting\thello from the sheet\t\n"
                               "setconfig\tsheet rule\t7\t\n");
    EXPECT_EQ(valueTargets(),
              (std::vector<std::string>{"/v4/spreadsheets/cfg-doc/values/Config?majorDimension=ROWS",
                                        "/v4/spreadsheets/cfg-doc/values/Rules?majorDimension=ROWS"}))
        << "sheet id 0 is read by its title; a title stays a title";

    auto* object = engine::GameObject::create("ConfigurationController");
    auto* configuration = object->addComponent<ConfigurationController>();
    // The text read from the sheets is used as it is. The Rules tab has no heading of its own, so
    // its line belongs to the bootstrap section opened in the Config tab, and running that section
    // sets both values.
    configuration->localConfig = answers[0].text;
    configuration->runEditorScript("bootstrap");
    EXPECT_EQ(EnvironmentController::stringForKey("sheet greeting"), "hello from the sheet");
    EXPECT_EQ(EnvironmentController::intForKey("sheet rule"), 7);
}

TEST_F(GoogleSheetsTest, TabTitlesArePercentEncodedInTheAddress) {
    // The title holds a space, a letter outside ASCII and a slash. In UTF-8 the é is two bytes,
    // hence %C3%A9, and a bare slash would split the title into two path segments.
    server.addSpreadsheet("names", {{3, "Quest Names é/1"}});
    server.setValues("names", "Quest Names é/1", GoogleApiServer::rows({{"Grumble"}}));
    std::vector<Answer> answers;
    GoogleAPIController::requestSpreadsheet("names", std::vector<std::string>{"3"}, recordInto(answers));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    EXPECT_EQ(answers[0].text, "Grumble\t\n");
    EXPECT_EQ(valueTargets(),
              std::vector<std::string>{
                  "/v4/spreadsheets/names/values/Quest%20Names%20%C3%A9%2F1?majorDimension=ROWS"});
}

TEST_F(GoogleSheetsTest, AValuesReplyFlattensToACellAndATabPerCellAndALineFeedPerRow) {
    struct Case {
        const char* name;
        std::string reply;
        std::optional<std::string> text;
    };
    // An absent text means failure, which is not the same as an empty one: a tab without values is
    // read successfully as "". A null cell still gets its tab, so the cells after it stay in their
    // columns, and a row without cells leaves a bare line feed.
    const Case cases[] = {
        {"two rows", GoogleApiServer::rows({{"a", "b"}, {"c"}}), "a\tb\t\nc\t\n"},
        {"a null cell keeps its place", GoogleApiServer::rows({{"a", nullptr, "c"}}), "a\t\tc\t\n"},
        {"a row without cells", GoogleApiServer::rows({{}, {"x"}}), "\nx\t\n"},
        {"an empty tab has no values", R"({"range":"A1:Z100","majorDimension":"ROWS"})", ""},
        {"not JSON", "<html>", std::nullopt},
        {"an error reply", R"({"error":{"code":400}})", std::nullopt},
        {"values that are not rows", R"({"values":{"a":1}})", std::nullopt},
        {"a row that is not a list", R"({"values":["a"]})", std::nullopt},
        {"a cell that is not text", R"({"values":[["a",7]]})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<std::string> text = GoogleAPIController::sheetJsonToFlatFile(c.reply, error);
        EXPECT_EQ(text, c.text);
        // The error is filled in exactly when there is no text, so a caller may test either of the
        // two.
        EXPECT_EQ(error.empty(), c.text.has_value());
    }
}

TEST_F(GoogleSheetsTest, AFailedTabFailsTheWholeRead) {
    server.addSpreadsheet("big", {{0, "Config"}, {1, "Broken"}, {2, "Garbled"}, {3, "Empty"}});
    server.setValues("big", "Config", GoogleApiServer::rows({{"setconfig", "a", "1"}}));
    // This tab fails by its status, while the next one arrives with a good status and fails when
    // its cells are flattened.
    server.setValues("big", "Broken", R"({"error":{"code":500,"message":"backend"}})", 500);
    server.setValues("big", "Garbled", R"({"values":[["a",{"b":1}]]})");
    server.setValues("big", "Empty", R"({"range":"Empty!A1:Z1000"})");
    struct Case {
        std::vector<std::string> tabs;
        bool success;
        const char* named;
    };
    // The bad tab comes first in one case and last in others, so a good neighbour on either side
    // cannot hide it. "Missing" is not in the document at all.
    const Case cases[] = {
        {{"Config", "Broken"}, false, "\"Broken\""},
        {{"Garbled", "Config"}, false, "\"Garbled\""},
        {{"Config", "Missing"}, false, "\"Missing\""},
        {{"Empty", "Config"}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs.front() + " + " + c.tabs.back());
        std::vector<Answer> answers;
        GoogleAPIController::requestSpreadsheet("big", c.tabs, recordInto(answers));
        ASSERT_EQ(answers.size(), 1u) << "answered once, after every tab";
        EXPECT_EQ(answers[0].success, c.success);
        if (c.success) {
            // The empty tab adds nothing, not even a line feed, so the result is the text of
            // Config alone.
            EXPECT_EQ(answers[0].text, "setconfig\ta\t1\t\n");
        } else {
            // The caller is told which tab failed, with its title in quotes.
            EXPECT_NE(answers[0].text.find(c.named), std::string::npos) << answers[0].text;
        }
    }
    EXPECT_TRUE(loggedError("[GoogleAPIController] Error parsing sheet JSON:a cell is not text"));
    // An empty tab is no failure, but it is mentioned in the log, since the read itself looks like
    // any other success.
    EXPECT_TRUE(logged(engine::LogType::Warning, "\"Empty\" of spreadsheet big is empty"));
}

TEST_F(GoogleSheetsTest, ASpreadsheetNotSharedWithTheAccountFailsWithTheSharingHint) {
    std::vector<Answer> answers;
    // The first document can be read and the second is unknown to the server; the caller still
    // gets one answer for both, and it is a failure.
    GoogleDocRequester::requestSpreadsheet({document("cfg-doc", {"0"}), document("private-doc", {"0"})},
                                           recordInto(answers));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
    EXPECT_TRUE(
        loggedError(std::string("[GoogleAPIController] Error making request (Did you share the sheet with ") +
                    kClientEmail + "): "));
}

TEST_F(GoogleSheetsTest, NothingToReadIsAnsweredAtOnceWithNoText) {
    std::vector<Answer> answers;
    GoogleAPIController::requestSpreadsheet("cfg-doc", std::vector<std::string>{}, recordInto(answers));
    GoogleDocRequester::requestSpreadsheet({}, recordInto(answers));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].success && answers[1].success);
    // The joined text is empty only if both answers are.
    EXPECT_EQ(answers[0].text + answers[1].text, "");
}

TEST_F(GoogleSheetsTest, WhileTheGameRunsTabsAndDocumentsJoinInTheOrderAskedHoweverRepliesRace) {
    server.addSpreadsheet("second-doc", {{0, "Extra"}});
    server.setValues("second-doc", "Extra", GoogleApiServer::rows({{"extra"}}));
    // The first tab answers last.
    server.setValues("cfg-doc", "Config", GoogleApiServer::rows({{"first"}}), 200, 300);
    // Makes the game run, so the reads overlap; in blocking mode the replies could not overtake
    // one another.
    step();
    std::vector<Answer> answers;
    GoogleDocRequester::requestSpreadsheet(
        {document("cfg-doc", {"0", "Rules"}), document("second-doc", {"Extra"})}, recordInto(answers));
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(stepUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    // If the texts were joined as they arrived, "first" would stand at the end instead of the
    // beginning.
    EXPECT_EQ(answers[0].text, "first\t\nsetconfig\tsheet rule\t7\t\nextra\t\n");
}

TEST_F(GoogleSheetsTest, AFailedTokenRequestFailsTheRead) {
    server.setTokenReply(GoogleApiServer::TokenReply::ServerError);
    std::vector<Answer> answers;
    // Both documents need a token and neither gets one, yet the two failures are reported as one
    // answer.
    GoogleDocRequester::requestSpreadsheet({document("cfg-doc", {"0"}), document("cfg-doc", {"Rules"})},
                                           recordInto(answers));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
    // Without a token neither the titles nor the values are asked for.
    EXPECT_TRUE(server.received().empty());
}
