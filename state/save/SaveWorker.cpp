/*
 * Runs queued jobs on one background thread, which starts with the first post. Under lock_, post
 * gives each job the next number and run counts the finished ones, so a ticket is done once
 * finished_ reaches it.
 */
#include "state/save/SaveWorker.h"

SaveWorker& SaveWorker::shared() {
    // Destroyed at exit after the stores, and only once it has written what it was given.
    static SaveWorker worker;
    return worker;
}

uint64_t SaveWorker::post(std::function<void()> job) {
    std::lock_guard guard(lock_);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    jobs_.push_back(std::move(job));
    wake_.notify_one();
    return ++posted_;
}

void SaveWorker::waitFor(uint64_t ticket) {
    std::unique_lock guard(lock_);
    done_.wait(guard, [&] { return finished_ >= ticket; });
}

void SaveWorker::waitIdle() {
    std::unique_lock guard(lock_);
    done_.wait(guard, [&] { return finished_ >= posted_; });
}

SaveWorker::~SaveWorker() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
        wake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
}

void SaveWorker::run() {
    std::unique_lock guard(lock_);
    while (true) {
        wake_.wait(guard, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return; // stopping, with everything written
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // The lock is released while the job runs, so post can queue more work without waiting for
        // a slow write to end.
        guard.unlock();
        job();
        guard.lock();
        ++finished_;
        done_.notify_all();
    }
}
