/*
 * Boots a flag loader from a list of command line items and checks what ends up in the environment
 * values, the log level and the boot counter. The items come from two places, the list on the
 * configuration component and the arguments of the process, and the latter win. A mark in the
 * environment values makes the loader act once, so tests that boot repeatedly either reset those
 * values first or check that the second boot does nothing. The last tests read flags directly,
 * without a boot.
 */
#include "tests/foundation/FoundationFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "foundation/config/BuildTimeConfig.h"
#include "foundation/config/BuildTimeFlagLoader.h"
#include "foundation/config/FoundationTuningKeys.h"
#include "ui/config/UiTuningKeys.h"

using EC = EnvironmentController;
using engine::GameObject;
using foundationtest::FoundationTest;

namespace {

class BuildTimeFlagsTest : public FoundationTest {
protected:
    // Runs after the base fixture has cleared the stores. Preferences and process arguments are
    // not part of that reset, so they are handled here.
    BuildTimeFlagsTest() {
        engine::PlayerPrefs::setStore(nullptr);
        BuildTimeConfig::setProcessArguments({});
        auto* object = GameObject::create("boot");
        config = object->addComponent<BuildTimeConfig>();
        loader = object->addComponent<BuildTimeFlagLoader>();
        loader->buildTimeConfigTemplate = config;
    }
    // The arguments are held statically and some tests silence the log, so both are put back for
    // whatever runs next.
    ~BuildTimeFlagsTest() override {
        BuildTimeConfig::setProcessArguments({});
        TDebug::SetLogLevel(TDebug::LogLevel::All);
    }
    // The completion writes to a local variable, so the result is true only if the loader
    // completes before bootstrap returns.
    bool boot() {
        bool completed = false;
        loader->bootstrap([&] { completed = true; });
        return completed;
    }
    BuildTimeConfig* config = nullptr;
    BuildTimeFlagLoader* loader = nullptr;
};

TEST_F(BuildTimeFlagsTest, FlagsAreStoredAsGivenUnderTheirNames) {
    struct Case {
        std::vector<std::string> items;
        const char* key;
        std::optional<std::string> stored;
    };
    // Keys are found in any case while values keep theirs. Quotes join items, so "Big and Game"
    // become Big Game. A flag followed directly by another flag has no value and is not stored.
    const Case cases[] = {
        {{"-GroupConfigURL", "http://host/Doc.json"}, "groupconfigurl", "http://host/Doc.json"},
        {{"-customer support url", "https://Support.Example/Redeem"},
         "Customer Support URL",
         "https://Support.Example/Redeem"},
        {{"-title", "\"Big", "Game\""}, "title", "Big Game"},
        {{"-a", "-b", "x"}, "a", std::nullopt},
        {{"-a", "-b", "x"}, "b", "x"},
        {{"-verboselogging", "YES"}, "verboselogging", "YES"},
    };
    for (const Case& c : cases) {
        // Also removes the mark of an earlier boot; without this only the first case would be
        // applied.
        EC::reset();
        config->commandLineArgs = c.items;
        EXPECT_TRUE(boot());
        EXPECT_EQ(EC::stringForKey(c.key), c.stored) << c.items[0];
    }
    EXPECT_TRUE(EC::boolForKey(kBuildTimeFlagLoaderDidBootKey));
}

TEST_F(BuildTimeFlagsTest, WordsGivenAsFlagsAreReadInAnyCase) {
    struct Case {
        const char* marketplace;
        EnvironmentMarketplace read;
    };
    // The whole word has to match: "Googles" is Unknown although it begins with a known name.
    for (const Case& c :
         {Case{"Google", EnvironmentMarketplace::GooglePlay}, Case{"AMAZON", EnvironmentMarketplace::Amazon},
          Case{"iOS", EnvironmentMarketplace::iOS}, Case{"tvOS", EnvironmentMarketplace::tvOS},
          Case{"Googles", EnvironmentMarketplace::Unknown}}) {
        EC::reset();
        config->commandLineArgs = {"-marketplaceForLinking", c.marketplace, "-autoTestingMode", "Yes"};
        boot();
        EXPECT_EQ(EC::marketplace(), c.read) << c.marketplace;
        EXPECT_TRUE(EC::boolForKey(kAutoTestingModeKey));
    }
    // One count for each of the five cases: resetting the environment values leaves the
    // preferences alone.
    EXPECT_EQ(engine::PlayerPrefs::getInt("bootCounter"), 5);
}

TEST_F(BuildTimeFlagsTest, VerboseLoggingSetsTheLogLevel) {
    // Starts silent, so the loader's message can appear only if the level is raised before it is
    // written.
    TDebug::SetLogLevel(TDebug::LogLevel::None);
    config->commandLineArgs = {"-verboselogging", "YES"};
    boot();
    EXPECT_TRUE(logged(engine::LogType::Info, "[BuildTimeFlagLoader] Setting Verbose Logging."));
    TDebug::Log("visible");
    EXPECT_TRUE(logged(engine::LogType::Info, "visible"));
    EXPECT_EQ(EC::stringForKey(kVerboseLoggingKey), "YES");
}

TEST_F(BuildTimeFlagsTest, AnyOtherVerboseValueSilencesTheLog) {
    config->commandLineArgs = {"-verboselogging", "no"};
    boot();
    // Here the order is the reverse: the message must be written before the level drops, or it
    // would be hidden as well.
    EXPECT_TRUE(logged(engine::LogType::Info, "[BuildTimeFlagLoader] Setting No Logging."));
    TDebug::LogError("hidden");
    EXPECT_FALSE(loggedError("hidden"));
}

// A flag with no value is neither stored nor taken as "no", so the log level stays as it was.
TEST_F(BuildTimeFlagsTest, AVerboseFlagWithoutValueChangesNothing) {
    config->commandLineArgs = {"-verboselogging"};
    boot();
    EXPECT_EQ(EC::stringForKey(kVerboseLoggingKey), std::nullopt);
    TDebug::Log("still visible");
    EXPECT_TRUE(logged(engine::LogType::Info, "still visible"));
}

TEST_F(BuildTimeFlagsTest, TheFlagsApplyOncePerProcess) {
    config->commandLineArgs = {"-k", "one"};
    boot();
    config->commandLineArgs = {"-k", "two"};
    // The second boot still completes, so a chain would go on, but it keeps the first value and
    // does not count.
    EXPECT_TRUE(boot());
    EXPECT_TRUE(logged(engine::LogType::Info, "[BuildTimeFlagLoader] Already booted, bailing"));
    EXPECT_EQ(EC::stringForKey("k"), "one");
    EXPECT_EQ(engine::PlayerPrefs::getInt("bootCounter"), 1);
}

TEST_F(BuildTimeFlagsTest, WithoutATemplateTheBootGoesOnUncounted) {
    // The missing template is reported as an error, yet the completion is called so that the boot
    // is not stuck.
    loader->buildTimeConfigTemplate = nullptr;
    EXPECT_TRUE(boot());
    EXPECT_TRUE(loggedError("[BuildTimeFlagLoader] No Build Time Config Template"));
    EXPECT_EQ(engine::PlayerPrefs::getInt("bootCounter"), 0);
}

TEST_F(BuildTimeFlagsTest, TheCommandLineWinsAndRunnerOptionsAreNoFlags) {
    config->commandLineArgs = {"-marketplaceForLinking", "amazon", "-kept", "build"};
    // Items with two dashes are options of the runner and are not stored as flags, though
    // runTimeArgForFlag still finds them by their full spelling. Flags missing from the process
    // arguments keep the value of the build list.
    BuildTimeConfig::setProcessArguments({"snorvy", "--headless", "--frames", "200", "-verboselogging", "yes",
                                          "-marketplaceForLinking", "google"});
    boot();
    EXPECT_EQ(EC::marketplace(), EnvironmentMarketplace::GooglePlay);
    EXPECT_EQ(EC::stringForKey("kept"), "build");
    EXPECT_EQ(EC::stringForKey("-frames"), std::nullopt);
    EXPECT_EQ(EC::stringForKey("-headless"), std::nullopt);
    EXPECT_EQ(BuildTimeConfig::runTimeArgForFlag("--frames"), "200");
    EXPECT_EQ(BuildTimeConfig::runTimeArgForFlag("-missing", "dflt"), "dflt");
}

TEST_F(BuildTimeFlagsTest, TypedReads) {
    config->commandLineArgs = {"-yes", "Yes", "-true", "true", "-n", "1,000",
                               "-bad", "abc", "-f",    "2.5",  "-a", "-b"};
    // For a boolean "Yes" is true, but "true" reads as false even with a default of true. The
    // default applies only when the flag has no value, as with -a.
    EXPECT_TRUE(config->argBoolForFlag("-yes", false));
    EXPECT_FALSE(config->argBoolForFlag("-true", true));
    EXPECT_TRUE(config->argBoolForFlag("-a", true));
    // The comma in "1,000" is accepted as a thousands separator, while text that is no number
    // gives the default.
    EXPECT_EQ(config->argIntForFlag("-n", 0), 1000);
    EXPECT_EQ(config->argIntForFlag("-bad", 7), 7);
    EXPECT_EQ(config->argIntForFlag("-a", 7), 7);
    EXPECT_EQ(config->argFloatForFlag("-f", 0), 2.5f);
    EXPECT_EQ(config->argStringForFlag("-n"), "1,000");
    // The dash is part of the name here: "n" does not find "-n".
    EXPECT_EQ(config->argStringForFlag("n", "exact"), "exact");
    EXPECT_EQ(config->allFlags(),
              (std::vector<std::string>{"-yes", "-true", "-n", "-bad", "-f", "-a", "-b"}));
}

TEST_F(BuildTimeFlagsTest, OnlyTheFirstOccurrenceCounts) {
    // A later duplicate neither replaces the first value nor is joined to it.
    config->commandLineArgs = {"-k", "first", "-k", "second"};
    EXPECT_EQ(config->argStringForFlag("-k"), "first");
}

} // namespace
