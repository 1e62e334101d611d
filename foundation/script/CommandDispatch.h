#pragma once
// The one registry of script commands (by lower-cased name) and the interpreter that feeds queued
// lines to them, a bounded number of lines per call, so a long script can be spread over frames.
//
// Lines wait in a stack of queues. A queue pushed while another is being worked through is
// finished first: a script started by a line runs completely before the line after it. The bottom
// queue is never removed.
//
// Every line taken counts against a processing call's budget, and at least one line is handled
// per call. The count lives in the dispatcher: a processing call made from inside a handler
// restarts it, and the outer call continues from what the inner call left.
//
// Guards against scripts that never end: a queue pushed from a line nests one level deeper than
// that line's queue (even when the line was the last of its queue), and nesting deeper than
// kMaxNesting is refused with an error line; and once kMaxLinesPerRun lines have run without the
// nested queues ever emptying, they are dropped with an error line. Exceptions thrown by handlers
// are caught and logged as failed commands; the next line runs as usual.
//
// One dispatcher per process, created on first use. Main thread only.

#include "foundation/script/Command.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CommandDispatch {
public:
    // A handler gets the dispatcher's one Command, re-filled for every line: it must not keep it.
    using Handler = std::function<void(Command& theCommand)>;

    static constexpr int kMaxNesting = 64;
    static constexpr int64_t kMaxLinesPerRun = 1'000'000;

    static CommandDispatch& shared();
    static CommandDispatch& dispatcher() { return shared(); }

    void registerFunction(std::string_view command, Handler delegateFunction);
    void clearCommandRegistry();
    bool isRegistered(std::string_view command) const;

    // false (with an error line) when the nesting limit is reached.
    bool pushCommandQueue();
    void popCommandQueue();
    void addCommand(std::string_view command);
    void addCommands(const std::vector<std::string>& commands);
    // Pushes a new queue holding just the line; false when the nesting limit refused it.
    bool pushCommand(std::string_view command);
    std::optional<std::string> nextCommand();

    void processCommandQueue(int queueBufferMax);
    void marshall(std::string_view commandString);
    bool executeCommand(Command& theCommand);

    bool hasCommandsToProcess() const { return commandsToProcess; }
    void stopProcessing() { canProcess = false; }
    void startProcessing() { canProcess = true; }
    // Lines handled by the current (or last) processing call.
    int linesHandled() const { return queueBufferCount; }
    size_t queueDepth() const { return commandStack.size(); }
    // The guard's line count (kMaxLinesPerRun by default); fuzzing lowers it.
    void setMaxLinesPerRun(int64_t lines) { maxLinesPerRun = lines > 0 ? lines : kMaxLinesPerRun; }
    // Forgets every waiting line (the bottom queue stays, empty) and the guards' counts.
    void clearQueues();

    static void go(int queueMax);
    static void run(std::string_view command, int queueMax);
    static void bootstrapScripts(int queueMax);
    static void execute(std::string_view command);
    static void execute(const std::vector<std::string>& commands);
    // Splits at line feeds (a carriage return before one is dropped) and runs every piece.
    static void splitAndExecute(std::string_view commandBlock);

private:
    CommandDispatch();

    struct Queue {
        std::deque<std::string> lines;
        int nesting = 0; // 0 for the bottom queue
    };

    std::unordered_map<std::string, Handler> commands;
    std::vector<Queue> commandStack;
    // theCommand is commandPool[0]; a line run from inside a handler gets the next one, so the
    // outer handler's line is not overwritten under it.
    std::vector<std::unique_ptr<Command>> commandPool;
    Handler executor; // a copy: a handler may replace or clear registrations while it runs
    int queueBufferCount = 0;
    bool canProcess = true;
    bool commandsToProcess = false;

    int takenNesting = 0;       // nesting of the queue nextCommand took its line from
    int currentNesting = 0;     // nesting of the queue whose line is running
    int64_t linesSinceRest = 0; // lines run from nested queues since they were last all empty
    int64_t maxLinesPerRun = kMaxLinesPerRun;
    size_t marshallDepth = 0;
};
