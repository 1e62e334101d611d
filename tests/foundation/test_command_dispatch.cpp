/*
 * Follows script lines from text to handler: first how a Command splits and reads its arguments,
 * then how the dispatcher queues lines, finds handlers by name and reports failures. Handlers may
 * queue further lines, open a nested queue, run another line at once or clear the registry while
 * they run, and the tests fix the resulting order. Later tests cover the limits on nesting and on
 * the total number of lines, which make runaway scripts end. Handlers capture the test object, so
 * the base fixture's reset of the registry is needed to drop them.
 */
#include "tests/foundation/FoundationFixture.h"

#include "foundation/script/Command.h"
#include "foundation/script/CommandDispatch.h"

#include <stdexcept>

using foundationtest::FoundationTest;

namespace {

TEST(Command, TokensAreSplitAtTabsAndLowerCased) {
    Command c("SetConfig\tSome Key\tSome Value");
    EXPECT_EQ(c.argList, (std::vector<std::string>{"setconfig", "some key", "some value"}));
    // The original spelling is kept beside the lower-cased arguments, so a handler can switch to
    // it and back.
    c.recapitalize();
    EXPECT_EQ(c.argList, (std::vector<std::string>{"SetConfig", "Some Key", "Some Value"}));
    c.reToLower();
    EXPECT_EQ(c.commandName(), "setconfig");
}

TEST(Command, EmptyPiecesAreDroppedAndNothingElseTrimmed) {
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
    };
    // Only tabs separate, so spaces and a carriage return stay inside their token: " a \tb\r"
    // gives " a " and "b\r".
    const Case cases[] = {
        {"a\t\tb", {"a", "b"}}, {"\t\t", {}}, {"", {}}, {"\ta\t", {"a"}}, {" a \tb\r", {" a ", "b\r"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Command::lexLineTSV(c.line, true), c.tokens) << c.line;
    // A line without tokens still has a command name, so callers need no check for an empty list.
    EXPECT_EQ(Command("\t\t").commandName(), "NOP");
}

TEST(Command, MissingArgumentsReadNeutralValues) {
    Command c("roll\tabc\t2.5");
    EXPECT_EQ(c.argCount(), 3);
    // An index outside the list gives the marker value, but an argument that is present and not a
    // number, such as "abc", gives 0.
    EXPECT_EQ(c.intForArg(5), Command::kMissingInt);
    EXPECT_EQ(c.intForArg(-1), Command::kMissingInt);
    EXPECT_EQ(c.intForArg(1), 0);
    EXPECT_EQ(c.floatForArg(2), 2.5f);
    EXPECT_EQ(c.floatForArg(9), 0.0f);
    EXPECT_FALSE(c.boolForArg(9));
    EXPECT_EQ(c.item(3), nullptr);
    EXPECT_EQ(c.stringForArg(3), "");
    EXPECT_EQ(c.subCommand(3), "");
    EXPECT_TRUE(c.slicedArgList(7).empty());
    // The value of a flag is the argument after it; "2.5" is the last one, so there is nothing to
    // point to.
    EXPECT_EQ(c.argForFlag("2.5"), nullptr);
    EXPECT_EQ(*c.argForFlag("abc"), "2.5");
}

TEST(Command, SlicesAreTrimmedAndJoinedWithTabs) {
    Command c("if\t a \tb \t c");
    // Slicing trims each piece, which splitting does not. Indexes into a slice count from its
    // start, so "b", argument 2 of the line, is found at 1.
    EXPECT_EQ(c.slicedArgList(1), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(c.subCommand(2), "b\tc");
    EXPECT_EQ(c.joinedArgs(1), "a\tb\tc");
    EXPECT_EQ(Command::indexForArg("b", c.slicedArgList(1)), 1);
    EXPECT_EQ(Command::indexForArg("z", c.slicedArgList(1)), -1);
}

TEST(Command, AnErrorCarriesTheLine) {
    Command c("roll\t2d6");
    c.setError("syntax error");
    EXPECT_FALSE(c.success);
    // The full line is added after the message, so a log entry shows which line failed.
    EXPECT_EQ(c.error, "syntax error :: roll\t2d6");
    // Reusing the object for a new line clears the earlier failure.
    c.setCommand("echo");
    EXPECT_TRUE(c.success);
    EXPECT_EQ(c.error, "");
}

class CommandDispatchTest : public FoundationTest {
protected:
    // A reference to the one shared dispatcher, so its queues and handlers outlive the test object
    // unless they are reset.
    CommandDispatch& d = CommandDispatch::shared();
    std::vector<std::string> seen;

    void record(std::string_view name) {
        // Stores the lower-cased line, name included, which is why the expected entries below have
        // no capitals.
        d.registerFunction(name, [this](Command& c) { seen.push_back(c.joinedArgs(0)); });
    }
    void queueLines(int count) {
        for (int i = 0; i < count; ++i)
            d.addCommand("count\t" + std::to_string(i));
    }
};

TEST_F(CommandDispatchTest, VariableSubstitution) {
    EnvironmentController::addEnvironmentValueForKey("12", "max hp");
    EXPECT_EQ(Command::lexToken("hp ${max hp}"), "hp 12");
    EXPECT_EQ(Command::lexToken("a${br}b"), "a\nb");
    // An unknown name does not fail the token; the text of the message takes the place of the
    // variable.
    EXPECT_EQ(Command::lexToken("${nothing}"), "cannot find value for nothing");
    // Outer spaces survive when nothing is substituted, but are trimmed once a variable has been
    // replaced, as the next line shows.
    EXPECT_EQ(Command::lexToken("  plain  "), "  plain  ");
    EXPECT_EQ(Command::lexToken(" ${max hp} ${max hp} "), "12 12");
}

TEST_F(CommandDispatchTest, HandlersAreFoundByLowerCasedName) {
    record("Echo");
    d.marshall("ECHO\tHello");
    EXPECT_EQ(seen, (std::vector<std::string>{"echo\thello"}));
    EXPECT_TRUE(d.isRegistered("eCHo"));
}

TEST_F(CommandDispatchTest, UnknownAndFailedLinesAreLoggedAndTheScriptGoesOn) {
    d.registerFunction("fail", [](Command& c) { c.setError("syntax error"); });
    record("ok");
    // Three of the five lines log an error: the unknown name, the line of tabs only and the
    // failing handler. The empty line is passed over silently.
    d.addCommands({"nosuch\tx", "\t\t", "fail\ta", "", "ok\tb"});
    d.processCommandQueue(100);
    EXPECT_TRUE(loggedError("[CommandDispatch] Unknown Command: nosuch\tx"));
    EXPECT_TRUE(loggedError("[CommandDispatch] Unknown Command: \t\t"));
    EXPECT_TRUE(loggedError("[CommandDispatch] Command Failed: syntax error :: fail\ta"));
    EXPECT_EQ(seen, (std::vector<std::string>{"ok\tb"}));
    EXPECT_EQ(errorCount(), 3);
}

TEST_F(CommandDispatchTest, AThrowingHandlerFailsItsLineOnly) {
    d.registerFunction("boom", [](Command&) { throw std::runtime_error("bad"); });
    record("ok");
    d.addCommands({"boom", "ok"});
    d.processCommandQueue(100);
    // The exception is caught around its own line and its text becomes the error, so the next line
    // still runs.
    EXPECT_TRUE(loggedError("[CommandDispatch] Command Failed: exception: bad :: boom"));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(CommandDispatchTest, ABudgetSpreadsAQueueOverCalls) {
    record("count");
    queueLines(120);
    std::vector<std::pair<size_t, bool>> calls;
    for (int i = 0; i < 3; ++i) {
        size_t before = seen.size();
        d.processCommandQueue(50);
        calls.emplace_back(seen.size() - before, d.hasCommandsToProcess());
    }
    // 120 lines at 50 a call run as 50, 50 and 20. The third call reaches the end within its
    // budget, so the flag is cleared at once.
    EXPECT_EQ(calls, (std::vector<std::pair<size_t, bool>>{{50, true}, {50, true}, {20, false}}));
}

TEST_F(CommandDispatchTest, UsingTheWholeBudgetOnTheLastLineLeavesTheFlagUntilTheNextCall) {
    record("count");
    queueLines(50);
    d.processCommandQueue(50);
    // The budget ran out exactly on the last line, before the call could notice the empty queue.
    // The next call handles 0 lines and clears the flag.
    EXPECT_TRUE(d.hasCommandsToProcess());
    d.processCommandQueue(50);
    EXPECT_FALSE(d.hasCommandsToProcess());
    EXPECT_EQ(d.linesHandled(), 0);
    EXPECT_EQ(seen.size(), 50u);
}

TEST_F(CommandDispatchTest, AtLeastOneLineRunsPerCall) {
    record("count");
    queueLines(2);
    // A budget of 0 still makes progress, so a loop that runs until the queue is empty cannot spin
    // forever.
    d.processCommandQueue(0);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(CommandDispatchTest, APushedQueueRunsBeforeTheRestOfItsCaller) {
    record("say");
    d.registerFunction("call", [this](Command&) {
        // Lines added after the push go to the new queue, which is used up before "say 4" is
        // reached. It is then removed, leaving a depth of 1.
        d.pushCommandQueue();
        d.addCommands({"say\tinner 1", "say\tinner 2"});
    });
    d.addCommands({"say\t1", "say\t2", "call", "say\t4"});
    d.processCommandQueue(100);
    EXPECT_EQ(seen, (std::vector<std::string>{"say\t1", "say\t2", "say\tinner 1", "say\tinner 2", "say\t4"}));
    EXPECT_EQ(d.queueDepth(), 1u);
}

TEST_F(CommandDispatchTest, ANestedProcessingCallKeepsTheOuterLine) {
    d.registerFunction("outer", [this](Command& c) {
        // Runs "inner" to its end before returning. The outer command must stay intact meanwhile,
        // as its arguments are read and its error set afterwards.
        CommandDispatch::execute("inner\tx");
        seen.push_back("outer sees " + c.joinedArgs(0));
        c.setError("late failure");
    });
    record("inner");
    d.marshall("outer\ty");
    EXPECT_EQ(seen, (std::vector<std::string>{"inner\tx", "outer sees outer\ty"}));
    EXPECT_TRUE(loggedError("[CommandDispatch] Command Failed: late failure :: outer\ty"));
}

TEST_F(CommandDispatchTest, AHandlerMayClearTheRegistryWhileItRuns) {
    int runs = 0;
    d.registerFunction("reset", [this, &runs](Command& c) {
        ++runs;
        // Removes the entry of the handler that is running, so the dispatcher has to keep the
        // callable alive until the call returns; the captures are still in use on the next line.
        d.clearCommandRegistry();
        c.setError("after clearing"); // the handler is still alive here
    });
    d.marshall("reset");
    d.marshall("reset");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(loggedError("[CommandDispatch] Unknown Command: reset"));
}

TEST_F(CommandDispatchTest, NestingDeeperThanTheLimitIsRefused) {
    // Each line pushes a queue holding the same line: an endless descent.
    d.registerFunction("descend", [this](Command& c) {
        // Each push opens one more level. At the limit the push is refused and returns false, the
        // handler reports it, and the open levels then unwind to a depth of 1.
        if (!d.pushCommand("descend")) c.setError("too deep");
    });
    CommandDispatch::execute("descend");
    EXPECT_TRUE(loggedError("[CommandDispatch] Scripts nest more than 64 levels deep"));
    EXPECT_TRUE(loggedError("[CommandDispatch] Command Failed: too deep :: descend"));
    EXPECT_EQ(d.queueDepth(), 1u);
    EXPECT_FALSE(d.hasCommandsToProcess());
}

TEST_F(CommandDispatchTest, ScriptsThatNeverFinishAreCutOff) {
    // Every line adds two more at its own level: no nesting, but no end either.
    d.registerFunction("grow", [this](Command&) {
        d.addCommand("grow");
        d.addCommand("grow");
    });
    // Lowered to keep the test short; the fixture's reset restores the normal limit.
    d.setMaxLinesPerRun(10000);
    CommandDispatch::execute("grow");
    while (d.hasCommandsToProcess())
        CommandDispatch::go(100000);
    EXPECT_TRUE(
        loggedError("[CommandDispatch] More than 10000 script lines ran without the scripts finishing"));
    EXPECT_EQ(d.queueDepth(), 1u);
}

TEST_F(CommandDispatchTest, StopProcessingEndsACallAfterTheCurrentLine) {
    d.registerFunction("stop", [this](Command&) { d.stopProcessing(); });
    record("count");
    d.addCommands({"count\t1", "stop", "count\t2"});
    d.processCommandQueue(100);
    EXPECT_EQ(seen.size(), 1u);
    // The line after "stop" is kept, not dropped. Processing stays off until startProcessing, and
    // then the queue continues where it ended.
    EXPECT_TRUE(d.hasCommandsToProcess());
    d.startProcessing();
    d.processCommandQueue(100);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CommandDispatchTest, SplitAndExecuteRunsEveryLineOfABlock) {
    record("say");
    // The carriage return is removed and the blank line skipped while the block is split, so
    // neither reaches a handler nor counts as an unknown command.
    CommandDispatch::splitAndExecute("say\ta\r\n\nsay\tb");
    EXPECT_EQ(seen, (std::vector<std::string>{"say\ta", "say\tb"}));
    EXPECT_EQ(errorCount(), 0);
}

} // namespace
