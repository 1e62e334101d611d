// Two headless runs of the game over one documents folder: the first downloads the A/B group
// document from a server on 127.0.0.1 and logs the groups it takes; the second, with the server
// gone, takes them from the cached document.

#include "tests/platform/HttpServer.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs the command, giving what it wrote to stdout and stderr.
std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return output;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    ::pclose(pipe);
    return output;
}

std::string freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "snorvy-groups-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

TEST(GroupDocumentRun, TheFirstRunDownloadsTheGroupsAndTheSecondUsesTheCache) {
    const std::string documents = freshFolder();
    ASSERT_FALSE(documents.empty());
    std::atomic<int> requests{0};
    std::string url;
    auto game = [&](const std::string& address) {
        // Nothing else goes to the network: the probe and the time servers point at a closed port.
        return run(std::string(SNORVY_BINARY) + " --headless --frames 150 --log-level all --documents-dir " +
                   documents + " -GroupConfigURL " + address +
                   " '-internet probe url' http://127.0.0.1:9/generate_204 -CloudTimeNTPServer1 127.0.0.1:9"
                   " -CloudTimeNTPServer2 127.0.0.1:9 -CloudTimeNTPServer3 127.0.0.1:9");
    };

    std::string first;
    {
        testsupport::HttpServer server;
        // The address keeps its case from the command line to the request.
        server.routes().Get("/Groups/Doc.json", [&](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.set_content(R"({"testGroupDataList":[{"testName":"default","groups":[0,20]},)"
                            R"({"testName":"title_music","groups":[0,30,40]}]})",
                            "application/json");
        });
        server.start();
        url = server.url("/Groups/Doc.json");
        first = game(url);
    }
    EXPECT_EQ(requests, 1);
    EXPECT_NE(first.find("[AnalyticsController] Updating group config from " + url), std::string::npos)
        << first;
    EXPECT_NE(first.find("[GroupTest] updated group values"), std::string::npos) << first;
    EXPECT_NE(first.find("[GroupTest] default: group B"), std::string::npos) << first;
    const bool titleC = first.find("[GroupTest] title_music: group C") != std::string::npos;
    const bool titleD = first.find("[GroupTest] title_music: group D") != std::string::npos;
    EXPECT_TRUE(titleC != titleD) << first;

    // The server is gone; within the cache time the cached document is applied, untouched.
    const std::string second = game(url);
    EXPECT_EQ(second.find("Updating group config from"), std::string::npos) << second;
    EXPECT_EQ(second.find("GroupConfigURL failed"), std::string::npos) << second;
    EXPECT_NE(second.find("[GroupTest] default: group B"), std::string::npos) << second;
    EXPECT_NE(second.find(std::string("[GroupTest] title_music: group ") + (titleC ? "C" : "D")),
              std::string::npos)
        << "the group drawn in the first run is kept\n"
        << second;
    std::filesystem::remove_all(documents);
}

} // namespace
