/*
 * Sends the requests of four HTTP methods into one handler, which passes token requests to the
 * assertion check and answers the others from tables a test fills. A client must first obtain a
 * token; until then other requests get 401. The tables, counters and records are shared between
 * the test's thread and the server's under one mutex, so a test may change an answer or read what
 * arrived while the server runs. Requests and assertions are recorded before they are judged, so
 * refused ones can be inspected too.
 */
#pragma once
// A stand-in for the Google endpoints on 127.0.0.1: the token endpoint, which checks the signed
// assertion against the test key and hands out numbered tokens, the Sheets API with the
// spreadsheets a test sets up, and every other path answered as the test says (by default a
// small JSON echo). Every request but the token's must carry a token this server issued.

#include "foundation/helpers/Base64.h"
#include "tests/devtools/TestKeys.h"
#include "tests/platform/FloodRoutes.h"
#include "tests/platform/HttpServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace devtoolstest {

class GoogleApiServer {
public:
    // Holds requests other than those for a token, which are kept as assertions and a count
    // instead.
    struct Received {
        std::string method;
        std::string path;   // decoded
        std::string target; // as sent, percent-encoding and query included
        std::string contentType;
        std::string authorization;
        std::string body;
    };
    // The last four are a hostile or broken endpoint's: a reply without end, a token inside an
    // error page or an error reply, and a token that would break its header line.
    enum class TokenReply {
        Good,
        // Sent with status 200, so a client that looks at the status alone would take it for
        // success.
        ErrorMember,
        NotJson,
        ServerError,
        NoAccessToken,
        Flood,
        TokenInPage,
        TokenInError,
        ControlCharacter
    };

    GoogleApiServer(std::string clientEmail, std::string scope)
        : clientEmail_(std::move(clientEmail)), scope_(std::move(scope)) {
        auto& routes = server_.routes();
        // One request per connection, so no worker thread stays with an idle client between
        // requests.
        routes.set_keep_alive_max_count(1);
        const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            handle(req, res);
        };
        routes.Get(".*", handler);
        routes.Post(".*", handler);
        routes.Put(".*", handler);
        routes.Delete(".*", handler);
        // The handler uses members declared after server_, so the server starts here in the body,
        // once all of them are constructed.
        server_.start();
    }

    // Stopping comes first because the mutex and the tables are declared after server_ and so are
    // destroyed before it; a request still running would use them after their end.
    ~GoogleApiServer() { server_.stop(); }
    // The routes hold this object's address, so it must not be copied or moved.
    GoogleApiServer(const GoogleApiServer&) = delete;
    GoogleApiServer& operator=(const GoogleApiServer&) = delete;

    // Ends in a slash: paths are appended without a leading one, as the audience check does.
    std::string baseUrl() const { return server_.url("/"); }

    // Stays in force until set again, and matters only for assertions that pass the check.
    void setTokenReply(TokenReply reply) {
        locked([&] { tokenReply_ = reply; });
    }
    void setTokenLifetime(int seconds) {
        // Only the expires_in of a good reply changes. The server itself never expires a token, so
        // one that is past its lifetime is still accepted here.
        locked([&] { tokenLifetime_ = seconds; });
    }

    // A spreadsheet and its tabs (sheet id, title); the values of one tab as the reply text.
    void addSpreadsheet(const std::string& id, std::vector<std::pair<int, std::string>> sheets) {
        // Replaces the whole tab list of an id already present. Values stored for an id that was
        // never added here are not reachable: the lookup answers 403 first.
        locked([&] { spreadsheets_[id] = std::move(sheets); });
    }
    void setValues(const std::string& id, const std::string& title, std::string reply, int status = 200,
                   int delayMs = 0) {
        // The title is compared with everything after "/values/" in the decoded path, so a range
        // suffix would have to be part of it.
        locked([&] { values_[id + "|" + title] = {status, std::move(reply), delayMs}; });
    }
    // Cells keep their JSON types and rows may differ in length. The range is a fixed text and
    // does not follow the cells.
    static std::string rows(const std::vector<std::vector<nlohmann::json>>& cells) {
        nlohmann::json values = nlohmann::json::array();
        for (const auto& row : cells) {
            nlohmann::json line = nlohmann::json::array();
            for (const auto& cell : row)
                line.push_back(cell);
            values.push_back(line);
        }
        nlohmann::json reply = nlohmann::json::object();
        reply["range"] = "A1:Z100";
        reply["majorDimension"] = "ROWS";
        reply["values"] = values;
        return reply.dump();
    }

    // One method and decoded path answered with a reply without end, or with one that repeats the
    // request's Authorization header.
    void setFlood(const std::string& method, const std::string& path) {
        // The key is the method, one space and the decoded path. A flood wins over an echo, and an
        // echo over any other answer for the same key.
        locked([&] { floods_.insert(method + " " + path); });
    }
    void setEchoesToken(const std::string& method, const std::string& path, int status) {
        locked([&] { echoes_[method + " " + path] = status; });
    }

    // The answer to one method and decoded path.
    void setReply(const std::string& method, const std::string& path, int status, std::string body) {
        // Has no effect on a GET below /v4/spreadsheets/, which is answered from the spreadsheet
        // tables before this one is consulted.
        locked([&] { replies_[method + " " + path] = {status, std::move(body), 0}; });
    }

    // Returns a copy, so the test can walk through it while the server goes on adding requests.
    std::vector<Received> received() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }
    // Counts refused requests as well as those that got a token.
    int tokenRequests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return tokenRequests_;
    }
    // Includes tokens sent inside error replies, so a search of the log covers those too.
    std::vector<std::string> issuedTokens() {
        std::lock_guard<std::mutex> lock(mutex_);
        return issued_;
    }
    // Holds an empty string for each token request that came without an assertion.
    std::vector<std::string> assertions() {
        std::lock_guard<std::mutex> lock(mutex_);
        return assertions_;
    }
    // Why the server refused an assertion, one line per refusal.
    std::vector<std::string> assertionProblems() {
        std::lock_guard<std::mutex> lock(mutex_);
        return problems_;
    }
    // Null until an assertion with a good signature arrives; from then on the claims of the latest
    // such one, even if they were refused.
    nlohmann::json lastClaims() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastClaims_;
    }

