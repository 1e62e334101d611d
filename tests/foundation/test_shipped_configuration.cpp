// The configuration text that ships in data/config boots cleanly.

#include "tests/foundation/FoundationFixture.h"

#include "foundation/config/ConfigurationController.h"
#include "foundation/config/ConfigurationControllerBooter.h"

using EC = EnvironmentController;
using engine::GameObject;
using foundationtest::FoundationTest;

namespace {

class ShippedConfigurationTest : public FoundationTest {
protected:
    ShippedConfigurationTest() {
        configuration = GameObject::create("config")->addComponent<ConfigurationController>();
        // Content commands belong to higher layers; here they only have to exist, as they do at boot.
        for (const char* name : {"defineConsumableItem", "defineDurableItem", "defineAchievement",
                                 "defineQuestLevel", "defineQuestReward", "lootEntry", "chunkedLootEntry"})
            CommandDispatch::shared().registerFunction(name, [](Command&) {});
    }
    ConfigurationController* configuration = nullptr;
};

TEST_F(ShippedConfigurationTest, BootsWithoutAnyErrorOrWarning) {
    auto* booter = GameObject::create("booter")->addComponent<ConfigurationControllerBooter>();
    step();
    bool completed = false;
    booter->bootstrap([&] { completed = true; });
    for (int i = 0; i < 600 && !completed; ++i)
        step();
    ASSERT_TRUE(completed);
    EXPECT_EQ(log.count(engine::LogType::Error), 0);
    EXPECT_EQ(log.count(engine::LogType::Warning), 0);
    for (const auto& line : log.lines)
        if (line.type != engine::LogType::Info) ADD_FAILURE() << line.message;
    EXPECT_TRUE(EC::boolForKey("configuration ready"));
}

TEST_F(ShippedConfigurationTest, HasTheScriptsTheGameReads) {
    configuration->loadConfiguration();
    EXPECT_FALSE(configuration->scriptWithName("bootstrap").empty());
    const std::vector<std::string>& patch = configuration->scriptWithName("languagePatch");
    ASSERT_FALSE(patch.empty());
    EXPECT_EQ(Command::lexLineTSV(patch.front(), true).at(1), "english")
        << "the header names the English column";
}

TEST_F(ShippedConfigurationTest, EveryRunLineNamesAScript) {
    configuration->loadConfiguration();
    for (const std::string& line : configuration->scriptWithName("bootstrap")) {
        Command command(line);
        if (command.commandName() == "run") {
            EXPECT_FALSE(configuration->scriptWithName(command.stringForArg(1)).empty()) << line;
        }
    }
}

} // namespace
