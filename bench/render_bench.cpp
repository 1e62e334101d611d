// One 540 x 960 frame of vector pictures and texts, drawn by the engine and, for comparison,
// by a plain SDL program that draws the same pictures and texts at the same places into the
// same kind of target (a baseline written here: pre-rasterised picture textures and pre-rendered
// text textures blitted each frame, changed texts rendered anew).
//
// Arguments: pictures, texts, and how many of the texts change every frame. Targets: SDL's
// software renderer into a memory surface (the headless frame) and, with --window, a real
// window through the renderer the game's window takes, to compare with other engines under the same display.
// The text-measuring renderer (no pixels, real font metrics) gives the cost of everything but
// drawing. Pictures and texts are cached after the first frames, as in a running game. The heap is
// kept between frames as the game's window runner keeps it; --default-heap leaves glibc's own
// trimming on. Counters sys_ms and sys_share give the kernel's part of each frame.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeapSettings.h"
#include "engine/core/Random.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Font.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/desktop/render/SdlRenderer.h"
#include "engine/desktop/render/SvgRaster.h"
#include "engine/desktop/render/WindowRenderer.h"
#include "engine/headless/render/MeasuringRenderer.h"
#include "engine/headless/render/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

bool g_window = false;
// --default-heap: leave glibc trimming the heap after every frame, as a plain SDL program does.
bool g_defaultHeap = false;
std::string g_dumpDir; // --dump DIR: the first measured frame of each software case as PNG

// Writes the software surface as a PNG named after the case, once per case.
void dumpSurface(SDL_Surface* surface, const benchmark::State& state, const std::string& kind) {
    if (g_dumpDir.empty() || surface == nullptr) return;
    PixelBuffer out(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4);
    std::string name = g_dumpDir + "/" + kind + "_" + std::to_string(state.range(0)) + "_" +
                       std::to_string(state.range(1)) + "_" + std::to_string(state.range(2)) + ".png";
    ImageCodec::savePng(out, name);
}

constexpr int kWidth = 540, kHeight = 960;
constexpr float kPictureUnits = 0.5f; // 50 pixels at 100 pixels per unit
const char* const kPictures[] = {"art/fixture/star.svg", "art/fixture/snorvy.svg", "art/fixture/ring.svg",
                                 "art/fixture/panel.svg"};
const Color kBackground{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 1};

// Where picture i sits (world units, camera at the origin seeing 5.4 x 9.6 units): a grid of ten
// columns whose rows squeeze together so every picture is on screen.
Vector2 picturePlace(int i, int count) {
    int rows = std::max(1, (count + 9) / 10);
    float rowStep = std::min(0.45f, (9.6f - kPictureUnits) / static_cast<float>(rows));
    return {-2.25f + 0.5f * static_cast<float>(i % 10), -4.55f + kPictureUnits / 2 + rowStep * (i / 10)};
}
// Text i's rect centre in canvas units (the canvas centre is the origin), two columns.
Vector2 textPlace(int i, int count) {
    int rows = std::max(1, (count + 1) / 2);
    float rowStep = std::min(18.0f, (kHeight - 30.0f) / static_cast<float>(rows));
    return {i % 2 ? 130.0f : -130.0f, -kHeight / 2.0f + 15 + rowStep * (i / 2)};
}
std::string textContent(int i, long frame, int changing) {
    long value = i < changing ? frame * 7 + i : i * 1250;
    return "Score " + std::to_string(value) + " coins";
}
float bobOffset(float phase) {
    return 0.05f * std::sin(phase);
}

// Bobs up and down, so every frame moves its picture.
struct Bob : Component {
    float phase = 0;
    Vector3 home;
    void start() override { home = transform()->localPosition(); }
    void update() override {
        phase += 0.05f;
        transform()->setLocalPosition({home.x, home.y + bobOffset(phase), 0});
    }
};

// Sets the first `changing` texts to new numbers every frame, as a HUD does.
struct Ticker : Component {
    std::vector<Text*> texts;
    int changing = 0;
    long frame = 0;
    void update() override {
        ++frame;
        for (int i = 0; i < changing && i < static_cast<int>(texts.size()); ++i)
            texts[static_cast<size_t>(i)]->setText(textContent(i, frame, changing));
    }
};

