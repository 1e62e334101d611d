#include "tests/foundation/FoundationFixture.h"

#include "engine/core/Random.h"
#include "foundation/config/ConfigurationController.h"
#include "foundation/config/FoundationTuningKeys.h"
#include "foundation/script/Randomness.h"
#include "foundation/script/SharedCommands.h"

#include <climits>

using EC = EnvironmentController;
using engine::GameObject;
using foundationtest::FoundationTest;

namespace {

class SharedCommandsTest : public FoundationTest {
protected:
    SharedCommandsTest() {
        configuration = GameObject::create("config")->addComponent<ConfigurationController>();
        configuration->localConfig = "";
        SharedCommands::registerSharedCommands();
        step();
    }
    void script(const std::string& text) {
        configuration->localConfig = text;
        configuration->loadConfiguration();
    }
    void run(const std::string& line) { CommandDispatch::execute(line); }
    std::optional<std::string> value(const std::string& key) { return EC::stringForKey(key); }

    ConfigurationController* configuration = nullptr;
};

TEST_F(SharedCommandsTest, SettersWriteLowerCasedKeysAndTheValuesAsWritten) {
    struct Case {
        const char* line;
        const char* key;
        const char* stored;
    };
    const Case cases[] = {
        {"setconfig\tMax Lives\t5", "max lives", "5"},
        {"setEnv\tA\tB", "a", "B"},
        {"setconfig\ttestBotAppName\tSNORVY1", "testbotappname", "SNORVY1"},
        {"SETGLOBAL\tg\tx", "g", "x"},
        {"setConfigIntArray\tlist\t1|2|3", "list", "1|2|3"},
        {"sethealth\tOrc\t12", "enemy health orc", "12"},
        {"setdamage\torc\t3", "bullet damage orc", "3"},
        {"setinterval\torc\t0.5", "bullet interval orc", "0.5"},
        {"setdelay\torc\t1", "bullet delay orc", "1"},
        {"setvolume\thit\t0.8", "sound volume hit", "0.8"},
        {"setsound\thit\thit_01", "sound key hit", "hit_01"},
    };
    for (const Case& c : cases) {
        run(c.line);
        EXPECT_EQ(value(c.key), c.stored) << c.line;
    }
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(SharedCommandsTest, AMissingValueStoresNoneAndAMissingKeyIsASyntaxError) {
    run("setconfig\tk\t1");
    run("setconfig\tk");
    EXPECT_EQ(value("k"), std::nullopt);
    run("setconfig");
    run("sethealth");
    EXPECT_TRUE(loggedError("[CommandDispatch] Command Failed: syntax error :: setconfig"));
    EXPECT_TRUE(loggedError("[CommandDispatch] Command Failed: syntax error :: sethealth"));
}

TEST_F(SharedCommandsTest, SetArgsNumbersItsValues) {
    run("setArgs\ta\tb");
    EXPECT_EQ(value("argv0"), "a");
    EXPECT_EQ(value("argv1"), "b");
}

TEST_F(SharedCommandsTest, RunQueuesTheScriptWithItsArgumentsBeforeTheNextLine) {
    script("::callee\nsetconfig\tseen\t${argv0}\nsetconfig\tfirst\t1\n"
           "::caller\nsetconfig\tbefore\tyes\nrun\tcallee\tX\tY\nsetconfig\tafter\tyes\n");
    EC::addEnvironmentValueForKey("old", "argv2");
    run("run\tcaller");
    EXPECT_EQ(value("argv0"), "x");
    EXPECT_EQ(value("argv1"), "y");
    EXPECT_EQ(value("argv2"), "old"); // earlier arguments stay
    EXPECT_EQ(value("first"), "1");
    EXPECT_EQ(value("after"), "yes");
    // The text is not substituted by the dispatcher: the line is stored as written.
    EXPECT_EQ(value("seen"), "${argv0}");
}

TEST_F(SharedCommandsTest, RunOfAMissingScriptIsReported) {
    run("run\tnowhere");
    EXPECT_TRUE(loggedError("[SharedCommands] cannot find script: nowhere"));
    EXPECT_TRUE(loggedError("[CommandDispatch] Command Failed: cannot find script: nowhere :: run\tnowhere"));
}

TEST_F(SharedCommandsTest, AScriptThatRunsItselfStopsAtTheNestingLimit) {
    script("::loop\nsetconfig\tdepth\tx\nrun\tloop\n");
    run("run\tloop");
    EXPECT_TRUE(loggedError("[CommandDispatch] Scripts nest more than 64 levels deep"));
    EXPECT_TRUE(
        loggedError("[CommandDispatch] Command Failed: scripts nest too deep to run: loop :: run\tloop"));
    EXPECT_EQ(CommandDispatch::shared().queueDepth(), 1u);
}

TEST_F(SharedCommandsTest, AScriptThatQueuesItsOwnRunStopsToo) {
    script("::again\naddCommand\trun\tagain\n");
    run("run\tagain");
    while (CommandDispatch::shared().hasCommandsToProcess())
        CommandDispatch::go(50);
    EXPECT_TRUE(loggedError("[CommandDispatch] Scripts nest more than 64 levels deep"));
}

TEST_F(SharedCommandsTest, AddCommandAppendsToTheQueueBeingWorkedThrough) {
    script("::s\naddCommand\t setconfig \t late \t 1 \nsetconfig\tlate\t0\n");
    run("run\ts");
    EXPECT_EQ(value("late"), "1");
    run("addCommand");
    EXPECT_TRUE(loggedError("Command Failed: syntax error :: addCommand"));
}

TEST_F(SharedCommandsTest, EvaluateStoresTheValue) {
    EC::addEnvironmentValueForKey("-3", "lives");
    run("evaluate\t3*4\tn");
    run("evaluate\tlives + 1\tm");
    run("evaluate\tyes + yes + no\tb");
    EXPECT_EQ(value("n"), "12");
    EXPECT_EQ(value("m"), "1");
    EXPECT_EQ(value("b"), "2");
    run("evaluate\t1 + 1");
    EXPECT_TRUE(loggedError("Command Failed: syntax error :: evaluate"));
}

TEST_F(SharedCommandsTest, IfTakesItsBranch) {
    EC::addEnvironmentValueForKey("5", "level");
    run("if\tlevel > 3\tthen\tsetconfig\thard mode\t1\telse\tsetconfig\thard mode\t0");
    EXPECT_EQ(value("hard mode"), "1");
    run("if\tlevel > 9\tthen\tsetconfig\thard mode\t1\telse\tsetconfig\thard mode\t0");
    EXPECT_EQ(value("hard mode"), "0");
    run("if\tlevel > 9\tsetconfig\tno else\t1");
    EXPECT_EQ(value("no else"), std::nullopt);
    run("if\tlevel\tsetconfig\tthen\tspread\tthen\tvalue");
    EXPECT_EQ(value("spread"), "value");
    run("if\tbroken (");
    EXPECT_TRUE(loggedError("Command Failed: syntax error :: if\tbroken ("));
    run("if\t1 +\tsetconfig\tx\t1\telse\tsetconfig\tx\t2"); // a broken condition counts as 0
    EXPECT_EQ(value("x"), "2");
}

TEST_F(SharedCommandsTest, SetExternalURLKeepsTheCaseOfTheStoresValue) {
    const std::string line = "setExternalURL\tRate URL\tIOS_url\ttvOS_url\tHttps://Play/App\tAmazon_URL";
    EC::addEnvironmentValueForKey("google", kMarketplaceForLinkingKey);
    run(line);
    EXPECT_EQ(value("rate url"), "Https://Play/App");
    EC::addEnvironmentValueForKey("amazon", kMarketplaceForLinkingKey);
    run(line);
    EXPECT_EQ(value("rate url"), "Amazon_URL");
    EC::addEnvironmentValueForKey("steam", kMarketplaceForLinkingKey);
    run(line);
    EXPECT_EQ(value("rate url"), "");
    EC::addEnvironmentValueForKey("amazon", kMarketplaceForLinkingKey);
    run("setExternalURL\tshort\ta\tb");
    EXPECT_EQ(value("short"), std::nullopt);
}

TEST_F(SharedCommandsTest, PostNotificationPostsTheLowerCasedPayload) {
    auto* owner = GameObject::create("listener");
    std::vector<std::string> payloads;
    NotificationServer::instance().addObserver(owner, "QuestDone", [&](const std::any& p) {
        payloads.push_back(p.has_value() ? std::any_cast<std::string>(p) : "(none)");
    });
    run("postNotification\tQuestDone");
    run("postNotification\tQuestDone\tBig Win");
    EXPECT_EQ(payloads, (std::vector<std::string>{"(none)", "big win"}));
    run("postNotification");
    EXPECT_TRUE(loggedError("Command Failed: syntax error :: postNotification"));
}

TEST_F(SharedCommandsTest, RollStoresEachDieAndTheTotal) {
    engine::Random::initState(7);
    for (int i = 0; i < 50; ++i) {
        run("roll\t3d6+2\tdmg");
        int total = 0;
        for (int die = 0; die < 3; ++die) {
            int v = EC::intForKey("dmg_" + std::to_string(die));
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 6);
            total += v;
        }
        EXPECT_EQ(EC::intForKey("dmg"), total + 2);
        run("roll\t2D4-1\tsmall");
        EXPECT_GE(EC::intForKey("small"), 1);
        EXPECT_LE(EC::intForKey("small"), 7);
        run("roll\t1d20\tbig");
        EXPECT_GE(EC::intForKey("big"), 1);
        EXPECT_LE(EC::intForKey("big"), 20);
    }
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(SharedCommandsTest, DiceTexts) {
    struct Case {
        const char* dice;
        int count, sides, bonus;
    };
    const Case cases[] = {
        {"3d6+2", 3, 6, 2}, {"2D4-1", 2, 4, -1},  {"1d20", 1, 20, 0}, {"d6", 0, 6, 0},
        {"4", 0, 0, 0},     {"2d6 + 3", 2, 6, 3}, {"xdy", 0, 0, 0},   {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dice);
        EXPECT_EQ(Randomness::numberOfRolls(c.dice), c.count);
        EXPECT_EQ(Randomness::diceSides(c.dice), c.sides);
        EXPECT_EQ(Randomness::bonus(c.dice), c.bonus);
    }
    for (const char* good : {"3d6+2", "d6", "4", "2d6 + 3", "2D4-1", "0d6"})
        EXPECT_TRUE(Randomness::isWellFormed(good)) << good;
    for (const char* bad : {"xdy", "xd6", "2dx", "2d6+y", "2d6-", "", " ", "2d6d", "abc"})
        EXPECT_FALSE(Randomness::isWellFormed(bad)) << bad;
    run("roll\td6\tnone");
    EXPECT_EQ(value("none"), "0");
    EXPECT_EQ(value("none_0"), std::nullopt);
}

TEST_F(SharedCommandsTest, BadRollsAreRefused) {
    for (const char* line :
         {"roll\t2d6", "roll\t2d6\tk\textra", "roll\t2d0\tk", "roll\t100000000d6\tk", "roll\txd6\tk"}) {
        log.lines.clear();
        run(line);
        EXPECT_TRUE(loggedError(std::string("Command Failed: "))) << line;
        EXPECT_EQ(value("k"), std::nullopt) << line;
    }
    EXPECT_EQ(Randomness::rollWithDice("2d2147483647+2147483647", "huge"), INT_MAX); // clamped, no overflow
}

TEST_F(SharedCommandsTest, RandomRangeStaysWithinItsBounds) {
    for (int i = 0; i < 100; ++i) {
        run("randomRange\t1,5\t2.5\tr");
        float r = EC::floatForKey("r");
        EXPECT_GE(r, 2.5f);
        EXPECT_LE(r, 15.0f);
    }
    run("randomRange\t1\t2");
    EXPECT_TRUE(loggedError("Command Failed: syntax error :: randomRange"));
}

TEST_F(SharedCommandsTest, EchoDoesNothing) {
    run("echo\tanything\tat all");
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(SharedCommandsTest, ConditionHelpers) {
    Command c("if\tx\tthen\ta\tTHEN\tb\telse\t c \td");
    EXPECT_EQ(SharedCommands::trueCondition(c, 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(SharedCommands::falseCondition(c, 2), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(SharedCommands::falseCondition(Command("if\tx\ta"), 2), std::nullopt);
}

} // namespace
