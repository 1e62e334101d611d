/*
 * Runs small integer expressions through a LogicEvaluator and pins down its grammar, including the
 * places where it departs from C. Names that are not numbers go to a variable function, which the
 * fixture backs with a map and a record of what was asked. Malformed text and arithmetic faults
 * still give a value, so those tests read the captured log as well as the result.
 */
#include "tests/foundation/FoundationFixture.h"

#include "foundation/script/LogicEvaluator.h"

#include <climits>
#include <map>

using foundationtest::FoundationTest;

namespace {

class LogicEvaluatorTest : public FoundationTest {
protected:
    int eval(const std::string& text) {
        // Each call installs this function anew. It notes the name before looking it up, so a test
        // can see how the text was cut into tokens, and a name absent from the map counts as 0.
        return evaluator.evaluateString(text, [this](std::string_view name) {
            asked.emplace_back(name);
            auto it = variables.find(std::string(name));
            return it == variables.end() ? 0 : it->second;
        });
    }
    LogicEvaluator evaluator;
    std::map<std::string, int> variables;
    std::vector<std::string> asked;
};

TEST_F(LogicEvaluatorTest, OperatorsAndTheirBindingStrength) {
    variables = {{"a", 5}, {"b", 9}, {"level", 5}, {"x", 1}};
    struct Case {
        const char* text;
        int value;
    };
    // Comparisons bind tighter than arithmetic, and & does not wait for a comparison on its right:
    // "a > 1 & b > 2" ends up as 1 > 2, which is 0, so scripts need the parentheses of the next
    // row. "1 | 0 & 0" is (1 | 0) & 0; C would give 1. Division cuts toward zero, so -7 / 2 is -3.
    const Case cases[] = {
        {"1 + 2 * 3", 7},
        {"3 * 2 < 7", 3}, // 3 * (2 < 7)
        {"a > 1 & b > 2", 0},
        {"(a > 1) & (b > 2)", 1},
        {"x = 1 + 1", 2}, // (x = 1) + 1
        {"level != 3", 1},
        {"level >= 5", 1},
        {"level <= 4", 0},
        {"-4 + 10", 6},
        {"2 - -3", 5},
        {"(5)-3", 2},
        {"5 - 3", 2},
        {"7 / 2", 3},
        {"-7 / 2", -3},
        {"1 | 0 & 0", 0},
        {"1,000 + 1", 1001},
        {"10 - 2 - 3", 5}, // from the left
        {"a", 5},
        {"1 2", 2}, // two operands without an operator: the second
    };
    for (const Case& c : cases)
        EXPECT_EQ(eval(c.text), c.value) << c.text;
}

TEST_F(LogicEvaluatorTest, AMinusWithoutBlanksBelongsToTheOperand) {
    // "5-3" is a single token and no number, so it is looked up as a variable and gives 0. The
    // minus needs blanks around it, or a closing parenthesis before it as in "(5)-3", to subtract.
    EXPECT_EQ(eval("5-3"), 0);
    EXPECT_EQ(asked, (std::vector<std::string>{"5-3"}));
}

TEST_F(LogicEvaluatorTest, MalformedExpressionsGiveZeroAndTheSyntaxMessage) {
    for (const char* text : {"a == b", "!= 3", "", "()", "+", "1 +"}) {
        // Zero is also a legitimate result, so the message is what proves the refusal. Clearing
        // the log for each text keeps an earlier row's message from passing for this one.
        log.lines.clear();
        EXPECT_EQ(eval(text), 0) << text;
        EXPECT_TRUE(logged(engine::LogType::Info, "Cannot evaluate expression. Syntax Error.")) << text;
    }
}

TEST_F(LogicEvaluatorTest, AnUnmatchedClosingParenthesisIsASyntaxError) {
    EXPECT_EQ(eval("1 + 2)"), 0);
    EXPECT_TRUE(loggedError("[LogicEvaluator]"));
}

TEST_F(LogicEvaluatorTest, AnUnclosedParenthesisGoesToTheVariableFunction) {
    eval("(1 + 2");
    // The open parenthesis itself is asked for as if it were a variable name. The value of the
    // whole expression is left unchecked.
    EXPECT_EQ(asked, (std::vector<std::string>{"("}));
}

TEST_F(LogicEvaluatorTest, ArithmeticFaultsGiveDefinedValuesAndAnErrorLine) {
    struct Case {
        const char* text;
        int value;
    };
    // Results wrap at 32 bits: 65536 * 65536 is 2^32 and leaves 0, and -2147483647 - 2 is one
    // below INT_MIN and comes round to INT_MAX. Division by zero gives 0.
    const Case cases[] = {
        {"5 / 0", 0},
        {"-2147483648 / -1", INT_MIN},
        {"2147483647 + 1", INT_MIN},
        {"-2147483648 - 1", INT_MAX},
        {"65536 * 65536", 0},
        {"-2147483647 - 2", INT_MAX},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        EXPECT_EQ(eval(c.text), c.value) << c.text;
        EXPECT_EQ(errorCount(), 1) << c.text;
        EXPECT_TRUE(loggedError(c.text)) << "the error line names the expression: " << c.text;
    }
    // The largest sum that still fits must stay silent, which shows that the error line marks real
    // overflow and not mere closeness to the limit.
    log.lines.clear();
    EXPECT_EQ(eval("2147483646 + 1"), INT_MAX);
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(LogicEvaluatorTest, TheDefaultVariableFunctionLogsAndGivesZero) {
    LogicEvaluator fresh;
    EXPECT_EQ(fresh.evaluateString("mystery + 2"), 2);
    EXPECT_TRUE(logged(engine::LogType::Info, "CANNOT PARSE TOKEN: mystery"));
}

TEST_F(LogicEvaluatorTest, TheVariableFunctionStaysForLaterCalls) {
    variables = {{"v", 4}};
    eval("v");
    // No function is passed here, so the one given by eval() is used again. It captures the
    // fixture, which therefore has to outlive every later call on this evaluator.
    EXPECT_EQ(evaluator.evaluateString("v * 2"), 8);
}

TEST_F(LogicEvaluatorTest, DeepNestingNeitherRecursesNorCrashes) {
    // An evaluator that called itself for each parenthesis would need 100000 stack frames here.
    std::string deep(100000, '(');
    deep += "1";
    deep += std::string(100000, ')');
    EXPECT_EQ(eval(deep), 1);
}

} // namespace
