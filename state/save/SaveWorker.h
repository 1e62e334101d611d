#pragma once
// The one thread that writes save files, so the write, its fsync calls and the rename never hold
// up a frame. Jobs run one at a time in the order they were posted: a newer save can never be
// overtaken by an older one.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class SaveWorker {
public:
    static SaveWorker& shared();

    // Runs the job on the worker after every job posted before it; the number to wait for.
    uint64_t post(std::function<void()> job);
    // Blocks until the job of that number (and every one before it) has run.
    void waitFor(uint64_t ticket);
    // Blocks until every job posted so far has run.
    void waitIdle();

    ~SaveWorker();

private:
    SaveWorker() = default;
    void run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> jobs_;
    uint64_t posted_ = 0;
    uint64_t finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};
