/*
 * Supplies the built-in script commands and registers them with the shared dispatcher. A handler
 * checks its argument count, reads its arguments by index and usually leaves its result in the
 * environment, where later lines and expressions can read it. Commands that start other lines
 * ("run", "if", "addCommand") only queue them; the dispatcher runs those after the handler has
 * returned. "if" and "evaluate" share one evaluator, created on first use.
 */
#include "foundation/script/SharedCommands.h"

#include "engine/core/Random.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/ConfigurationController.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/CommandDispatch.h"
#include "foundation/script/LogicEvaluator.h"
#include "foundation/script/Randomness.h"

#include <algorithm>
#include <any>

std::unique_ptr<LogicEvaluator> SharedCommands::sharedEvaluator;

namespace {

const char* const kSyntaxError = "syntax error";

void store(std::string_view key, const std::string* value) {
    // A missing value is passed on as nullopt, which keeps it distinct from a value that is
    // present but empty.
    EnvironmentController::addEnvironmentValueForKey(
        value ? std::optional<std::string_view>(*value) : std::nullopt, key, true);
}

// "<prefix><name>" <- value: the sethealth family.
CommandDispatch::Handler prefixedSetter(std::string prefix) {
    // The prefix is moved into the closure, so each registered command owns its own. A line
    // "sethealth", "boss", "50" stores "50" under "enemy health boss".
    return [prefix = std::move(prefix)](Command& c) {
        if (!SharedCommands::checkArgCount(c, 2)) return;
        store(prefix + c.argList[1], c.item(2));
    };
}

} // namespace

LogicEvaluator& SharedCommands::evaluator() {
    if (!sharedEvaluator) sharedEvaluator = std::make_unique<LogicEvaluator>();
    return *sharedEvaluator;
}

// Names may be written in mixed case because registerFunction lowers them. Calling this again
// assigns the same keys once more, which also replaces a handler registered since then under one
// of these names.
void SharedCommands::registerSharedCommands() {
    CommandDispatch& d = CommandDispatch::shared();
    d.registerFunction("run", runScript);
    d.registerFunction("addCommand", addCommand);
    d.registerFunction("evaluate", evaluate);
    d.registerFunction("setArgs", setArgs);
    d.registerFunction("setExternalURL", setExternalURL);
    for (const char* name : {"setEnv", "setconfig", "setGlobal", "setconfigStringArray", "setConfigIntArray",
                             "setConfigFloatArray"})
        d.registerFunction(name, setEnv);
    d.registerFunction("sethealth", prefixedSetter("enemy health "));
    d.registerFunction("setdamage", prefixedSetter("bullet damage "));
    d.registerFunction("setinterval", prefixedSetter("bullet interval "));
    d.registerFunction("setdelay", prefixedSetter("bullet delay "));
    d.registerFunction("setvolume", prefixedSetter("sound volume "));
    d.registerFunction("setsound", prefixedSetter("sound key "));
    d.registerFunction("postNotification", postNotification);
    // Does nothing, but being registered keeps "echo" lines from being logged as unknown commands.
    d.registerFunction("echo", [](Command&) {});
    d.registerFunction("if", ifElseBranch);
    d.registerFunction("roll", roll);
    d.registerFunction("randomRange", randomRange);
}

// The count includes the command name at index 0, so a minimum of 3 guarantees argList[1] and
// argList[2]. On failure the error is already set and the handler only has to return.
bool SharedCommands::checkArgCount(Command& theCommand, int minArgs) {
    if (theCommand.argCount() >= minArgs) return true;
    theCommand.setError(kSyntaxError);
    return false;
}

int SharedCommands::evaluateString(std::string_view raw) {
    return evaluator().evaluateString(raw, [](std::string_view name) {
        if (name == "yes") return 1;
        if (name == "no") return 0;
        // Negative variables read as 0, whereas a negative number written in the expression keeps
        // its sign: with x holding -5, "x + 1" gives 1 but "-5 + 1" gives -4.
        return std::max(0, EnvironmentController::intForKey(name));
    });
}

// Collects the tokens up to the first "else" and leaves out each "then" on the way, even one meant
// as an argument. With "if", "x > 1", "then", "echo", "hi", "else", "run", "b" and a start of 2,
// the result is "echo", "hi".
std::vector<std::string> SharedCommands::trueCondition(const Command& source, int startIndex) {
    std::vector<std::string> out;
    for (int i = std::max(0, startIndex); i < source.argCount(); ++i) {
        const std::string& token = source.argList[static_cast<size_t>(i)];
        std::string lower = asciiLowercase(token);
        if (lower == "else") break;
        if (lower != "then") out.push_back(token);
    }
    return out;
}

std::optional<std::vector<std::string>> SharedCommands::falseCondition(const Command& source,
                                                                       int startIndex) {
    for (int i = std::max(0, startIndex); i < source.argCount(); ++i) {
        // The first "else" splits the line and the remainder is kept whole, so "else if" chains
        // work: the rest is again an "if" with its own "then" and "else".
        if (asciiLowercase(source.argList[static_cast<size_t>(i)]) == "else")
            return source.slicedArgList(i + 1);
    }
    // No "else" at all, as opposed to an empty list for an "else" with nothing after it.
    return std::nullopt;
}

