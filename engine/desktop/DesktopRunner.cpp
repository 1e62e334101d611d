/*
 * Opens the SDL window, feeds its events to the engine and paces the frames until something asks
 * to stop. Each pass of the loop in run drains SDL's queue into Input, steps the engine once,
 * reports the frame if asked, follows the text-input state, warms texts in spare time and sleeps
 * out the rest. The present hook shows what was drawn and times it. At the end, the hook and the
 * drawing renderer are withdrawn from the engine before the objects behind them are destroyed.
 */
#include "engine/desktop/DesktopRunner.h"

#include "engine/core/Application.h"
#include "engine/core/HeapSettings.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/StopSignals.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/Text.h"
#include "engine/desktop/FrameTimeReport.h"
#include "engine/desktop/WindowFit.h"
#include "engine/desktop/render/SdlImageCodec.h"
#include "engine/desktop/render/SdlRenderer.h"
#include "engine/desktop/render/WindowRenderer.h"
#include "engine/headless/render/SmallFrameGrabber.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace engine::desktop {
namespace {

// Keys without a case become KeyCode::None, and run queues them all the same. The system back key
// shares Escape, so both arrive as one key.
KeyCode mapKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_UP:
        return KeyCode::Up;
    case SDLK_DOWN:
        return KeyCode::Down;
    case SDLK_LEFT:
        return KeyCode::Left;
    case SDLK_RIGHT:
        return KeyCode::Right;
    case SDLK_F1:
        return KeyCode::F1;
    case SDLK_F2:
        return KeyCode::F2;
    case SDLK_F3:
        return KeyCode::F3;
    case SDLK_F4:
        return KeyCode::F4;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_RIGHTBRACKET:
        return KeyCode::RightBracket;
    case SDLK_BACKQUOTE:
        return KeyCode::BackQuote;
    default:
        return KeyCode::None;
    }
}

// Typed text reaches the game only while a text field wants it; SDL starts with it on.
void followTextInput(bool& active) {
    // The flag holds what SDL was last told, so SDL is called only when the wish changes, not each
    // frame.
    if (Input::textInputActive() == active) return;
    active = Input::textInputActive();
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void pasteClipboard() {
    if (!Input::textInputActive() || !SDL_HasClipboardText()) return;
    // SDL hands over a copy that the caller must release with SDL_free, here once the text is in
    // the same queue as typed characters.
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return;
    Input::queueText(text);
    SDL_free(text);
}

// Sizes the window to fit its display's usable area (frame included) and centres it there.
void placeOnDisplay(SDL_Window* window, WindowSize wanted) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return; // unknown: keep the wanted size
    WindowBorders borders;
    if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
        borders = {};
    const WindowSize fitted = fitWindow(wanted, {usable.w, usable.h}, borders);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w == fitted.width && h == fitted.height) return;
    SDL_SetWindowSize(window, fitted.width, fitted.height);
    const int outerW = fitted.width + borders.left + borders.right;
    const int outerH = fitted.height + borders.top + borders.bottom;
    // The outer frame is centred, then the border is added because SDL positions the client area.
    // With a usable width of 1920, a window 540 wide and side borders of 2, the outer width is 544
    // and x is 688 + 2 = 690 from the area's left edge. The clamp to 0 stops an oversized window
    // from starting outside the area.
    SDL_SetWindowPosition(window, usable.x + std::max(0, usable.w - outerW) / 2 + borders.left,
                          usable.y + std::max(0, usable.h - outerH) / 2 + borders.top);
}

} // namespace

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    if ((x == nullptr || *x == 0) && (wl == nullptr || *wl == 0)) return false;
    // SDL counts subsystem starts, so the matching quit undoes just this trial and leaves video
    // running if something else had started it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

namespace {

// The game's screens are built at start and mostly hidden: each text on them laid out once in the
// spare time of the frames after the first screen is up, so the first showing of a screen finds the fonts
// open at its sizes and their glyphs loaded (loading a glyph runs the font's hinting program), rather than
// doing all that in its first frame. Until `deadline`; true once every text is done.
bool warmTexts(std::vector<Handle<Text>>& texts, std::chrono::steady_clock::time_point deadline) {
    // An empty list means the texts have not been collected yet, so the caller must stop calling
    // once this has returned true; otherwise the collection would start over.
    if (texts.empty()) {
        for (Text* text : findObjectsOfType<Text>(true))
            texts.emplace_back(text);
        if (texts.empty()) return true;
        // Texts are taken off the back, which is cheap for a vector; reversing first keeps the
        // order they were found in. Found as A, B, C, the list becomes C, B, A and A is done
        // first.
        std::reverse(texts.begin(), texts.end());
    }
    // The time is checked before each text, so the last one started may run past the deadline.
    while (!texts.empty() && std::chrono::steady_clock::now() < deadline) {
        // The list outlives a frame, so a text may be gone by its turn; a null handle is skipped.
        if (Text* text = texts.back().get()) text->lines();
        texts.pop_back();
    }
    return texts.empty();
}

} // namespace

