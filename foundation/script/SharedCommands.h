#pragma once
// The built-in commands of the configuration language: running scripts, setting configuration
// values, conditions and arithmetic, notifications and dice. Every value they write goes into the
// global layer of the configuration store under a lower-cased key.
//
//   run <script> [args...]        runs a script of the configuration text next, args as argv0...
//   addCommand <tokens...>        appends the tokens as a line to the queue being worked through
//   evaluate <expression> <key>   stores the expression's value
//   setArgs <values...>           stores argv0, argv1, ...
//   setExternalURL <key> <iOS> <tvOS> <Google Play> <Amazon>   the current store's value, case kept
//   setEnv | setconfig | setGlobal | setconfigStringArray | setConfigIntArray |
//   setConfigFloatArray <key> <value>
//   sethealth | setdamage | setinterval | setdelay | setvolume | setsound <name> <value>
//   postNotification <name> [payload]   the payload reaches observers as a std::string
//   echo ...                      does nothing
//   if <condition> [then] <line...> [else <line...>]
//   roll <dice> <key>             e.g. 3d6+2: each die under key_0, key_1, ..., the total under key
//   randomRange <min> <max> <key>

#include "foundation/script/Command.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LogicEvaluator;

class SharedCommands {
public:
    static void registerSharedCommands();

    // true when the line has at least minArgs tokens (the name included); otherwise
    // setError("syntax error").
    static bool checkArgCount(Command& theCommand, int minArgs);
    // Variables: "yes" is 1, "no" is 0, anything else max(0, intForKey(name)).
    static int evaluateString(std::string_view raw);
    // Tokens from startIndex up to the first "else", without any "then".
    static std::vector<std::string> trueCondition(const Command& source, int startIndex);
    // Tokens after the first "else" at or after startIndex, trimmed; none without an "else".
    static std::optional<std::vector<std::string>> falseCondition(const Command& source, int startIndex);

    // The handlers, for tests and for callers that run one directly.
    static void runScript(Command& c);
    static void addCommand(Command& c);
    static void evaluate(Command& c);
    static void setArgs(Command& c);
    static void setExternalURL(Command& c);
    static void setEnv(Command& c);
    static void postNotification(Command& c);
    static void ifElseBranch(Command& c);
    static void roll(Command& c);
    static void randomRange(Command& c);

private:
    static LogicEvaluator& evaluator();
    static std::unique_ptr<LogicEvaluator> sharedEvaluator;
};
