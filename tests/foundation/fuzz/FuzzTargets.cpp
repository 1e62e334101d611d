/*
 * Feeds raw bytes to the script, expression, number and configuration code and discards the
 * results, since only a crash, a hang or a sanitizer report counts. A target first resets the
 * process-wide stores it depends on, so an input behaves the same alone as in a long run. The
 * script and configuration targets then fetch a controller from the current engine, load the bytes
 * into it and drain the dispatcher. The table at the end pairs each target with its name.
 */
#include "tests/foundation/fuzz/FuzzTargets.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/config/ConfigurationController.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/script/Command.h"
#include "foundation/script/CommandDispatch.h"
#include "foundation/script/LogicEvaluator.h"
#include "foundation/script/SharedCommands.h"

#include <memory>
#include <string_view>

namespace fuzzing {
namespace {

// Scripts that call "run" need a configuration controller in a scene; one engine serves every input.
// Callers that bring their own engine (the replay tests) get theirs used instead.
ConfigurationController& configuration() {
    // Kept between calls and built only when no engine is current.
    static std::unique_ptr<engine::Engine> ownEngine;
    if (engine::Engine::current() == nullptr) {
        ownEngine = std::make_unique<engine::Engine>();
        ownEngine->step(1 / 60.f);
    }
    // Looked up on each call instead of cached, because the controller belongs to whichever engine
    // is current and that engine may change between calls.
    ConfigurationController* controller = engine::findObjectOfType<ConfigurationController>();
    if (controller == nullptr)
        controller = engine::GameObject::create("fuzz")->addComponent<ConfigurationController>();
    return *controller;
}

// Passing false resets only the environment values, which is enough for targets that run no script
// lines.
void freshStores(bool withCommands = true) {
    EnvironmentController::reset();
    if (!withCommands) return;
    CommandDispatch::shared().clearQueues();
    CommandDispatch::shared().startProcessing();
    CommandDispatch::shared().setMaxLinesPerRun(20000); // keeps each input fast; the guard is the same
    SharedCommands::registerSharedCommands();
}

} // namespace

// The same bytes are used three ways: as configuration text, as one command line and as a block of
// script lines.
void scriptLines(const uint8_t* data, size_t size) {
    freshStores();
    ConfigurationController& controller = configuration();
    // The input is also the configuration text, so "run" finds scripts to run.
    controller.localConfig = std::string(asText(data, size));
    controller.loadConfiguration();
    Command command(asText(data, size));
    (void)command.intForArg(1);
    (void)command.floatForArg(2);
    (void)command.subCommand(1);
    (void)Command::lexToken(asText(data, size));
    CommandDispatch::splitAndExecute(asText(data, size));
    // Executing the block may leave lines queued, so they are drained in slices of 50. The line
    // limit set in freshStores ends scripts that keep queueing more, which lets this loop finish.
    while (CommandDispatch::shared().hasCommandsToProcess())
        CommandDispatch::go(50);
}

void expression(const uint8_t* data, size_t size) {
    // The callback values a token at its length minus three: "ab" gives -1, "abc" gives 0 and
    // "abcd" gives 1. Negative and zero operands are thus within reach of the input.
    static LogicEvaluator evaluator;
    (void)evaluator.evaluateString(asText(data, size),
                                   [](std::string_view token) { return int(token.size()) - 3; });
    freshStores(false);
    (void)EnvironmentController::evaluateString(asText(data, size));
    (void)SharedCommands::evaluateString(asText(data, size));
}

void numberParsers(const uint8_t* data, size_t size) {
    std::string_view text = asText(data, size);
    (void)MathfExtensions::parseInt(text, 0);
    (void)MathfExtensions::parseLong(text, 0);
    (void)MathfExtensions::parseFloat(text, 0);
    (void)MathfExtensions::parseDouble(text, 0);
    (void)MathfExtensions::parseBool(text, false);
    (void)MathfExtensions::parseVector3(text);
    (void)EnvironmentController::parseConfigIntArray(text);
    (void)EnvironmentController::parseConfigDoubleArray(text);
    (void)EnvironmentController::colorWithString(text);
    freshStores(false);
    // The value comes first and the key second, so the input becomes the text that is then read
    // back as a curve.
    EnvironmentController::addEnvironmentValueForKey(text, "curve");
    (void)EnvironmentController::animationCurveForKey("curve");
}

void configurationText(const uint8_t* data, size_t size) {
    freshStores();
    ConfigurationController& controller = configuration();
    controller.localConfig = std::string(asText(data, size));
    controller.loadConfiguration();
    (void)ConfigurationController::hackParse(asText(data, size), "setconfig", 2, true);
    // Starts the bootstrap script with a budget of 50 lines; the loop below runs what is left.
    CommandDispatch::bootstrapScripts(50);
    while (CommandDispatch::shared().hasCommandsToProcess())
        CommandDispatch::go(50);
}

const std::vector<Target>& foundationTargets() {
    static const std::vector<Target> all = {
        {"script_lines", scriptLines},
        {"expression", expression},
        {"number_parsers", numberParsers},
        {"configuration_text", configurationText},
    };
    return all;
}

} // namespace fuzzing
