/*
 * Runs configuration sheets against a loopback HTTP server and checks which text wins: the shipped
 * one, the cached one or a fresh download. A check asks for a manifest, compares its version with
 * the minor version of the app, may then fetch a package, and loads whatever configFile returns.
 * The cache is a text file and a version file in a temporary documents folder, which tests seed
 * beforehand and inspect afterwards. Later fixtures cover the booter that hands the text to
 * ConfigurationController, the package format, and the requester with its installable reader.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "foundation/config/ConfigurationController.h"
#include "foundation/sheets/ConfigurationPackage.h"
#include "foundation/sheets/ConfigurationSheetBooter.h"
#include "foundation/sheets/ConfigurationTextSheet.h"
#include "foundation/sheets/GoogleDocConfig.h"
#include "foundation/sheets/GoogleDocRequester.h"
#include "tests/engine/TempDir.h"
#include "tests/foundation/FoundationFixture.h"
#include "tests/platform/HttpServer.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// What a configuration server answers, path by path; unknown paths are 404. Hits are counted.
class SheetServer {
public:
    SheetServer() {
        // Each connection carries one request, so no server thread stays tied to an idle
        // connection.
        server_.routes().set_keep_alive_max_count(1);
        server_.routes().Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while the test thread changes replies and reads
            // hits, so the maps are touched under this lock alone.
            std::unique_lock<std::mutex> lock(mutex_);
            ++hits_[req.path];
            const auto found = replies_.find(req.path);
            if (found == replies_.end()) {
                res.status = 404;
                return;
            }
            if (found->second.first == kSilent) {
                // The wait gives up the mutex, so reply and hits keep working while a silent
                // request is parked. It ends after three seconds or when the destructor sets the
                // flag.
                released_.wait_for(lock, std::chrono::seconds(3), [this] { return release_; });
                return;
            }
            res.status = found->second.first;
            res.set_content(found->second.second, "application/octet-stream");
        });
        server_.start();
    }
    // The flag is set under the lock and the waiters are woken before stop, so a parked handler
    // can return at once and does not hold up the shutdown for the rest of its three seconds.
    ~SheetServer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
    }
    // A status that makes the path accept the request and answer nothing.
    static constexpr int kSilent = -1;
    // A second reply for the same path replaces the first, which lets a loop change the server's
    // answer between its cases.
    void reply(const std::string& path, std::string body, int status = 200) {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_[path] = {status, std::move(body)};
    }
    int hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Asking about a path nobody requested adds it with a count of zero.
        return hits_[path];
    }
    std::string base() const { return server_.url("/sheets/"); }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::map<std::string, std::pair<int, std::string>> replies_;
    std::map<std::string, int> hits_;
    // Declared last, so it is destroyed first: its handlers use the mutex and the maps above,
    // which must still exist while it winds down.
    testsupport::HttpServer server_;
};

// Replaces what the real game would supply (file name, app version, platform) with plain fields,
// and records the text of each load in order. Version 1.4.2 asks the server in folder 1.4 and has
// minor version 2, the number a manifest must reach.
class TestSheet : public GoogleDocConfig {
public:
    std::string name = "snorvy_tuning.txt";
    std::string bundle = "1.4.2";
    std::string platform;
    bool throwOnLoad = false;
    std::vector<std::string> loads;

    void loadConfiguration() override {
        // Recorded before the throw, so a load that fails still shows up in the list.
        loads.push_back(configFile());
        if (throwOnLoad) throw std::runtime_error("bad text");
    }
    std::string configurationName() const override { return name; }
    bool shouldLoadFromCloud() override { return true; }
    std::string bundleVersion() const override { return bundle; }
    std::string currentPlatform() const override { return platform; }
};

// The three texts differ in the number of coins alone, so a comparison tells at once whether the
// shipped, cached or fresh one was used.
constexpr const char* kShipped = "::bootstrap\nset\tcoins\t1\n";
constexpr const char* kCached = "::bootstrap\nset\tcoins\t2\n";
constexpr const char* kFresh = "::bootstrap\nset\tcoins\t3\n";

class ConfigurationSheetsTest : public foundationtest::FoundationTest {
protected:
    ConfigurationSheetsTest() {
        engine::Paths::setDocumentsDir(documents.path());
        freshSheet();
    }
    // A new component, as in a new run of the game.
    void freshSheet() {
        // The old sheet goes at once, not at the end of a frame, so two sheets never share the
        // cache. The files in the documents folder and the server's replies and hit counts stay as
        // they were; completions starts again at zero.
        if (sheet != nullptr) engine::destroyImmediate(sheet->gameObject());
        sheet = engine::GameObject::create("TuningSheet")->addComponent<TestSheet>();
        // The name given here is the key under which the sheet looks for its text in a downloaded
        // package, so packageOf has to use the same one.
        sheet->localConfigFile = {"tuning", kShipped};
        sheet->configurationUrl = server.base();
        completions = 0;
    }
    ~ConfigurationSheetsTest() override { engine::Paths::setDocumentsDir(""); }

    std::string manifestPath() const { return "/sheets/1.4/manifest"; }
    // The doubled slash is the empty platform: it keeps its place in the path between the version
    // and the file name.
    std::string configurationPath() const { return "/sheets/1.4//snorvy_tuning.txt"; }
    void serve(const std::string& manifest, const std::string& package) {
        server.reply(manifestPath(), manifest);
        server.reply(configurationPath(), package);
    }
    static std::string packageOf(const std::string& text) {
        return ConfigurationPackage::pack({{"tuning", text}});
    }

    // The version sits in a second file, named after the first with "_version" added. Both streams
    // close at the end of their statement, so the files are complete before anything reads them.
    void seedCache(const std::string& text, const std::string& version) {
        std::ofstream(documents.file("snorvy_tuning.txt")) << text;
        std::ofstream(documents.file("snorvy_tuning.txt_version")) << version;
    }
    // A file that does not exist reads as an empty string.
    std::string file(const std::string& name) const {
        std::ifstream in(documents.file(name));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void check() {
        sheet->getLatestConfigFromCloud([this] { ++completions; });
    }
    // Frames of 1/60 s until the condition holds, with a wall-clock guard; a short real pause per
    // frame gives the loopback server time to answer.
    template <class Condition> void stepUntil(Condition done, int maxFrames = 3000) {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        for (int i = 0; i < maxFrames && !done() && Clock::now() < deadline; ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    // Waits for a load and not for the completion, because the completion can come earlier, when
    // the download starts.
    void stepUntilLoaded(size_t loads) {
        stepUntil([&] { return sheet->loads.size() >= loads; });
        step(30); // anything that would come late (a second completion) has come by now
    }

    enginetest::TempDir documents;
    SheetServer server;
    TestSheet* sheet = nullptr;
    int completions = 0;
};

// A missing slash after the base is added and an existing one is not doubled. A version lacking
// its second part gets 0, so "3" asks in folder 3.0. A minor part that is absent or not a number,
// as in "1.4.beta", counts as 0.
TEST_F(ConfigurationSheetsTest, UrlsAreBuiltFromTheBaseAndTheVersion) {
    struct Case {
        std::string base, bundle, platform, manifest, configuration;
        int minor;
    };
    for (const Case& c : {
             Case{"http://h/cfg/", "2.1.7", "", "http://h/cfg/2.1/manifest",
                  "http://h/cfg/2.1//snorvy_tuning.txt", 7},
             Case{"http://h/cfg", "2.1.7", "linux", "http://h/cfg/2.1/manifest",
                  "http://h/cfg/2.1/linux/snorvy_tuning.txt", 7},
             Case{"https://h", "3", "", "https://h/3.0/manifest", "https://h/3.0//snorvy_tuning.txt", 0},
             Case{"https://h", "1.4.beta", "", "https://h/1.4/manifest", "https://h/1.4//snorvy_tuning.txt",
                  0},
         }) {
        SCOPED_TRACE(c.base + " " + c.bundle);
        sheet->configurationUrl = c.base;
        sheet->bundle = c.bundle;
        sheet->platform = c.platform;
        EXPECT_EQ(sheet->manifestUrl(), c.manifest);
        EXPECT_EQ(sheet->configurationUri(), c.configuration);
        EXPECT_EQ(sheet->minorVersionNumber(), c.minor);
    }
    // A null part is replaced by a marker and logged with its index counted from zero, while an
    // empty part stays empty and shows as "//". The slash that "a/" already ends with is not
    // repeated.
    EXPECT_EQ(
        GoogleDocConfig::formatUrl({std::string("a/"), std::nullopt, std::string(""), std::string("z")}),
        "a/UNKNOWN_PARAMETER//z");
    EXPECT_TRUE(logged(engine::LogType::Warning, "URL parameter 1is null, this may break the URL"));
}

TEST_F(ConfigurationSheetsTest, TheServerIsASettingAndWithoutOneNothingIsAsked) {
    sheet->configurationUrl.clear();
    EXPECT_EQ(sheet->serverUrl(), "");
    EnvironmentController::addEnvironmentValueForKey(server.base(), GoogleDocConfig::configurationUrlKey);
    EXPECT_EQ(sheet->serverUrl(), server.base());
    for (const char* notWeb : {"file:///etc/", "ftp://h/", "http://"}) {
        EnvironmentController::addEnvironmentValueForKey(notWeb, GoogleDocConfig::configurationUrlKey);
        EXPECT_EQ(sheet->serverUrl(), "") << notWeb;
    }
    EnvironmentController::addEnvironmentValueForKey("", GoogleDocConfig::configurationUrlKey);

    check();
    // No frame has been stepped: without a server the load and the completion happen inside the
    // call.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sheet->loads, std::vector<std::string>{kShipped});
    EXPECT_TRUE(sheet->isBootstrapped());
    EXPECT_FALSE(logged(engine::LogType::Info, "Downloading manifest"));
    EXPECT_TRUE(logged(engine::LogType::Info, "No configuration server is set for snorvy_tuning.txt"));
}

// Covers the whole successful path. The download is written to the cache first and then loaded
// through configFile, which is why the log speaks of locally saved configs although the text has
// just arrived.
TEST_F(ConfigurationSheetsTest, AManifestNotOlderThanTheMinorVersionDownloadsCachesAndLoads) {
    serve("2\n", packageOf(kFresh)); // minor version 2: equal is new enough
    check();
    EXPECT_EQ(completions, 0) << "the manifest is still on its way";
    stepUntilLoaded(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sheet->version, 2);
    EXPECT_EQ(sheet->loads, std::vector<std::string>{kFresh});
    EXPECT_EQ(file("snorvy_tuning.txt"), kFresh);
    EXPECT_EQ(file("snorvy_tuning.txt_version"), "2");
    EXPECT_TRUE(logged(engine::LogType::Info, "[S3 CONFIG] TuningSheet bundle version to check: 1.4.2"));
    EXPECT_TRUE(
        logged(engine::LogType::Info, "[S3 CONFIG] Downloading manifest: " + server.base() + "1.4/manifest"));
    EXPECT_TRUE(logged(engine::LogType::Info, "Loading snorvy_tuning.txt version 2 from cloud"));
    EXPECT_TRUE(
        logged(engine::LogType::Info, "Loading locally saved configs for snorvy_tuning.txt version: 2"));
    EXPECT_EQ(EnvironmentController::stringForKey("configurationFileLoaded_config"), "2");

    // The next run starts from the cache.
    auto* nextRun = engine::GameObject::create("NextRun")->addComponent<TestSheet>();
    // This sheet makes no check. It shares the file name and the documents folder, and that alone
    // gives it the fresh text.
    nextRun->localConfigFile = sheet->localConfigFile;
    EXPECT_EQ(nextRun->configFile(), kFresh);
}

// Version 1 is below the app's 2, so the package is never requested even though the server has it
// ready.
TEST_F(ConfigurationSheetsTest, AnOlderManifestKeepsTheLocalText) {
    seedCache(kCached, "1");
    serve("1", packageOf(kFresh));
    check();
    stepUntilLoaded(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sheet->loads, std::vector<std::string>{kCached});
    EXPECT_EQ(server.hits(configurationPath()), 0);
    EXPECT_TRUE(
        logged(engine::LogType::Info, "[ASSET BUNDLE] asset version:1 is older than our minor version:2"));
    EXPECT_TRUE(logged(engine::LogType::Info, "Cloud snorvy_tuning.txt failed to download."));
}

// The whole manifest must be a number: "4 apples" is not 4 and "1,000" is not 1. The run of
// fourteen nines does not fit a 32-bit integer and gives 0 as well, not a wrapped value.
TEST_F(ConfigurationSheetsTest, AManifestThatIsNotANumberReadsAsVersionZero) {
    for (const std::string manifest :
         {"", "abc", "4 apples", "<html>captive portal</html>", "1,000", "99999999999999"}) {
        SCOPED_TRACE(manifest);
        freshSheet();
        // Seeded anew in each round, because the second half of the previous round overwrote the
        // cache with the fresh text.
        seedCache(kCached, "1");
        serve(manifest, packageOf(kFresh));
        // The server lives through the whole loop and its counts add up, so the check compares
        // with the count from before this round.
        const int downloads = server.hits(configurationPath());
        // Version 0 is older than minor version 2: the local text stays...
        check();
        stepUntilLoaded(1);
        EXPECT_EQ(sheet->version, 0);
        EXPECT_EQ(sheet->loads, std::vector<std::string>{kCached});
        EXPECT_EQ(server.hits(configurationPath()), downloads);
        // ...and an app of minor version 0 downloads it.
        freshSheet();
        // Must be set before the check. With minor version 0 the manifest's 0 is equal, and equal
        // is new enough.
        sheet->bundle = "1.4.0";
        check();
        stepUntilLoaded(1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(sheet->loads, std::vector<std::string>{kFresh});
        EXPECT_EQ(file("snorvy_tuning.txt_version"), "0");
    }
    EXPECT_TRUE(logged(engine::LogType::Warning, "does not hold a version number; it reads as version 0."));
    EXPECT_TRUE(
        logged(engine::LogType::Info, "[ASSET BUNDLE] asset version:0 is older than our minor version:2"));

    // A negative number is a version, and no usable one.
    freshSheet();
    seedCache(kCached, "1");
    // Unlike the texts above, -3 parses as a number, yet it ends in a failure to get the version
    // and not in the message about an older one.
    serve("-3", packageOf(kFresh));
    check();
    stepUntilLoaded(1);
    EXPECT_EQ(sheet->loads, std::vector<std::string>{kCached});
    EXPECT_TRUE(logged(engine::LogType::Info, "[ASSET BUNDLE] failed to get version"));
}

// Manifest 3 is above minor version 2, so each case gets as far as the download and fails there.
// The sheet must then load the cached text once and leave both cache files as they were.
TEST_F(ConfigurationSheetsTest, ABadPackageNeverReplacesTheCacheAndCompletesOnce) {
    // One byte over the limit, the smallest size that has to be refused.
    const std::string oversized(ConfigurationPackage::maxBytes + 1, ' ');
    struct Case {
        std::string name, body;
        int status = 200;
    };
    // Valid JSON is not enough: the assets must be an object that holds text under the sheet's own
    // name. Text made of blanks alone counts as empty. In the UTF-8 case C3 opens a two-byte
    // character, but 28 cannot continue one.
    for (const Case& c : {
             Case{"not json", "PK\x03\x04 binary junk"},
             Case{"html", "<html>hello</html>"},
             Case{"no assets", R"({"files":{"tuning":"x"}})"},
             Case{"assets not an object", R"({"assets":["tuning"]})"},
             Case{"asset missing",
                  packageOf("") == "" ? "" : ConfigurationPackage::pack({{"other", kFresh}})},
             Case{"asset not text", R"({"assets":{"tuning":42}})"},
             Case{"empty text", packageOf("  \n")},
             Case{"ill-formed utf-8", "{\"assets\":{\"tuning\":\"\xC3\x28\"}}"},
             Case{"oversized", oversized},
             Case{"refused", "", 404},
         }) {
        SCOPED_TRACE(c.name);
        freshSheet();
        seedCache(kCached, "1");
        server.reply(manifestPath(), "3");
        server.reply(configurationPath(), c.body, c.status);
        check();
        stepUntilLoaded(1);
        EXPECT_EQ(completions, 1) << "the completion came when the download started, and only then";
        EXPECT_EQ(sheet->loads, std::vector<std::string>{kCached});
        EXPECT_EQ(file("snorvy_tuning.txt"), kCached);
        EXPECT_EQ(file("snorvy_tuning.txt_version"), "1");
        EXPECT_TRUE(logged(engine::LogType::Info, "Cloud snorvy_tuning.txt failed to download."));
    }
    EXPECT_TRUE(logged(engine::LogType::Info, "[ASSET BUNDLE] null bundle. getting out."));
    EXPECT_TRUE(logged(engine::LogType::Info, "[ASSET BUNDLE] www download error:"));
    // A failed download is an expected event and is logged as information, so the error count
    // stays at zero.
    EXPECT_EQ(errorCount(), 0);
}

// No cache is seeded here, so the fallback is the shipped text and not a cached one.
TEST_F(ConfigurationSheetsTest, AnUnreachableManifestFallsBackToTheShippedText) {
    server.reply(manifestPath(), "oops", 500);
    check();
    stepUntilLoaded(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sheet->loads, std::vector<std::string>{kShipped});
    EXPECT_TRUE(logged(engine::LogType::Info, "Loading factory configs for snorvy_tuning.txt"));
    EXPECT_TRUE(logged(engine::LogType::Warning, "-->ERROR:HTTP 500"));
}

TEST_F(ConfigurationSheetsTest, ASilentManifestTimesOutAfterFiveSecondsOfRealTime) {
    // The server takes the request and never answers; the engine's real clock, stepped a quarter
    // second a frame, runs the time-out.
    double fakeNow = 0;
    engine.setRealClock([&] { return fakeNow; });
    server.reply(manifestPath(), "", SheetServer::kSilent);
    check();
    int frames = 0;
    // Each frame adds a quarter second, so five seconds are reached at frame 20, and the upper
    // bound of 5.5 leaves two frames of slack. The loop makes no real pause, because the time-out
    // has to fire before the server's own three-second hold runs out. The limit of 100 frames ends
    // the loop if no load ever comes.
    while (sheet->loads.empty() && frames < 100) {
        fakeNow += 0.25;
        step();
        ++frames;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sheet->loads, std::vector<std::string>{kShipped});
    EXPECT_GE(fakeNow, 5.0);
    EXPECT_LE(fakeNow, 5.5);
    EXPECT_TRUE(logged(engine::LogType::Warning, "taking too long.. bailed"));
}

// Three checks leave one request, one load and one completion. The callbacks of the second and
// third are dropped, so a caller must not wait for them.
TEST_F(ConfigurationSheetsTest, OnlyTheFirstCheckOfARunDoesAnything) {
    serve("2", packageOf(kFresh));
    check();
    check(); // while the manifest is on its way
    stepUntilLoaded(1);
    check(); // after it
    step(30);
    EXPECT_EQ(server.hits(manifestPath()), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sheet->loads.size(), 1u);
}

// The text decides and the version is extra: an unreadable version still lets the cached text
// load, logged as "unknown" and with no environment value. An empty text file is passed over even
// when its version file is good.
TEST_F(ConfigurationSheetsTest, TheCachedTextIsReadOnlyWhenItIsThere) {
    struct Case {
        std::string name, text, version, expected, loggedVersion;
        std::optional<std::string> value;
    };
    for (const Case& c : {
             Case{"whole", kCached, "7\n", kCached, "7", "7"},
             Case{"version unreadable", kCached, "seven", kCached, "unknown", std::nullopt},
             Case{"empty cache", "", "7", kShipped, "", std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        // Clears the value left by the case before; otherwise the "7" of the first case would
        // still be there in the second.
        EnvironmentController::reset();
        seedCache(c.text, c.version);
        EXPECT_EQ(sheet->configFile(), c.expected);
        EXPECT_EQ(EnvironmentController::stringForKey("configurationFileLoaded_config"), c.value);
        if (!c.loggedVersion.empty()) {
            EXPECT_TRUE(
                logged(engine::LogType::Info,
                       "Loading locally saved configs for snorvy_tuning.txt version: " + c.loggedVersion));
        }
    }
    // The version file stays behind, which shows that it does not make a cache by itself.
    std::filesystem::remove(documents.file("snorvy_tuning.txt"));
    EXPECT_EQ(sheet->configFile(), kShipped);
    EXPECT_TRUE(logged(engine::LogType::Info, "Loading factory configs for snorvy_tuning.txt"));

    // A name that is not a plain file name is never read or written outside the documents folder.
    sheet->name = "../escape.txt";
    EXPECT_EQ(sheet->configFile(), kShipped);
    EXPECT_TRUE(loggedError("is not a plain file name"));
}

// With no server set, the load and the callback both run inside this call, so an exception that
// got out would end the test here. Each is logged, the callback still runs after the failed load,
// and the sheet still counts as bootstrapped.
TEST_F(ConfigurationSheetsTest, ThrowingLoadsAndCompletionsAreContained) {
    sheet->configurationUrl.clear();
    sheet->throwOnLoad = true;
    sheet->getLatestConfigFromCloud([] { throw std::runtime_error("caller broke"); });
    EXPECT_TRUE(loggedError("bad text"));
    EXPECT_TRUE(loggedError("caller broke"));
    EXPECT_TRUE(sheet->isBootstrapped());
}

// Uses the real text sheet with the same cache name and version as TestSheet, so the helpers for
// seeding, serving and reading files work unchanged. The booter sits on the sheet's own object,
// while the controller has a separate one.
class ConfigurationSheetBooterTest : public ConfigurationSheetsTest {
protected:
    ConfigurationSheetBooterTest() {
        controller =
            engine::GameObject::create("ConfigurationController")->addComponent<ConfigurationController>();
        controller->localConfig = kShipped;
        auto* object = engine::GameObject::create("ConfigurationSheet");
        textSheet = object->addComponent<ConfigurationTextSheet>();
        textSheet->cacheFileName = "snorvy_tuning.txt";
        textSheet->appVersion = "1.4.2";
        booter = object->addComponent<ConfigurationSheetBooter>();
    }
    void boot() {
        booter->bootstrap([this] { ++completions; });
    }
    ConfigurationController* controller = nullptr;
    ConfigurationTextSheet* textSheet = nullptr;
    ConfigurationSheetBooter* booter = nullptr;
};

// The fixture gives the shipped text to the controller alone. After the boot the sheet holds it as
// its fallback, and the controller's text has been replaced by the cached one, ready for
// loadConfiguration.
TEST_F(ConfigurationSheetBooterTest, TheCachedTextIsInPlaceBeforeTheConfigurationStep) {
    std::ofstream(documents.file("snorvy_tuning.txt")) << "::bootstrap\nset\tcoins\t2\n";
    std::ofstream(documents.file("snorvy_tuning.txt_version")) << "1";
    boot();
    EXPECT_EQ(completions, 1) << "no server is set: the step completes at once";
    EXPECT_EQ(controller->localConfig, std::optional<std::string>(kCached));
    EXPECT_EQ(textSheet->localConfigFile.text, kShipped) << "the shipped text stays the fallback";
    EXPECT_FALSE(textSheet->shouldLoadFromCloud());
}

// The step completes when the download starts, so the controller splits the shipped text into
// scripts first. The later arrival replaces localConfig and the cache file, but the scripts keep
// coins at 1 until a load splits the text again. The asset is called "configuration" here, not
// "tuning".
TEST_F(ConfigurationSheetBooterTest, ACopyArrivingDuringTheRunDoesNotResplitTheScripts) {
    textSheet->configurationUrl = server.base();
    serve("2", ConfigurationPackage::pack({{"configuration", kFresh}}));
    boot();
    stepUntil([&] { return completions > 0; });
    ASSERT_EQ(completions, 1);
    controller->loadConfiguration(); // the configuration step
    stepUntil([&] { return controller->localConfig == std::optional<std::string>(kFresh); });
    EXPECT_EQ(controller->localConfig, std::optional<std::string>(kFresh));
    EXPECT_EQ(controller->scriptWithName("bootstrap"), std::vector<std::string>{"set\tcoins\t1"});
    EXPECT_EQ(file("snorvy_tuning.txt"), kFresh);
}

// A missing sheet is logged as an error and the callback is withheld, so whatever waits for this
// step does not go on.
TEST_F(ConfigurationSheetBooterTest, WithoutItsSheetTheStepNeverCompletes) {
    engine::destroyImmediate(textSheet);
    boot();
    step(5);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(loggedError("[ConfigurationSheetBooter] Cannot find ConfigurationTextSheet to boot it."));
}

// The text mixes what an encoder could damage: a carriage return, tabs, quotes, a backslash and
// characters beyond ASCII. An empty asset is kept by the package itself; it is the sheet that
// refuses empty text after a download. An absent name gives null, which keeps it apart from an
// empty text.
TEST(ConfigurationPackageTest, PackedTextsComeBackUnchanged) {
    const ConfigurationPackage::Assets assets{{"tuning", "::bootstrap\r\nset\tcoins\t\"1\"\n\\ é ✓"},
                                              {"b", ""}};
    const auto package = ConfigurationPackage::fromText(ConfigurationPackage::pack(assets));
    ASSERT_TRUE(package);
    EXPECT_EQ(package->assets(), assets);
    EXPECT_EQ(package->textAsset("missing"), nullptr);
}

// The installed reader is static and outlives a test, so the destructor removes it for both
// possible owners. An owner is known by its address, and the integer "other" serves as a second
// one.
class GoogleDocRequesterTest : public foundationtest::FoundationTest {
protected:
    ~GoogleDocRequesterTest() override {
        GoogleDocRequester::uninstall(this);
        GoogleDocRequester::uninstall(&other);
    }
    int other = 0;
    int answers = 0;
};

TEST_F(GoogleDocRequesterTest, WithoutAReaderARequestIsLoggedAndAnsweredAsFailed) {
    ASSERT_FALSE(GoogleDocRequester::installed());
    // Starts as true so that a false at the end can have come from the callback alone.
    bool succeeded = true;
    GoogleDocRequester::requestSpreadsheet({GoogleDocUri{}}, [&](const std::string&, bool success) {
        ++answers;
        succeeded = success;
    });
    step(5);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(logged(engine::LogType::Warning, "[GoogleDocRequester] No spreadsheet reader is installed"));
}

TEST_F(GoogleDocRequesterTest, AnInstalledReaderGetsTheDocumentsAndTheCallback) {
    std::vector<std::string> asked;
    // The reader answers during the request, so the results can be checked without stepping a
    // frame.
    GoogleDocRequester::install(
        this, [&](const std::vector<GoogleDocUri>& docs, GoogleDocRequester::Callback done) {
            for (const GoogleDocUri& doc : docs)
                asked.push_back(doc.googleDocID + ":" + doc.sheetIds.front());
            done("joined", true);
        });
    GoogleDocUri doc;
    doc.googleDocID = "doc-1";
    std::string text;
    GoogleDocRequester::requestSpreadsheet({doc}, [&](const std::string& t, bool) { text = t; });
    EXPECT_EQ(asked, std::vector<std::string>{"doc-1:0"}) << "a record reads its first sheet by default";
    EXPECT_EQ(text, "joined");

    GoogleDocRequester::uninstall(&other); // not its owner: stays
    EXPECT_TRUE(GoogleDocRequester::installed());
    // Installing under a second owner replaces the first reader. This one answers and then throws:
    // the exception is logged, and the failure answer that would normally follow must be held
    // back, or the caller would be called twice.
    GoogleDocRequester::install(&other, [](const auto&, GoogleDocRequester::Callback done) {
        done("half", true);
        throw std::runtime_error("no client");
    });
    GoogleDocRequester::requestSpreadsheet({doc}, [&](const std::string&, bool) { ++answers; });
    EXPECT_TRUE(loggedError("no client"));
    EXPECT_EQ(answers, 1) << "a reader that answers and then throws is answered once";
}

} // namespace