void SharedCommands::runScript(Command& c) {
    if (!checkArgCount(c, 2)) return;
    const std::string name = c.argList[1];
    ConfigurationController* configuration = ConfigurationController::instance();
    const std::vector<std::string>* script = configuration ? &configuration->scriptWithName(name) : nullptr;
    if (script == nullptr || script->empty()) {
        TDebug::LogError("[SharedCommands] cannot find script: " + name);
        c.setError("cannot find script: " + name);
        return;
    }
    // The script may be replaced while it runs (a handler reloading the configuration): queue a copy.
    const std::vector<std::string> lines = *script;
    CommandDispatch& d = CommandDispatch::shared();
    if (!d.pushCommandQueue()) {
        c.setError("scripts nest too deep to run: " + name);
        return;
    }
    // Queued ahead of the script's own lines so that argv0, argv1 and so on are set before the
    // first of them runs. Without extra arguments no such line is queued, and values from an
    // earlier run stay as they were.
    if (c.argCount() > 2) d.addCommand("setArgs\t" + c.joinedArgs(2));
    d.addCommands(lines);
}

void SharedCommands::addCommand(Command& c) {
    if (!checkArgCount(c, 2)) return;
    // Appends to the queue the current line came from, so the new line runs after those still
    // waiting there. Inside an "if" branch that is the branch's own queue, so the line runs before
    // the script goes on.
    CommandDispatch::shared().addCommand(c.joinedArgs(1));
}

void SharedCommands::evaluate(Command& c) {
    if (!checkArgCount(c, 3)) return;
    const int value = evaluateString(c.argList[1]);
    EnvironmentController::addEnvironmentValueForKey(std::to_string(value), c.argList[2], true);
}

void SharedCommands::setArgs(Command& c) {
    for (int i = 1; i < c.argCount(); ++i)
        EnvironmentController::addEnvironmentValueForKey(c.argList[static_cast<size_t>(i)],
                                                         "argv" + std::to_string(i - 1), true);
}

void SharedCommands::setExternalURL(Command& c) {
    c.recapitalize(); // addresses keep their case
    if (!checkArgCount(c, 2)) return;
    // After the key in argument 1, each store has a fixed column: 2 to 5 in the order of the cases
    // below.
    int index = -1;
    switch (EnvironmentController::marketplace()) {
    case EnvironmentMarketplace::iOS:
        index = 2;
        break;
    case EnvironmentMarketplace::tvOS:
        index = 3;
        break;
    case EnvironmentMarketplace::GooglePlay:
        index = 4;
        break;
    case EnvironmentMarketplace::Amazon:
        index = 5;
        break;
    case EnvironmentMarketplace::Unknown:
        break;
    }
    if (index < 0) {
        EnvironmentController::addEnvironmentValueForKey(std::string_view(""), c.argList[1], true);
        return;
    }
    // A line too short to have this store's column changes nothing.
    if (const std::string* value = c.item(index))
        EnvironmentController::addEnvironmentValueForKey(*value, c.argList[1]);
}

void SharedCommands::setEnv(Command& c) {
    // Values keep the line's case: some are compared exactly (a bot's app name, ad placements,
    // addresses). Keys are looked up without case anyway.
    c.recapitalize();
    if (!checkArgCount(c, 2)) return;
    // The key is lowered again because recapitalize has restored the case of the whole line, not
    // just of the value.
    store(asciiLowercase(c.argList[1]), c.item(2));
}

void SharedCommands::postNotification(Command& c) {
    if (!checkArgCount(c, 2)) return;
    // The payload travels as a std::string inside std::any, so a receiver must cast to exactly
    // that type. Without a third argument the notification is posted with no payload.
    if (const std::string* payload = c.item(2))
        NotificationServer::instance().postNotification(c.argList[1], std::any(*payload));
    else
        NotificationServer::instance().postNotification(c.argList[1]);
}

void SharedCommands::ifElseBranch(Command& c) {
    if (!checkArgCount(c, 3)) return;
    std::vector<std::string> branch;
    if (evaluateString(c.argList[1]) != 0) {
        branch = trueCondition(c, 2);
    } else {
        std::optional<std::vector<std::string>> otherwise = falseCondition(c, 2);
        if (!otherwise) return;
        branch = std::move(*otherwise);
    }
    if (branch.empty()) return;
    // The branch becomes a single line in a queue of its own, so it runs before the rest of the
    // script and costs one nesting level.
    if (!CommandDispatch::shared().pushCommand(Command::joinArgs(branch)))
        c.setError("scripts nest too deep to run the branch");
}

void SharedCommands::roll(Command& c) {
    // Exactly two arguments are required here, where other commands accept extra ones. All checks
    // come before the roll, so a refused line stores no dice.
    if (c.argCount() != 3) {
        c.setError(kSyntaxError);
        return;
    }
    const std::string& dice = c.argList[1];
    if (!Randomness::isWellFormed(dice)) {
        c.setError("malformed dice: " + dice);
        return;
    }
    const int count = Randomness::numberOfRolls(dice);
    if (count > Randomness::kMaxDice) {
        c.setError("too many dice (at most " + std::to_string(Randomness::kMaxDice) + ")");
        return;
    }
    // Sides only matter when there are dice to roll: "0d0+3" passes and gives 3, while "3d0" is
    // refused.
    if (count > 0 && Randomness::diceSides(dice) < 1) {
        c.setError(kSyntaxError);
        return;
    }
    const int total = Randomness::rollWithDice(dice, c.argList[2]);
    // The total goes under the plain key, beside the single dice that rollWithDice stored with
    // their position appended.
    EnvironmentController::addEnvironmentValueForKey(std::to_string(total), c.argList[2], true);
}

void SharedCommands::randomRange(Command& c) {
    // Four entries are needed: the name, the two bounds and the key that receives the result.
    if (!checkArgCount(c, 4)) return;
    const float value = engine::Random::range(c.floatForArg(1), c.floatForArg(2));
    EnvironmentController::addEnvironmentValueForKey(MathfExtensions::formatFloat(value), c.argList[3], true);
}