void buildScene(int pictureCount, int textCount, int changing) {
    GameObject* cam = GameObject::create("Camera");
    auto* camera = cam->addComponent<Camera>();
    camera->orthographicSize = 4.8f;
    camera->backgroundColor = kBackground;
    for (int i = 0; i < pictureCount; ++i) {
        GameObject* go = GameObject::create("Picture " + std::to_string(i));
        auto* vr = go->addComponent<VectorRenderer>();
        vr->picture = Picture::load(kPictures[i % 4]);
        vr->size = {kPictureUnits, kPictureUnits};
        Vector2 p = picturePlace(i, pictureCount);
        go->transform()->setPosition({p.x, p.y, 0});
        go->addComponent<Bob>()->phase = static_cast<float>(i);
    }
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    auto* ticker = canvas->addComponent<Ticker>();
    ticker->changing = changing;
    for (int i = 0; i < textCount; ++i) {
        GameObject* go = GameObject::create("Text " + std::to_string(i), canvas);
        auto* rt = go->addComponent<RectTransform>();
        rt->setSizeDelta({250, 30});
        rt->setAnchoredPosition(textPlace(i, textCount));
        auto* t = go->addComponent<Text>();
        t->setText(textContent(i, 0, changing));
        t->fontSize = 18;
        ticker->texts.push_back(t);
    }
}

// A window with the renderer the game's window takes (accelerated with a graphics device, SDL's
// software renderer drawn straight onto the window without one), no vertical sync.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    Window() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("render_bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                  kHeight, SDL_WINDOW_SHOWN);
        if (!window) return;
        const desktop::WindowRenderer made = desktop::createWindowRenderer(window, false);
        renderer = made.renderer;
        software = made.software;
    }
    // The SDL driver drawing into it ("opengl", "software", ...), for the report.
    std::string driver() const {
        SDL_RendererInfo info{};
        return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
    }
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// A memory surface with SDL's software renderer, as the headless frame uses.
struct Surface {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Surface() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Surface() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// The measured frames, with the kernel's share of them (page faults, the heap handed back and
// taken again) as counters: system milliseconds per frame and the system share of the frame.
template <typename Frame> void measureFrames(benchmark::State& state, Frame&& frame) {
    auto systemSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return static_cast<double>(usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
    };
    const double systemBefore = systemSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    for (auto _ : state)
        frame();
    const double system = systemSeconds() - systemBefore;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    state.counters["sys_ms"] = benchmark::Counter(system * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["sys_share"] = wall > 0 ? system / wall : 0.0;
}

void engineFrames(benchmark::State& state, Renderer& renderer, SDL_Renderer* sdl, bool present) {
    Engine engine;
    RenderSystem::install(engine, renderer);
    const int changing = static_cast<int>(state.range(2));
    buildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), changing);
    auto frame = [&] {
        engine.step(1.0f / 60.0f);
        if (present)
            SDL_RenderPresent(sdl);
        else if (sdl)
            SDL_RenderFlush(sdl);
    };
    for (int i = 0; i < 3; ++i)
        frame(); // rasters and text cached
    measureFrames(state, frame);
    if (auto* s = dynamic_cast<desktop::SdlRenderer*>(&renderer)) {
        auto stats = s->cacheStats();
        state.counters["rasters"] = static_cast<double>(stats.rasterisations);
        state.counters["cacheMB"] = static_cast<double>(stats.bytes) / (1 << 20);
    }
    RenderSystem::uninstall(engine);
}

// A fresh 540 x 960 software target (nullptr, with the case skipped, when SDL cannot make one).
std::unique_ptr<headless::SoftwareRenderer> softwareTarget(benchmark::State& state) {
    Screen::reset();
    Random::initState(1);
    auto renderer = headless::makeSoftwareRenderer(kWidth, kHeight);
    if (!renderer) state.SkipWithError("no software renderer");
    return renderer;
}

void engineSoftware(benchmark::State& state) {
    auto renderer = softwareTarget(state);
    if (!renderer) return;
    engineFrames(state, *renderer, renderer->sdl(), false);
    if (!g_dumpDir.empty())
        ImageCodec::savePng(renderer->frame(), g_dumpDir + "/engine_" + std::to_string(state.range(0)) + "_" +
                                                   std::to_string(state.range(1)) + "_" +
                                                   std::to_string(state.range(2)) + ".png");
}