private:
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;
    };

    // The mutex is not recursive, so the function passed in must not call a public method that
    // locks.
    template <class F> void locked(F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        f();
    }

    static void json(httplib::Response& res, int status, const std::string& body) {
        res.status = status;
        res.set_content(body, "application/json");
    }

    void handle(const httplib::Request& req, httplib::Response& res) {
        // Token requests branch off before the credential check, which they could not pass: they
        // carry no Authorization header.
        if (req.method == "POST" && req.path == "/oauth2/v4/token") {
            token(req, res);
            return;
        }
        Reply reply;
        // The answer is chosen under the lock but sent after it is released, so a slow or endless
        // reply blocks neither the test nor other requests.
        bool flood = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back({req.method, req.path, req.target, req.get_header_value("Content-Type"),
                                 req.get_header_value("Authorization"), req.body});
            bool known = false;
            // Any token issued so far will do, not just the newest, but the header must match
            // exactly, including "Bearer ".
            for (const std::string& token : issued_)
                known = known || req.get_header_value("Authorization") == "Bearer " + token;
            if (!known) {
                json(res, 401,
                     R"({"error":{"code":401,"message":"Request had invalid authentication credentials."}})");
                return;
            }
            if (floods_.count(req.method + " " + req.path)) {
                flood = true;
            } else if (auto echo = echoes_.find(req.method + " " + req.path); echo != echoes_.end()) {
                const std::string seen = req.get_header_value("Authorization");
                reply = {
                    echo->second,
                    nlohmann::json{{"error", {{"message", "the credential " + seen + " is not welcome"}}},
                                   {"seen", seen}}
                        .dump()};
                // A 200 reply carries no error member, so the client sees an ordinary success that
                // happens to contain its credential.
                if (echo->second == 200) reply.body = nlohmann::json{{"seen", seen}}.dump();
            } else {
                reply = answerFor(req);
            }
        }
        if (flood) return flooding_(req, res);
        // Sleeps without the lock, which lets later requests overtake this one.
        if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        json(res, reply.status, reply.body);
    }

    // Called with the lock held.
    Reply answerFor(const httplib::Request& req) {
        static const std::string sheets = "/v4/spreadsheets/";
        // A search that may only match at position 0, in other words a prefix test.
        if (req.method == "GET" && req.path.rfind(sheets, 0) == 0) {
            const std::string rest = req.path.substr(sheets.size());
            // For "abc/values/Prices" this is 3, so the id is "abc" and the title starts at 3 + 8
            // = 11. With no "/values/" it is npos, and the id is the whole rest.
            const size_t values = rest.find("/values/");
            const std::string id = rest.substr(0, values);
            const auto spreadsheet = spreadsheets_.find(id);
            // Checked before the tab, so an unknown spreadsheet gives 403 and an unknown tab in a
            // known one gives 400.
            if (spreadsheet == spreadsheets_.end())
                return {
                    403,
                    R"({"error":{"code":403,"message":"The caller does not have permission","status":"PERMISSION_DENIED"}})"};
            if (values == std::string::npos) {
                nlohmann::json list = nlohmann::json::array();
                for (const auto& [sheetId, title] : spreadsheet->second)
                    list.push_back({{"properties", {{"sheetId", sheetId}, {"title", title}}}});
                return {200, nlohmann::json{{"spreadsheetId", id}, {"sheets", list}}.dump()};
            }
            const auto tab = values_.find(id + "|" + rest.substr(values + 8));
            if (tab == values_.end())
                return {
                    400,
                    R"({"error":{"code":400,"message":"Unable to parse range","status":"INVALID_ARGUMENT"}})"};
            return tab->second;
        }
        const auto it = replies_.find(req.method + " " + req.path);
        if (it != replies_.end()) return it->second;
        return {200, nlohmann::json{{"ok", true}, {"method", req.method}, {"path", req.path}}.dump()};
    }

    // Holds the lock throughout, as checkAssertion and the token list need it. A bad assertion
    // gets 400 whatever reply kind is set.
    void token(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++tokenRequests_;
        const std::string assertion = req.get_param_value("assertion");
        assertions_.push_back(assertion);
        const std::string problem = checkAssertion(req, assertion);
        if (!problem.empty()) {
            problems_.push_back(problem);
            json(res, 400, nlohmann::json{{"error", "invalid_grant"}, {"error_description", problem}}.dump());
            return;
        }
        // Numbers follow the tokens recorded, not the requests: after one good reply and one
        // NotJson reply the next token is still number 2.
        const std::string issued = "ya29.snorvy-test-token-" + std::to_string(issued_.size() + 1) + "-Zq7";
        switch (tokenReply_) {
        case TokenReply::ErrorMember:
            json(res, 200, R"({"error":"unauthorized_client","error_description":"Client is unauthorized"})");
            return;
        case TokenReply::NotJson:
            res.status = 200;
            res.set_content("<html>gateway says hello</html>", "text/html");
            return;
        case TokenReply::ServerError:
            json(res, 503, R"({"message":"backend unavailable"})");
            return;
        case TokenReply::NoAccessToken:
            json(res, 200, R"({"token_type":"Bearer","expires_in":3600})");
            return;
        // Nothing is recorded as issued, since this reply never completes a token.
        case TokenReply::Flood:
            tokenFlood_(req, res);
            return;
        case TokenReply::TokenInPage:
            // Recorded although the reply is an error, so that the fixture's log search knows the
            // token.
            issued_.push_back(issued);
            res.status = 401;
            res.set_content("<html>your token " + issued + " has been revoked</html>", "text/html");
            return;
        case TokenReply::TokenInError:
            issued_.push_back(issued);
            json(res, 401,
                 nlohmann::json{
                     {"error", "revoked"}, {"access_token", issued}, {"error_description", "was " + issued}}
                     .dump());
            return;
        case TokenReply::ControlCharacter:
            // Recorded without the line break and what follows, so the log search finds the token
            // whether or not the tail is logged with it.
            issued_.push_back(issued);
            json(res, 200,
                 nlohmann::json{{"access_token", issued + "\r\nX-Injected: yes"},
                                {"token_type", "Bearer"},
                                {"expires_in", 3600}}
                     .dump());
            return;
        case TokenReply::Good:
            break;
        }
        issued_.push_back(issued);
        json(
            res, 200,
            nlohmann::json{{"access_token", issued}, {"token_type", "Bearer"}, {"expires_in", tokenLifetime_}}
                .dump());
    }

    // Called with the lock held; empty when the assertion is sound.
    std::string checkAssertion(const httplib::Request& req, const std::string& assertion) {
        if (req.get_param_value("grant_type") != "urn:ietf:params:oauth:grant-type:jwt-bearer")
            return "wrong grant type";
        if (req.get_header_value("Content-Type") != "application/x-www-form-urlencoded") return "not a form";
        if (!req.get_header_value("Authorization").empty()) return "a token request carries no authorization";
        // Without any dot, first is npos and first + 1 wraps to 0, so the second search simply
        // starts over; the condition below then refuses the assertion.
        const size_t first = assertion.find('.');
        const size_t second = assertion.find('.', first + 1);
        if (first == std::string::npos || second == std::string::npos ||
            assertion.find('.', second + 1) != std::string::npos)
            return "not three parts";
        // The parts of a JWT are base64url without padding.
        if (assertion.find('=') != std::string::npos) return "padded base64";
        const auto header = Base64::decodeUrl(assertion.substr(0, first));
        // For "aa.bb.cc" the dots are at 2 and 5, so this takes two characters from position 3.
        const auto claims = Base64::decodeUrl(assertion.substr(first + 1, second - first - 1));
        const auto signature = Base64::decodeUrl(assertion.substr(second + 1));
        if (!header || !claims || !signature) return "not base64url";
        // Compared byte for byte, so the same JSON with other spacing or member order is refused.
        if (*header != R"({ "alg":"RS256","typ":"JWT"})") return "unexpected header " + *header;
        // The signature covers the encoded header and claims with the dot between them, as sent,
        // not the decoded text.
        if (!TestKeys::shared().verifies(assertion.substr(0, second), *signature)) return "bad signature";
        // With exceptions off, bad JSON gives a discarded value instead of throwing inside the
        // handler.
        const nlohmann::json parsed = nlohmann::json::parse(*claims, nullptr, false);
        lastClaims_ = parsed;
        // Must come before the lookups below, because value() throws on anything but an object.
        if (!parsed.is_object()) return "claims are not JSON";
        if (parsed.value("iss", "") != clientEmail_) return "wrong issuer";
        if (parsed.value("scope", "") != scope_) return "wrong scope";
        if (parsed.value("aud", "") != baseUrl() + "oauth2/v4/token") return "wrong audience";
        if (!parsed["iat"].is_number_integer() || !parsed["exp"].is_number_integer() ||
            parsed["exp"].get<int64_t>() != parsed["iat"].get<int64_t>() + 3600)
            return "exp is not iat + 3600";
        return {};
    }

    std::set<std::string> floods_;
    std::map<std::string, int> echoes_;
    // Opens like a values reply, so a client that reads on in hope of the closing brackets is the
    // one put to the test.
    httplib::Server::Handler flooding_ =
        testsupport::floodReply(R"({"values": [[")", testsupport::fillerOf('v'));
    httplib::Server::Handler tokenFlood_ =
        testsupport::floodReply(R"({"access_token": "ya29.)", testsupport::fillerOf('t'));
    testsupport::HttpServer server_;
    std::string clientEmail_;
    std::string scope_;
    // Guards the members below it, and floods_ and echoes_ above.
    std::mutex mutex_;
    TokenReply tokenReply_ = TokenReply::Good;
    int tokenLifetime_ = 3600;
    int tokenRequests_ = 0;
    // Only ever grows; its size also gives the next token its number.
    std::vector<std::string> issued_;
    std::vector<std::string> assertions_;
    std::vector<std::string> problems_;
    nlohmann::json lastClaims_;
    std::map<std::string, std::vector<std::pair<int, std::string>>> spreadsheets_;
    std::map<std::string, Reply> values_;
    std::map<std::string, Reply> replies_;
    std::vector<Received> received_;
};

} // namespace devtoolstest
