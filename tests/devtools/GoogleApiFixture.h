#pragma once
// A Google client signed in as a test service account against the loopback server, with every
// log line recorded. After each test the log is searched for anything secret: the key's password,
// a line of the key, a signed assertion or its signature, and every token the server issued.

#include "devtools/google/GoogleAPIController.h"
#include "tests/devtools/GoogleApiServer.h"
#include "tests/devtools/TestKeys.h"
#include "tests/engine/TempDir.h"
#include "tests/foundation/FoundationFixture.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace devtoolstest {

inline constexpr const char* kClientEmail = "snorvy-tools@snorvy-quest.iam.example.com";
inline constexpr const char* kScope = "https://www.googleapis.com/auth/androidpublisher";

// What the calls of a test answered, in order.
struct Answer {
    std::string text;
    bool success;
};

class GoogleApiTest : public foundationtest::FoundationTest {
protected:
    GoogleApiTest() : server(kClientEmail, kScope) {
        keyFile = folder.file("service-account.p12");
        writeFile(keyFile, TestKeys::shared().pkcs12());
        GoogleAPIController::configure(settingsFor(keyFile));
    }

    ~GoogleApiTest() override {
        GoogleAPIController::configure({});
        GoogleAPIController::setUtcClock(nullptr);
    }

    void TearDown() override {
        for (const std::string& leak : secretsInLog())
            ADD_FAILURE() << "a secret reached the log: " << leak;
    }

    GoogleAPISettings settingsFor(const std::string& key) const {
        GoogleAPISettings settings;
        settings.clientEmail = kClientEmail;
        settings.scope = kScope;
        settings.keyFile = key;
        settings.certPassword = std::string(TestKeys::password);
        settings.googleGenericAPIHost = server.baseUrl();
        settings.googleSheetAPIHost = server.baseUrl();
        settings.requestTimeoutSeconds = 10;
        return settings;
    }

    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Runs frames (with a short real pause each, for the server's thread) until the condition
    // holds or about ten seconds have passed.
    bool stepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 5000; ++frame) {
            if (condition()) return true;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    using Answer = devtoolstest::Answer;
    GoogleAPIController::TextCallback recordInto(std::vector<Answer>& answers) {
        return [&answers](const std::string& text, bool success) { answers.push_back({text, success}); };
    }

    std::vector<std::string> secretsInLog() {
        std::vector<std::string> secrets{std::string(TestKeys::password), TestKeys::shared().pemBodyLine()};
        for (const std::string& token : server.issuedTokens())
            secrets.push_back(token);
        for (const std::string& assertion : server.assertions()) {
            if (assertion.empty()) continue;
            secrets.push_back(assertion);
            secrets.push_back(assertion.substr(assertion.rfind('.') + 1));
        }
        std::vector<std::string> leaks;
        for (const auto& line : log.lines)
            for (const std::string& secret : secrets)
                if (!secret.empty() && line.message.find(secret) != std::string::npos)
                    leaks.push_back(line.message);
        return leaks;
    }

    enginetest::TempDir folder;
    std::string keyFile;
    GoogleApiServer server;
};

} // namespace devtoolstest
