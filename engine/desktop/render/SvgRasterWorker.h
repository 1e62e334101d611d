#pragma once
// Rasterises SVG pictures on background threads, so a window's frame never waits for a screen's
// worth of new pictures (about a millisecond each). The renderer asks, goes on drawing, and
// takes what is done at the start of a later frame.
//
// A request for a picture (and variant) whose earlier request has not started yet replaces it:
// while a picture grows or shrinks over many frames only its newest size is drawn.

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::desktop {

class SvgRasterWorker {
public:
    struct Job {
        uint64_t key = 0;      // the renderer's cache key (picture, size, variant)
        uint64_t identity = 0; // the picture and variant, whatever the size
        std::string svg;
        float nativeWidth = 0, nativeHeight = 0;
        int width = 0, height = 0;
    };
    struct Done {
        uint64_t key = 0;
        // The picture, owned by whoever collects it; nullptr when it could not be rasterised or
        // its job was replaced by a newer size (`replaced`).
        SDL_Surface* surface = nullptr;
        bool replaced = false;
        std::string error; // why it could not be rasterised
    };

    explicit SvgRasterWorker(int threads);
    ~SvgRasterWorker();
    SvgRasterWorker(const SvgRasterWorker&) = delete;
    SvgRasterWorker& operator=(const SvgRasterWorker&) = delete;

    void submit(Job job);
    // Hands every finished job to `take`, on the calling thread.
    void collect(const std::function<void(Done&&)>& take);
    // Jobs asked for and not yet collected.
    size_t outstanding() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace engine::desktop
