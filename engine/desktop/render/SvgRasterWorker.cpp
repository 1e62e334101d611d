/*
 * Worker threads draw queued SVG jobs into SDL surfaces, and the thread that calls collect takes
 * the results. A job moves from queue_ through the running_ count to done_, all guarded by mutex_,
 * while the drawing itself runs unlocked. A surface in done_ stays the worker's until collect
 * hands it over; the destructor joins the threads and then frees what is left.
 */
#include "engine/desktop/render/SvgRasterWorker.h"

#include "engine/desktop/render/SvgRaster.h"

#include <algorithm>

namespace engine::desktop {

SvgRasterWorker::SvgRasterWorker(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i)
        threads_.emplace_back([this] { run(); });
}

SvgRasterWorker::~SvgRasterWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
    for (Done& d : done_)
        if (d.surface) SDL_FreeSurface(d.surface);
}

void SvgRasterWorker::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        auto older = std::find_if(queue_.begin(), queue_.end(),
                                  [&](const Job& queued) { return queued.identity == job.identity; });
        if (older != queue_.end()) {
            // The replaced job reports back too, so its key does not stay pending with the caller.
            // The new job takes over the old place in the queue, whose length is unchanged, so no
            // thread needs waking.
            done_.push_back({older->key, nullptr, true, {}});
            *older = std::move(job);
            return;
        }
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void SvgRasterWorker::collect(const std::function<void(Done&&)>& take) {
    std::vector<Done> finished;
    {
        std::lock_guard lock(mutex_);
        // Taking the results out under the lock and calling `take` after it lets `take` call
        // submit without deadlocking on mutex_.
        finished.swap(done_);
    }
    for (Done& d : finished)
        take(std::move(d));
}

size_t SvgRasterWorker::outstanding() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + running_ + done_.size();
}

void SvgRasterWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            ++running_;
        }
        std::string error;
        SDL_Surface* surface =
            rasteriseSvgQuietly(job.svg, job.nativeWidth, job.nativeHeight, job.width, job.height, error);
        std::lock_guard lock(mutex_);
        // Leaving running_ and entering done_ happen under one lock, so outstanding never misses
        // the job in between.
        --running_;
        if (stopping_) {
            if (surface) SDL_FreeSurface(surface);
            return;
        }
        done_.push_back({job.key, surface, false, std::move(error)});
    }
}

} // namespace engine::desktop
