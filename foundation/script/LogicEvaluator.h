#pragma once
// The small integer expressions of the configuration language: conditions of "if", expressions of
// "evaluate" and EnvironmentController::evaluateString. Integers, variable names, parentheses and
// the operators + - * / & | < > <= >= = != on 32-bit signed values; comparisons and the logical
// operators give 1 or 0.
//
// Binding strength is decided by an operator's first character: & and | bind tightest (4), then
// the comparisons < > <= >= (3), then * / = != (2), then + - (1); equal strengths group from the
// left. So a condition joining two comparisons needs parentheses: (a > 1) & (b > 2).
//
// A '-' directly after "(" or an operator is a sign and belongs to the operand; "5-3" without
// blanks is one operand (a variable name), "5 - 3" and "(5)-3" subtract.
//
// Arithmetic wraps around on overflow (two's complement). Overflow, division by zero and
// INT_MIN / -1 give a defined value (the wrapped result, 0 for a division by zero) and an error
// line naming the expression.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LogicEvaluator {
public:
    using VariableFunction = std::function<int(std::string_view token)>;

    // The default variable function logs "CANNOT PARSE TOKEN: " + token and gives 0.
    LogicEvaluator();

    // Keeps variableFunction for this and later calls, encloses the text in "(" and ")" and
    // evaluates it. Never throws; malformed text gives 0 and a log line.
    int evaluateString(std::string_view raw, VariableFunction variableFunction);
    // With the variable function already in place.
    int evaluateString(std::string_view raw);

    static std::vector<std::string> tokenize(std::string_view raw);
    // A ")" without its "(" sets *unmatched (when given) and is dropped.
    static std::vector<std::string> convertToPostfix(const std::vector<std::string>& tokens,
                                                     bool* unmatched = nullptr);
    int evaluateExpression(const std::vector<std::string>& postfix);

    static bool isOperator(std::string_view token);
    static int operatorPrecendence(char theOperator);
    static bool precendenceLessThanOrEqual(std::string_view op1, std::string_view op2);
    int evaluateToken(std::string_view token);
    // An operator outside the table gives 0.
    int evaluateOperation(int value1, int value2, std::string_view operation);

private:
    VariableFunction intForVariable;
    std::string currentExpression; // for error lines
};