void engineWindow(benchmark::State& state) {
    if (!g_window) {
        state.SkipWithError("run with --window");
        return;
    }
    Screen::reset();
    Random::initState(1);
    Window w;
    if (!w.renderer) {
        state.SkipWithError("no window");
        return;
    }
    desktop::SdlRenderer renderer(w.renderer);
    if (w.software) renderer.drawStraightOntoWindow(w.window);
    engineFrames(state, renderer, w.renderer, true);
    state.SetLabel(w.driver());
}

void engineMeasuring(benchmark::State& state) {
    Screen::reset();
    Random::initState(1);
    headless::MeasuringRenderer renderer({kWidth, kHeight});
    engineFrames(state, renderer, nullptr, false);
}

// The same frame written straight against SDL.
class RawScene {
public:
    // `surface`: the software target's surface, or nullptr for a window.
    RawScene(SDL_Renderer* r, SDL_Surface* surface, int pictures, int texts, int changing)
        : renderer_(r), surface_(surface), pictures_(pictures), texts_(texts), changing_(changing) {
        for (const char* path : kPictures) {
            auto p = Picture::load(path);
            SDL_Surface* s =
                p ? desktop::rasteriseSvg(p->svg(), p->nativeSize().x, p->nativeSize().y, 50, 50) : nullptr;
            pictureTextures_.push_back(s ? textureOf(s) : nullptr);
        }
        if (TTF_WasInit() == 0) TTF_Init();
        const FontFace& face = Font::defaultFont()->faces().front();
        font_ = TTF_OpenFont(Font::resolve(face.regular).c_str(), 18);
        for (int i = 0; i < texts; ++i)
            textTextures_.push_back(renderText(textContent(i, 0, changing)));
        phases_.resize(static_cast<size_t>(pictures));
        for (int i = 0; i < pictures; ++i)
            phases_[static_cast<size_t>(i)] = static_cast<float>(i);
    }
    ~RawScene() {
        for (SDL_Texture* t : pictureTextures_)
            if (t) SDL_DestroyTexture(t);
        for (auto& t : textTextures_)
            if (t.texture) SDL_DestroyTexture(t.texture);
        if (font_) TTF_CloseFont(font_);
    }
    bool ready() const { return font_ != nullptr && pictureTextures_.front() != nullptr; }

    void frame() {
        ++frame_;
        Color32 bg(kBackground);
        if (surface_) {
            // SDL_RenderClear fills with cache-bypassing stores, which makes every blit after it
            // fetch from memory; a program that owns its surface fills it directly.
            SDL_RenderFlush(renderer_);
            const Uint32 value = SDL_MapRGBA(surface_->format, bg.r, bg.g, bg.b, 255);
            for (int y = 0; y < surface_->h; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                                      static_cast<size_t>(y) * surface_->pitch);
                std::fill(row, row + surface_->w, value);
            }
        } else {
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_RenderClear(renderer_);
        }
        for (int i = 0; i < pictures_; ++i) {
            float& phase = phases_[static_cast<size_t>(i)];
            phase += 0.05f;
            Vector2 p = picturePlace(i, pictures_);
            float y = p.y + bobOffset(phase);
            SDL_Rect dst{static_cast<int>(std::lround(kWidth / 2.0f + (p.x - kPictureUnits / 2) * 100)),
                         static_cast<int>(std::lround(kHeight / 2.0f - (y + kPictureUnits / 2) * 100)), 50,
                         50};
            SDL_RenderCopy(renderer_, pictureTextures_[static_cast<size_t>(i % 4)], nullptr, &dst);
        }
        for (int i = 0; i < texts_; ++i) {
            auto& t = textTextures_[static_cast<size_t>(i)];
            if (i < changing_) {
                if (t.texture) SDL_DestroyTexture(t.texture);
                t = renderText(textContent(i, frame_, changing_));
            }
            Vector2 c = textPlace(i, texts_);
            SDL_Rect dst{static_cast<int>(kWidth / 2.0f + c.x - 125),
                         static_cast<int>(kHeight / 2.0f - c.y - 15), t.width, t.height};
            SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
        }
    }

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    TextTexture renderText(const std::string& text) {
        TextTexture out;
        SDL_Surface* s =
            font_ ? TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (!s) return out;
        out.width = s->w;
        out.height = s->h;
        out.texture = textureOf(s);
        return out;
    }
    // In the target's own pixel format, which SDL blits fastest (and frees the surface).
    SDL_Texture* textureOf(SDL_Surface* s) {
        SDL_Surface* native = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!native) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, native);
        SDL_FreeSurface(native);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    int pictures_, texts_, changing_;
    long frame_ = 0;
    std::vector<SDL_Texture*> pictureTextures_;
    std::vector<TextTexture> textTextures_;
    std::vector<float> phases_;
    TTF_Font* font_ = nullptr;
};