int run(Engine& engine, const WindowOptions& options) {
    keepHeapBetweenFrames();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("[DesktopRunner] SDL could not start: ") + SDL_GetError());
        return 1;
    }
    // Created hidden so that it gets its fitted size before anyone sees it.
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        Log::error(std::string("[DesktopRunner] Could not open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    const WindowSize wanted{options.width, options.height};
    placeOnDisplay(window, wanted);
    SDL_ShowWindow(window);
    // The window manager's frame is known only once the window is on screen: it is fitted again
    // then, frame included.
    bool fittedWithFrame = false;
    const WindowRenderer made = createWindowRenderer(window, true);
    SDL_Renderer* renderer = made.renderer;

    StopSignals::install();
    using Clock = std::chrono::steady_clock;
    const auto startTime = Clock::now();
    engine.setRealClock(
        [startTime] { return std::chrono::duration<double>(Clock::now() - startTime).count(); });
    // Drawing: every frame through the window's renderer, shown on present.
    std::unique_ptr<SdlRenderer> drawing;
    // Without a renderer the loop still steps the engine; nothing is drawn through SDL and the
    // present hook returns at once.
    if (renderer != nullptr) {
        SdlImageCodec::installIfMissing();
        drawing = std::make_unique<SdlRenderer>(renderer);
        if (made.software) drawing->drawStraightOntoWindow(window);
        // A new screen's pictures are drawn a frame or two late rather than holding up its first
        // frame for as long as rasterising them all takes.
        drawing->rasteriseInBackground(2);
        RenderSystem::install(engine, *drawing);
    }
    // Small copies of the screen for the tools that keep its last seconds.
    headless::SmallFrameGrabber grabber;
    grabber.install();
    // Written by the present hook and read by the frame report after the step. The hook keeps a
    // reference to this local, so it must be removed before run returns.
    double presentSeconds = 0;
    engine.setPresentHook([renderer, &presentSeconds] {
        if (renderer == nullptr) return;
        const auto start = std::chrono::steady_clock::now();
        SDL_RenderPresent(renderer);
        presentSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });

    SDL_StopTextInput();
    // Has to agree with the SDL_StopTextInput above, because followTextInput acts only on a
    // difference from this flag.
    bool textInput = false;
    bool running = true;
    FrameTimeReport frameReport;
    std::vector<Handle<Text>> textsToWarm;
    bool textsWarm = false;
    SdlRenderer::CacheStats lastStats;
    // Focus loss and minimising can both arrive for one departure; with this flag the engine hears
    // of a pause or a resume just once.
    bool paused = false;
    bool mouseDown = false;
    auto last = Clock::now();
    while (running) {
        const auto frameStart = Clock::now();
        int w = options.width, h = options.height;
        SDL_GetWindowSize(window, &w, &h);
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (ev.key.repeat)
                    Input::queueKeyRepeat(mapKey(ev.key.keysym.sym));
                else
                    Input::queueKey(mapKey(ev.key.keysym.sym), ev.type == SDL_KEYDOWN);
                // V has no case in mapKey, so the shortcut is recognised from SDL's own key.
                // Holding it pastes again with each repeat.
                if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_v && (ev.key.keysym.mod & KMOD_CTRL))
                    pasteClipboard();
                break;
            case SDL_TEXTINPUT:
                Input::queueText(ev.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (ev.button.which == SDL_TOUCH_MOUSEID) break; // the touch events carry it
                bool down = ev.type == SDL_MOUSEBUTTONDOWN;
                // SDL counts y from the top, while the position passed on counts from the bottom:
                // in a window 960 high, y = 100 becomes 860.
                const Vector2 p = Screen::fromOutput(
                    {static_cast<float>(ev.button.x), static_cast<float>(h - ev.button.y)});
                int button = ev.button.button == SDL_BUTTON_LEFT    ? 0
                             : ev.button.button == SDL_BUTTON_RIGHT ? 1
                                                                    : 2;
                Input::queueMouse(p, button, down);
                // The left button doubles as touch 0, and mouseDown limits Moved to the time
                // between its Began and Ended.
                if (button == 0) {
                    Input::queueTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, p);
                    mouseDown = down;
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vector2 p = Screen::fromOutput(
                    {static_cast<float>(ev.motion.x), static_cast<float>(h - ev.motion.y)});
                Input::queueMouseMove(p);
                if (mouseDown) Input::queueTouch(0, TouchPhase::Moved, p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Finger positions are fractions of the window. In 540 by 960, (0.25, 0.25)
                // becomes (135, 720).
                const Vector2 p = Screen::fromOutput({ev.tfinger.x * w, (1.0f - ev.tfinger.y) * h});
                TouchPhase phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                             : TouchPhase::Moved;
                // Shifted by one to keep touch 0 for the mouse: finger 0 becomes touch 1.
                Input::queueTouch(static_cast<int>(ev.tfinger.fingerId) + 1, phase, p);
                break;
            }
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Leaving the window is the game going to the background, as on a phone.
                    engine.sendApplicationFocus(false);
                    if (!paused) engine.sendApplicationPause(paused = true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.sendApplicationFocus(true);
                    if (paused) engine.sendApplicationPause(paused = false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!paused) engine.sendApplicationPause(paused = true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (paused) engine.sendApplicationPause(paused = false);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // Only the first exposure refits, so a size the user picks later is not
                    // undone.
                    if (!fittedWithFrame) {
                        fittedWithFrame = true;
                        placeOnDisplay(window, wanted);
                    }
                    break;
                default:
                    break;
                }
                break;
            default:
                break;
            }
        }
        if (StopSignals::stopRequested() || Application::quitRequested()) running = false;
        if (!running) break;

        const auto now = Clock::now();
        // Measured from one pass to the next, sleep included. It is also taken while paused, when
        // the step gets 0 instead, so resuming doesn't bring the whole pause as one jump.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A frame after a long stall (a debugger, a dragged window) counts as one slow frame.
        if (dt > 0.25f) dt = 0.25f;
        const auto stepStart = Clock::now();
        engine.step(paused ? 0.0f : dt);
        const auto stepEnd = Clock::now();
        if (frameReport.on()) {
            const double at = std::chrono::duration<double>(stepEnd - startTime).count();
            FrameTimeReport::Work work;
            if (drawing) {
                // The renderer's counters are running totals; the difference from the last frame's
                // is this frame's share, such as 15 - 12 = 3.
                const SdlRenderer::CacheStats stats = drawing->cacheStats();
                work.rasterisations = stats.rasterisations - lastStats.rasterisations;
                work.textRenders = stats.textRenders - lastStats.textRenders;
                lastStats = stats;
            }
            work.seconds = std::chrono::duration<double>(stepEnd - frameStart).count();
            work.stepSeconds = std::chrono::duration<double>(stepEnd - stepStart).count();
            work.presentSeconds = presentSeconds;
            frameReport.frame(work, at, options.screenName ? options.screenName() : std::string{});
            // Fully shown: nothing covers it any more and no picture on it waits for its size.
            if (frameReport.awaitingFirstScreen() && !(options.stillStarting && options.stillStarting()) &&
                (!drawing || drawing->picturesOnTheWay() == 0))
                frameReport.firstScreenShown(at);
        }
        followTextInput(textInput);

        // A target of 0 or less means 60, which gives a budget of 16.7 ms and a half frame of 8.3
        // ms.
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        const auto budget = std::chrono::duration<double>(1.0 / fps);
        const auto halfFrame = std::chrono::duration_cast<Clock::duration>(budget / 2);
        // Warming waits until the game has finished starting and gets only the first half of the
        // budget, which leaves room for a text that overruns. An unset stillStarting counts as
        // started.
        if (!textsWarm && Clock::now() - frameStart < halfFrame &&
            !(options.stillStarting && options.stillStarting()))
            textsWarm = warmTexts(textsToWarm, frameStart + halfFrame);
        const auto spent = Clock::now() - frameStart;
        // The cast drops the fraction: with 11.47 ms left it asks for 11. A frame over budget
        // doesn't sleep at all.
        if (spent < budget)
            SDL_Delay(static_cast<Uint32>(std::chrono::duration<double, std::milli>(budget - spent).count()));
    }
    engine.sendApplicationQuit();
    engine.setPresentHook(nullptr);
    // The engine was given a reference to drawing, so it has to let go before drawing is
    // destroyed.
    RenderSystem::uninstall(engine);
    drawing.reset(); // its textures go before the SDL renderer
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

} // namespace engine::desktop
