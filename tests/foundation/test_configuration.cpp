/*
 * Checks how configuration text is split into named scripts and how the boot step runs the one
 * called bootstrap. The first fixture puts text on a live controller, calls loadConfiguration and
 * reads the scripts back by name; hackParse and sandblastCachedConfig are static calls tested
 * beside it. The second fixture adds a booter to that controller, starts it from inside a
 * component's update and notes the frame in which its callback runs. What the scripts set is read
 * back from EnvironmentController. Tests that point engine::Paths at a temporary folder set it
 * back before they end.
 */
#include "tests/foundation/FoundationFixture.h"

#include "engine/core/Paths.h"
#include "engine/core/RemoteSettings.h"
#include "engine/core/Time.h"
#include "foundation/config/ConfigurationController.h"
#include "foundation/config/ConfigurationControllerBooter.h"
#include "foundation/files/SystemHelper.h"
#include "tests/engine/TempDir.h"

#include <filesystem>
#include <fstream>

using EC = EnvironmentController;
using engine::GameObject;
using foundationtest::FoundationTest;

namespace {

class ConfigurationTest : public FoundationTest {
protected:
    ConfigurationTest() {
        configuration = GameObject::create("config")->addComponent<ConfigurationController>();
    }
    // A load replaces the scripts of the load before it, so a test can load twice and compare. The
    // text must be set first, because loadConfiguration reads localConfig.
    void load(const std::string& text) {
        configuration->localConfig = text;
        configuration->loadConfiguration();
    }
    std::vector<std::string> lines(const std::string& name) { return configuration->scriptWithName(name); }