void rawFrames(benchmark::State& state, SDL_Renderer* sdl, SDL_Surface* surface, bool present) {
    RawScene scene(sdl, surface, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                   static_cast<int>(state.range(2)));
    if (!scene.ready()) {
        state.SkipWithError("no pictures or font");
        return;
    }
    auto frame = [&] {
        scene.frame();
        if (present)
            SDL_RenderPresent(sdl);
        else
            SDL_RenderFlush(sdl);
    };
    for (int i = 0; i < 3; ++i)
        frame();
    measureFrames(state, frame);
}

void rawSoftware(benchmark::State& state) {
    Surface s;
    if (!s.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    rawFrames(state, s.renderer, s.surface, false);
    dumpSurface(s.surface, state, "raw");
}

void rawWindow(benchmark::State& state) {
    if (!g_window) {
        state.SkipWithError("run with --window");
        return;
    }
    Window w;
    if (!w.renderer) {
        state.SkipWithError("no window");
        return;
    }
    rawFrames(state, w.renderer, nullptr, true);
    state.SetLabel(w.driver());
}

// {pictures, texts, changing texts}: the standard frame, the counts the comparison varies, the
// parts on their own (clear, pictures alone, texts alone) and a HUD whose texts change.
void frameCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pictures", "texts", "changing"});
    b->Args({200, 50, 0});
    for (int pictures : {50, 800})
        b->Args({pictures, 50, 0});
    for (int texts : {10, 200})
        b->Args({200, texts, 0});
    b->Args({0, 0, 0});
    b->Args({200, 0, 0});
    b->Args({0, 50, 0});
    b->Args({200, 50, 10});
    b->Unit(benchmark::kMillisecond);
    b->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

// The text cache over 10,000 frames of a HUD whose 10 numbers change every frame: its size after
// 100, 1,000 and 10,000 frames and the most it held, against its budget.
void textCacheMemory(benchmark::State& state) {
    auto renderer = softwareTarget(state);
    if (!renderer) return;
    Engine engine;
    RenderSystem::install(engine, *renderer);
    buildScene(0, 50, 10);
    double peak = 0;
    auto mb = [&] { return static_cast<double>(renderer->cacheStats().textBytes) / (1 << 20); };
    for (auto _ : state) {
        for (int frame = 1; frame <= 10000; ++frame) {
            engine.step(1.0f / 60.0f);
            peak = std::max(peak, mb());
            if (frame == 100) state.counters["MB_at_100"] = mb();
            if (frame == 1000) state.counters["MB_at_1000"] = mb();
        }
    }
    state.counters["MB_at_10000"] = mb();
    state.counters["MB_peak"] = peak;
    state.counters["MB_budget"] = static_cast<double>(renderer->textCacheBudgetBytes) / (1 << 20);
    RenderSystem::uninstall(engine);
}

void measuringCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pictures", "texts", "changing"});
    b->Args({200, 50, 0});
    b->Args({200, 50, 10});
    b->Unit(benchmark::kMillisecond);
    b->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

BENCHMARK(engineSoftware)->Name("engine/software")->Apply(frameCases);
BENCHMARK(rawSoftware)->Name("raw_sdl/software")->Apply(frameCases);
BENCHMARK(engineMeasuring)->Name("engine/measuring")->Apply(measuringCases);
BENCHMARK(textCacheMemory)
    ->Name("text_cache_10000_frames_10_changing")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(engineWindow)->Name("engine/window")->Apply(frameCases);
BENCHMARK(rawWindow)->Name("raw_sdl/window")->Apply(frameCases);

} // namespace

int main(int argc, char** argv) {
    // --window is ours; everything else goes to Google Benchmark.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0)
            g_window = true;
        else if (std::strcmp(argv[i], "--default-heap") == 0)
            g_defaultHeap = true;
        else if (std::strcmp(argv[i], "--dump") == 0 && i + 1 < argc)
            g_dumpDir = argv[++i];
        else
            args.push_back(argv[i]);
    }
    // As the game's window runner does.
    if (!g_defaultHeap) keepHeapBetweenFrames();
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
