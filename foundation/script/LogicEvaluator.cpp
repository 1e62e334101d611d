/*
 * Evaluates integer expressions in three steps: tokenize splits the text, convertToPostfix
 * reorders the tokens by binding strength, and evaluateExpression works through them with a stack.
 * The first two steps are static and keep no state. Evaluation uses two members: the variable
 * function, which resolves operands that are not numbers, and currentExpression, which only serves
 * error lines. evaluateString sets that text before the steps run, so a direct call to
 * evaluateExpression reports whichever text was set last.
 */
#include "foundation/script/LogicEvaluator.h"

#include "foundation/config/MathfExtensions.h"
#include "foundation/log/TDebug.h"

#include <climits>
#include <cstdint>

namespace {

const char* const kSyntaxError = "Cannot evaluate expression. Syntax Error.";

bool isOperatorChar(char c) {
    switch (c) {
    case '(':
    case ')':
    case '+':
    case '-':
    case '*':
    case '/':
    case '&':
    case '|':
    case '$':
    case '#':
    case '~':
    case '>':
    case '<':
    case '=':
        return true;
    default:
        return false;
    }
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Continues behind the inserted text, so a replacement is never searched again.
        at += to.size();
    }
    return text;
}

// Wraps like the two's complement hardware does, without the undefined behaviour of signed overflow.
int wrap(int64_t value) {
    // Keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

} // namespace

LogicEvaluator::LogicEvaluator()
    : intForVariable([](std::string_view token) {
          TDebug::Log("CANNOT PARSE TOKEN: " + std::string(token));
          return 0;
      }) {}

int LogicEvaluator::evaluateString(std::string_view raw, VariableFunction variableFunction) {
    // The function outlives this call, so whatever it captures by reference must live as long as
    // later evaluations may use it. An empty function leaves the previous one in place.
    if (variableFunction) intForVariable = std::move(variableFunction);
    return evaluateString(raw);
}

int LogicEvaluator::evaluateString(std::string_view raw) {
    currentExpression.assign(raw);
    // The added pair takes part in matching: "a)" becomes "(a))" and is reported, while "a) + (b"
    // becomes "(a) + (b)" and passes.
    std::string enclosed = "(" + currentExpression + ")";
    bool unmatched = false;
    std::vector<std::string> postfix = convertToPostfix(tokenize(enclosed), &unmatched);
    if (unmatched) {
        TDebug::Log(kSyntaxError);
        TDebug::LogError("[LogicEvaluator] A \")\" has no \"(\" in: " + currentExpression);
        return 0;
    }
    return evaluateExpression(postfix);
}

std::vector<std::string> LogicEvaluator::tokenize(std::string_view raw) {
    std::string text = replaceAll(replaceAll(replaceAll(std::string(raw), ">=", "$"), "<=", "#"), "!=", "~");
    std::vector<std::string> tokens;
    std::string operand;
    auto emitOperand = [&] {
        if (!operand.empty()) {
            tokens.push_back(std::move(operand));
            operand.clear();
        }
    };
    for (char c : text) {
        if (c == ' ') {
            // Only a blank separates operands; a tab would become part of one.
            emitOperand();
        } else if (c == '-' && (tokens.empty() || tokens.back() == "(" || isOperator(tokens.back()))) {
            operand.push_back(c); // a sign
        } else if (isOperatorChar(c)) {
            emitOperand();
            switch (c) {
            case '$':
                tokens.emplace_back(">=");
                break;
            case '#':
                tokens.emplace_back("<=");
                break;
            case '~':
                tokens.emplace_back("!=");
                break;
            default:
                tokens.emplace_back(1, c);
                break;
            }
        } else {
            operand.push_back(c);
        }
    }
    emitOperand();
    return tokens;
}

// Operands go straight to the output while operators wait on the stack for their right side. "2 +
// 3 * 4" becomes 2 3 4 * +, and "10 - 4 - 3" becomes 10 4 - 3 -, which gives 3. Because & binds
// tightest, "a > 1 & b > 2" becomes a 1 b & > 2 >: with a = 5 and b = 3 that is 1 & 3 = 1, 5 > 1 =
// 1, 1 > 2 = 0.
std::vector<std::string> LogicEvaluator::convertToPostfix(const std::vector<std::string>& tokens,
                                                          bool* unmatched) {
    std::vector<std::string> output;
    std::vector<std::string> stack;
    output.reserve(tokens.size());
    for (const std::string& token : tokens) {
        if (isOperator(token)) {
            // pop while the top binds at least as tightly: equal strengths group from the left
            while (!stack.empty() && isOperator(stack.back()) &&
                   operatorPrecendence(stack.back()[0]) >= operatorPrecendence(token[0])) {
                output.push_back(std::move(stack.back()));
                stack.pop_back();
            }
            stack.push_back(token);
        } else if (token == "(") {
            stack.push_back(token);
        } else if (token == ")") {
            while (!stack.empty() && stack.back() != "(") {
                output.push_back(std::move(stack.back()));
                stack.pop_back();
            }
            if (stack.empty()) {
                if (unmatched) *unmatched = true;
            } else {
                // Discards the "(" itself; parentheses that match never reach the output.
                stack.pop_back();
            }
        } else {
            output.push_back(token);
        }
    }
    while (!stack.empty()) {
        output.push_back(std::move(stack.back()));
        stack.pop_back();
    }
    return output;
}