    ConfigurationController* configuration = nullptr;
};

// Four kinds of line are dropped inside a script: comments, lines that begin with a tab, lines of
// one character and blank lines. The script goes on after them, so both setconfig lines land in
// it.
TEST_F(ConfigurationTest, SkippedLinesAndScriptLines) {
    load("::stats\nsetconfig\ta\t1\n// a comment\n\tindented\nx\n\nsetconfig\tb\t2\n");
    EXPECT_EQ(lines("stats"), (std::vector<std::string>{"setconfig\ta\t1", "setconfig\tb\t2"}));
}

// Text above the first header belongs to no script. A header's name ends at the first tab, and
// lookups ignore case, so "::boot" starts the script "::Boot" afresh and "first" is lost. A bare
// "::" has no name: "orphan" joins neither boot nor a script of its own. Spaces and colons drop
// out of a name, which turns ":: :: Odd::Name" into oddname. Headers without lines are not
// counted, so boot and oddname make 2.
TEST_F(ConfigurationTest, HeadersNameScripts) {
    load("above\n::Boot\tignored\tfields\nfirst\n:: Stats\n::empty\n::boot\nsecond\n::\norphan\n:: :: "
         "Odd::Name\nodd\n");
    EXPECT_EQ(lines("boot"), (std::vector<std::string>{"second"}));
    EXPECT_EQ(lines("BOOT"), (std::vector<std::string>{"second"}));
    EXPECT_TRUE(lines("stats").empty());
    EXPECT_TRUE(lines("empty").empty());
    EXPECT_EQ(lines("oddname"), (std::vector<std::string>{"odd"}));
    EXPECT_EQ(configuration->scriptCount(), 2u);
    // The name parser keeps the case it finds; ignoring case is left to the lookup.
    EXPECT_EQ(ConfigurationController::scriptNameFromLine("::Boot\tx"), "Boot");
    EXPECT_EQ(ConfigurationController::scriptNameFromLine(":: boot"), "boot");
}

TEST_F(ConfigurationTest, LinesKeepTheirTextExactly) {
    load("::s\nSetConfig\tMixed Case \t Value \n");
    EXPECT_EQ(lines("s"), (std::vector<std::string>{"SetConfig\tMixed Case \t Value "}));
}

// The one-character line is the delicate case: with its carriage return still attached, "x" would
// be two characters long and would pass as a command.
TEST_F(ConfigurationTest, CrlfReadsLikeLf) {
    const std::string lf =
        "// note\n::bootstrap\nsetconfig\ta\t1\nx\n\nsetconfig\tb\t2\n::languagePatch\nkey\tEnglish\n";
    std::string crlf;
    for (char c : lf) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    load(lf);
    // The results are copied out before the second load replaces the scripts.
    auto bootLf = lines("bootstrap");
    auto patchLf = lines("languagepatch");
    load("\xEF\xBB\xBF" + crlf);
    EXPECT_EQ(lines("bootstrap"), bootLf);
    EXPECT_EQ(lines("languagepatch"), patchLf);
    // Without this, two empty results would also compare equal.
    EXPECT_EQ(bootLf.size(), 2u);
}

TEST_F(ConfigurationTest, TheTextComesFromTheDataFolderWhenNotSet) {
    enginetest::TempDir data;
    std::filesystem::create_directories(data.path() + "/config");
    std::ofstream(data.path() + "/config/configuration.txt") << "::bootstrap\nsetconfig\tfrom file\tyes\n";
    engine::Paths::setDataDir(data.path());
    // An unset localConfig sends the load to the data folder. An empty string would still be a set
    // value.
    configuration->localConfig.reset();
    configuration->loadConfiguration();
    engine::Paths::setDataDir("");
    EXPECT_EQ(lines("bootstrap").size(), 1u);

    // localConfig is not reset again: the first load must have left it unset, or the second would
    // never look for the missing file. The failed read must also clear the old script, not leave
    // it in use.
    configuration->localConfigAsset = "config/missing.txt";
    engine::Paths::setDataDir(data.path());
    configuration->loadConfiguration();
    engine::Paths::setDataDir("");
    EXPECT_TRUE(lines("bootstrap").empty());
    EXPECT_TRUE(loggedError("[ConfigurationController] Cannot read the configuration text"));
}

// The first field selects a line without regard to case, and the number picks the field to return,
// in lower case. With field 2 the first three rows give a, b, a, and the flag that drops repeats
// leaves a, b. The bare "lootEntry" row has no field 2 and is skipped. Without a number the whole
// line comes back with its case kept, less any carriage return.
TEST_F(ConfigurationTest, HackParseScansRawLines) {
    const std::string text =
        "lootEntry\tTable\tA\t1\nLOOTENTRY\ttable\tb\t2\nlootEntry\ttable\tA\nother\tx\nlootEntry\n";
    EXPECT_EQ(ConfigurationController::hackParse(text, "LootEntry", 2, false),
              (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(ConfigurationController::hackParse(text, "lootentry", 2, true),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ConfigurationController::hackParse(text, "other", true),
              (std::vector<std::string>{"other\tx"}));
    EXPECT_EQ(ConfigurationController::hackParse("A\tB\r\n", "a", false), (std::vector<std::string>{"A\tB"}));
    configuration->localConfig = text;
    // With no text given, the static call falls back on the live controller's localConfig.
    EXPECT_EQ(ConfigurationController::hackParse(std::nullopt, "other", 1, false),
              (std::vector<std::string>{"x"}));
}

// "notcore.dmp" contains the save name but does not begin with it, so it must survive.
TEST_F(ConfigurationTest, SandblastDeletesOnlyTheSaveFiles) {
    enginetest::TempDir documents;
    engine::Paths::setDocumentsDir(documents.path());
    for (const char* name : {"core.dmp.2.0", "core.dmp.2.1.online", "prefs.json", "notcore.dmp"})
        std::ofstream(documents.file(name)) << "x";
    ConfigurationController::sandblastCachedConfig();
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(documents.path()))
        left.push_back(e.path().filename());
    // A directory iterator promises no order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    engine::Paths::setDocumentsDir("");
    EXPECT_EQ(left, (std::vector<std::string>{"notcore.dmp", "prefs.json"}));
    EXPECT_TRUE(logged(engine::LogType::Info, "Yes, deleting: "));
}

class ConfigurationBooterTest : public ConfigurationTest {
protected:
    ConfigurationBooterTest() {
        booter = GameObject::create("booter")->addComponent<ConfigurationControllerBooter>();
        step();
    }
    // Starts the step in the current frame F (from inside a routine, as the chain does) and
    // records the frame of completion.
    void startBoot() {
        // The starter first updates in the next step, so that frame is F, one past the current
        // count.
        startFrame = engine::Time::frameCount() + 1;
        struct Starter : engine::Component {
            std::function<void()> once;
            void update() override {
                // The function is emptied before it is called, so the later updates of the starter
                // do nothing.
                if (once) std::exchange(once, nullptr)();
            }
        };
        auto* starter = GameObject::create("starter")->addComponent<Starter>();
        starter->once = [this] {
            booter->bootstrap([this] { completedFrame = engine::Time::frameCount(); });
        };
    }
    // Each line writes the same key, so the value left at the end tells which line ran last: 30
    // lines leave 29.
    std::string scriptOf(int lines, const std::string& key = "line") {
        std::string text = "::bootstrap\n";
        for (int i = 0; i < lines; ++i)
            text += "setconfig\t" + key + "\t" + std::to_string(i) + "\n";
        return text;
    }
    ConfigurationControllerBooter* booter = nullptr;
    uint64_t startFrame = 0;
    uint64_t completedFrame = 0;
};

// The 30 lines fit in the first slice at F+2. The remote settings still take F+3, so completion
// comes at F+4.
TEST_F(ConfigurationBooterTest, AShortScriptCompletesInTheFourthFrame) {
    configuration->localConfig = scriptOf(30);
    startBoot();
    step(6);
    EXPECT_EQ(completedFrame, startFrame + 4);
    EXPECT_EQ(EC::intForKey("line"), 29);
    EXPECT_TRUE(logged(engine::LogType::Info, "[CONFIGBOOTER] running config boot script..."));
}

// Each line adds one to count, so the value after a frame is the number of lines run so far: 49,
// then 49 + 50 = 99, then 99 + 21 = 120. Completion takes a frame of its own after the last slice.
TEST_F(ConfigurationBooterTest, ALongScriptRunsInSlicesAroundTheRemoteSettings) {
    std::string text = "::bootstrap\n";
    for (int i = 0; i < 120; ++i)
        text += "evaluate\tcount + 1\tcount\n";
    configuration->localConfig = text;
    startBoot();
    std::vector<int> counts;
    for (int frame = 0; frame < 8; ++frame) {
        step();
        counts.push_back(EC::intForKey("count"));
    }
    // F: wait; F+1: load; F+2: 49 lines; F+3: remote settings; F+4: 50; F+5: 21; F+6: complete.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 49, 49, 99, 120, 120, 120}));
    EXPECT_EQ(completedFrame, startFrame + 6);
    EXPECT_TRUE(logged(engine::LogType::Info, "[CONFIGBOOTER] Slice 1: ran 50 commands, more to come"));
    EXPECT_TRUE(logged(engine::LogType::Info, "[CONFIGBOOTER] Slice 2: ran 50 commands, more to come"));
    EXPECT_TRUE(logged(engine::LogType::Info, "[CONFIGBOOTER] Slice 3: ran 21 commands, script done"));
}

TEST_F(ConfigurationBooterTest, RemoteSettingsLandAfterTheFirstSlice) {
    std::string text = "::bootstrap\nsetconfig\tearly\tscript\n";
    for (int i = 0; i < 60; ++i)
        text += "echo\n";
    text += "setconfig\tlate\tscript\n";
    configuration->localConfig = text;
    engine::RemoteSettings::set("early", "remote");
    engine::RemoteSettings::set("late", "remote");
    engine::RemoteSettings::set("coins_per_level", "5");
    engine::RemoteSettings::set("empty_one", "");
    startBoot();
    step(8);
    EXPECT_EQ(EC::stringForKey("early"), "remote");
    EXPECT_EQ(EC::stringForKey("late"), "script");
    EXPECT_EQ(EC::intForKey("coins_per_level"), 5);
    EXPECT_EQ(EC::intForKey("coins per level"), 5);
    EXPECT_EQ(EC::stringForKey("empty_one"), std::nullopt);
    EXPECT_EQ(EC::stringForKey("empty one"), std::nullopt);
}

TEST_F(ConfigurationBooterTest, AMissingBootstrapScriptStillCompletes) {
    configuration->localConfig = "::other\necho\n";
    startBoot();
    step(6);
    // Zero is the starting value and stands for a callback that never ran.
    EXPECT_NE(completedFrame, 0u);
    EXPECT_TRUE(loggedError("[SharedCommands] cannot find script: bootstrap"));
}

// The fixtures above create a controller in their constructor, so this test does without them and
// sets up its own engine, log recorder and log level. The stores outlive a test, so they are reset
// on the way in and on the way out.
TEST(ConfigurationBooterWithoutController, StopsTheBootWithAnError) {
    foundationtest::resetFoundationStores();
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    enginetest::LogRecorder log;
    engine::Engine engine;
    auto* booter = GameObject::create("booter")->addComponent<ConfigurationControllerBooter>();
    bool completed = false;
    booter->bootstrap([&] { completed = true; });
    for (int i = 0; i < 6; ++i)
        engine.step(1 / 60.f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(
        log.contains(engine::LogType::Error,
                     "[ConfigurationControllerBooter] Cannot find ConfigurationController to boot it."));
    foundationtest::resetFoundationStores();
}

} // namespace
