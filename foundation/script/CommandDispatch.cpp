/*
 * Keeps the table of script handlers and feeds queued lines to them. The static entry points push
 * a queue on the shared dispatcher and call go, which loops in processCommandQueue: nextCommand
 * takes a line, marshall parses it into a pooled Command, and executeCommand finds and calls the
 * handler. Handlers may push queues or start another processing call, so the nesting and depth
 * fields have to stay right across re-entry.
 */
#include "foundation/script/CommandDispatch.h"

#include "foundation/config/CaseInsensitive.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/SharedCommands.h"

#include <exception>

CommandDispatch::CommandDispatch() {
    commandStack.emplace_back();
    commandPool.push_back(std::make_unique<Command>());
}

CommandDispatch& CommandDispatch::shared() {
    static CommandDispatch dispatch;
    return dispatch;
}

void CommandDispatch::registerFunction(std::string_view command, Handler delegateFunction) {
    commands[asciiLowercase(command)] = std::move(delegateFunction);
}

void CommandDispatch::clearCommandRegistry() {
    commands.clear();
}

bool CommandDispatch::isRegistered(std::string_view command) const {
    return commands.find(asciiLowercase(command)) != commands.end();
}

bool CommandDispatch::pushCommandQueue() {
    // Outside a handler a new queue gets nesting 1; a handler running a line of that queue pushes
    // at 2.
    const int nesting = (marshallDepth > 0 ? currentNesting : 0) + 1;
    if (nesting > kMaxNesting) {
        TDebug::LogError("[CommandDispatch] Scripts nest more than " + std::to_string(kMaxNesting) +
                         " levels deep (does a script run itself?); the nested script is not started");
        return false;
    }
    commandStack.push_back(Queue{{}, nesting});
    return true;
}

void CommandDispatch::popCommandQueue() {
    if (commandStack.size() > 1) commandStack.pop_back();
}

void CommandDispatch::addCommand(std::string_view command) {
    commandStack.back().lines.emplace_back(command);
}

void CommandDispatch::addCommands(const std::vector<std::string>& lines) {
    auto& queue = commandStack.back().lines;
    queue.insert(queue.end(), lines.begin(), lines.end());
}

bool CommandDispatch::pushCommand(std::string_view command) {
    if (!pushCommandQueue()) return false;
    addCommand(command);
    return true;
}

std::optional<std::string> CommandDispatch::nextCommand() {
    while (true) {
        // An emptied queue stays on the stack until the next call, so a handler running its last
        // line can still append to it with addCommand.
        Queue& top = commandStack.back();
        if (!top.lines.empty()) {
            if (top.nesting > 0) {
                if (++linesSinceRest > maxLinesPerRun) {
                    TDebug::LogError(
                        "[CommandDispatch] More than " + std::to_string(maxLinesPerRun) +
                        " script lines ran without the scripts finishing; the waiting script lines "
                        "are dropped. Next line was: " +
                        top.lines.front());
                    // This leaves top dangling, so the loop starts over and fetches the last queue
                    // again. Lines in the bottom queue survive.
                    commandStack.resize(1);
                    linesSinceRest = 0;
                    continue;
                }
            } else {
                linesSinceRest = 0;
            }
            std::string line = std::move(top.lines.front());
            top.lines.pop_front();
            takenNesting = top.nesting;
            return line;
        }
        if (commandStack.size() == 1) {
            linesSinceRest = 0;
            return std::nullopt;
        }
        commandStack.pop_back();
    }
}

void CommandDispatch::processCommandQueue(int queueBufferMax) {
    queueBufferCount = 0;
    commandsToProcess = true;
    while (true) {
        std::optional<std::string> line = nextCommand();
        if (!line) {
            commandsToProcess = false;
            return;
        }
        const int outerNesting = currentNesting;
        currentNesting = takenNesting;
        marshall(*line);
        currentNesting = outerNesting;
        ++queueBufferCount;
        // Tested after the line has run, so even a budget of 0 or a stopped dispatcher handles one
        // line per call.
        if (queueBufferCount >= queueBufferMax || !canProcess) return;
    }
}

void CommandDispatch::marshall(std::string_view commandString) {
    if (commandString.empty()) return;
    if (marshallDepth >= commandPool.size()) commandPool.push_back(std::make_unique<Command>());
    // The pool holds pointers, so this reference stays valid when a nested marshall grows the
    // vector.
    Command& command = *commandPool[marshallDepth];
    ++marshallDepth;
    command.setCommand(commandString);
    const bool known = executeCommand(command);
    --marshallDepth;
    if (!known)
        TDebug::LogError("[CommandDispatch] Unknown Command: " + command.rawCommand);
    else if (!command.success)
        TDebug::LogError("[CommandDispatch] Command Failed: " + command.error);
}

bool CommandDispatch::executeCommand(Command& command) {
    if (command.argList.empty()) return false; // "NOP" is never registered
    // Keys were lower-cased at registration, but the name is not lowered here, so it must arrive
    // in lower case. The result only says whether a handler was found; a failing one still gives
    // true and reports through the Command.
    auto it = commands.find(command.argList[0]);
    if (it == commands.end()) return false;
    Handler handler = it->second;
    try {
        handler(command);
    } catch (const std::exception& e) {
        command.setError(std::string("exception: ") + e.what());
    } catch (...) {
        command.setError("unknown exception");
    }
    executor = std::move(handler);
    return true;
}

void CommandDispatch::clearQueues() {
    commandStack.resize(1);
    commandStack.front().lines.clear();
    commandsToProcess = false;
    linesSinceRest = 0;
    queueBufferCount = 0;
}

void CommandDispatch::go(int queueMax) {
    shared().processCommandQueue(queueMax);
}

void CommandDispatch::run(std::string_view command, int queueMax) {
    // The "run" line itself uses budget: with queueMax 10, at most nine lines of the script follow
    // in this call.
    if (!shared().pushCommand("run\t" + std::string(command))) return;
    go(queueMax);
}

void CommandDispatch::bootstrapScripts(int queueMax) {
    SharedCommands::registerSharedCommands();
    run("bootstrap", queueMax);
}

void CommandDispatch::execute(std::string_view command) {
    if (!shared().pushCommand(command)) return;
    // Processing does not stop at the new queue: called from a handler, it goes on to the waiting
    // lines of the queues beneath while budget remains.
    go(100000);
}

void CommandDispatch::execute(const std::vector<std::string>& lines) {
    if (!shared().pushCommandQueue()) return;
    shared().addCommands(lines);
    go(100000);
}

void CommandDispatch::splitAndExecute(std::string_view commandBlock) {
    CommandDispatch& d = shared();
    if (!d.pushCommandQueue()) return;
    size_t start = 0;
    while (true) {
        // "a\r\nb\n" yields "a", "b" and an empty last piece; marshall skips the empty one, but it
        // still counts as a handled line.
        size_t lf = commandBlock.find('\n', start);
        std::string_view piece =
            commandBlock.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        d.addCommand(piece);
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    go(100000);
}