int LogicEvaluator::evaluateExpression(const std::vector<std::string>& postfix) {
    std::vector<std::string> stack;
    stack.reserve(postfix.size());
    for (const std::string& token : postfix) {
        if (!isOperator(token)) {
            stack.push_back(token);
            continue;
        }
        if (stack.size() < 2) {
            TDebug::Log(kSyntaxError);
            return 0;
        }
        // The right operand was pushed last, so it comes off first; swapping the two would reverse
        // subtraction, division and the comparisons.
        std::string right = std::move(stack.back());
        stack.pop_back();
        std::string left = std::move(stack.back());
        stack.pop_back();
        // Both sides are evaluated before the operator is looked at, so & and | do not
        // short-circuit: a variable on the right is looked up even when the left side already
        // decides.
        int leftValue = evaluateToken(left);
        int rightValue = evaluateToken(right);
        // Results go back as text because the stack mixes them with operands not yet resolved;
        // evaluateToken parses them again.
        stack.push_back(std::to_string(evaluateOperation(leftValue, rightValue, token)));
    }
    if (stack.empty()) {
        TDebug::Log(kSyntaxError);
        return 0;
    }
    return evaluateToken(stack.back());
}

bool LogicEvaluator::isOperator(std::string_view token) {
    // A signed number such as "-5" has two characters, so it is not mistaken for the operator "-".
    if (token.size() == 1) {
        switch (token[0]) {
        case '&':
        case '|':
        case '<':
        case '>':
        case '*':
        case '/':
        case '=':
        case '+':
        case '-':
            return true;
        default:
            return false;
        }
    }
    return token == "<=" || token == ">=" || token == "!=";
}

int LogicEvaluator::operatorPrecendence(char theOperator) {
    switch (theOperator) {
    case '&':
    case '|':
        return 4;
    case '<':
    case '>':
        return 3;
    case '+':
    case '-':
        return 1;
    default:
        return 2;
    }
}

bool LogicEvaluator::precendenceLessThanOrEqual(std::string_view op1, std::string_view op2) {
    // An empty operator falls into the default strength, 2, so "+" against an empty text gives
    // true.
    return operatorPrecendence(op1.empty() ? '\0' : op1[0]) <=
           operatorPrecendence(op2.empty() ? '\0' : op2[0]);
}

int LogicEvaluator::evaluateToken(std::string_view token) {
    // Numbers are tried first, so a variable whose name reads as an integer is never looked up.
    if (std::optional<int> number = MathfExtensions::tryParseInt(token)) return *number;
    return intForVariable ? intForVariable(token) : 0;
}

int LogicEvaluator::evaluateOperation(int value1, int value2, std::string_view operation) {
    // In 64 bits the sum, difference, product and quotient of two 32-bit values are exact, so
    // overflow can be detected before wrapping. 2147483647 + 1 logs an error and gives
    // -2147483648.
    const int64_t a = value1, b = value2;
    auto checked = [&](int64_t exact, const char* what) {
        if (exact < INT_MIN || exact > INT_MAX)
            TDebug::LogError(std::string("[LogicEvaluator] ") + what + " overflows 32 bits (" +
                             std::to_string(value1) + " " + std::string(operation) + " " +
                             std::to_string(value2) + ") in: " + currentExpression);
        return wrap(exact);
    };
    if (operation == "+") return checked(a + b, "Sum");
    if (operation == "-") return checked(a - b, "Difference");
    if (operation == "*") return checked(a * b, "Product");
    if (operation == "/") {
        if (b == 0) {
            TDebug::LogError("[LogicEvaluator] Division by zero (" + std::to_string(value1) +
                             " / 0) gives 0 in: " + currentExpression);
            return 0;
        }
        return checked(a / b, "Quotient"); // INT_MIN / -1 is the one quotient that overflows
    }
    if (operation == "&") return value1 != 0 && value2 != 0 ? 1 : 0;
    if (operation == "|") return value1 != 0 || value2 != 0 ? 1 : 0;
    if (operation == "<") return value1 < value2 ? 1 : 0;
    if (operation == ">") return value1 > value2 ? 1 : 0;
    if (operation == "<=") return value1 <= value2 ? 1 : 0;
    if (operation == ">=") return value1 >= value2 ? 1 : 0;
    if (operation == "=") return value1 == value2 ? 1 : 0;
    if (operation == "!=") return value1 != value2 ? 1 : 0;
    return 0;
}
