/*
 * Opens a hidden SDL window with a renderer and drives an engine in it until the window is closed.
 * Each turn of the loop drains SDL's events, steps the engine by the frames that are due, draws,
 * presents and sleeps until the next frame. Left-button events reach the stage through a pointer,
 * as fractions of the window. Window events update the engine's size and the minimised state,
 * which halts both stepping and drawing.
 */
#include "engine/desktop/window.hpp"

#include "engine/desktop/frame_pacer.hpp"
#include "engine/desktop/pointer.hpp"
#include "engine/renderer.hpp"
#include "engine/sdl_ptr.hpp"

#include <cstdlib>
#include <thread>

namespace engine {
using namespace std::chrono_literals;

namespace {

constexpr PixelSize kSmallestSize{240, 160};
constexpr auto kNapWhileMinimised = 100ms;

// Left to choose, SDL would settle for a driver that shows nothing.
std::string driversWithDisplay() {
    std::string drivers;
    for (const auto& [variable, driver] :
         {std::pair("DISPLAY", "x11"), std::pair("WAYLAND_DISPLAY", "wayland")})
        if (const char* display = std::getenv(variable); display && *display != '\0')
            drivers.append(drivers.empty() ? "" : ",").append(driver);
    // With both variables set this gives "x11,wayland", which SDL tries in that order. A variable
    // that is set but empty counts as unset.
    return drivers.empty() ? "x11" : drivers;
}

class VideoSystem {
public:
    VideoSystem() {
        // The hints come before SDL_Init, which is where the driver is chosen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWithDisplay().c_str());
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1"); // The first finger acts as the left button.
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1"); // A drag is followed outside the window.
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("there is no display to open a window on: ") +
                                     SDL_GetError());
    }
    // A copy would call SDL_Quit a second time.
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

SdlPtr<SDL_Window> openWindow(const std::string& title, PixelSize size) {
    SdlPtr<SDL_Window> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // The minimum never exceeds the size asked for: a window of 200 by 300 gets a minimum of 200
    // by 160.
    SDL_SetWindowMinimumSize(window.get(), std::min(kSmallestSize.width, size.width),
                             std::min(kSmallestSize.height, size.height));
    return window;
}

class Loop {
public:
    // The pictures know the renderer only while the loop lives. The destructor takes it back,
    // since the renderer belongs to the window and may go before the engine does.
    Loop(SDL_Window* window, Renderer& renderer, Engine& engine)
        : window_(window), renderer_(renderer), engine_(engine), pointer_(engine.stage) {
        engine_.pictures.preloadInto(&renderer);
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop() { engine_.pictures.preloadInto(nullptr); }

    void run() {
        while (handleEvents()) {
            // Events are still polled between naps, so a restored window is noticed within about
            // 100 ms.
            if (isMinimised_) {
                std::this_thread::sleep_for(kNapWhileMinimised);
                continue;
            }
            engine_.step(pacer_.takeDueFrames(FramePacer::Clock::now()));
            engine_.draw(renderer_);
            renderer_.present();
            // Returns at once if that time has already passed.
            std::this_thread::sleep_until(pacer_.nextFrame());
        }
    }

private:
    /// False when it is time to end. SDL reports SIGTERM and SIGINT as it does a closed window.
    bool handleEvents() {
        // Motion counts only while the pointer is down. It carries the button's state along, so a
        // release whose own event was missed still reaches the pointer.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
            if (event.type == SDL_QUIT)
                return false;
            if (event.type == SDL_WINDOWEVENT)
                handleWindowEvent(event.window.event);
            else if (isButton && event.button.button == SDL_BUTTON_LEFT)
                point(event.button.x, event.button.y, event.button.state == SDL_PRESSED);
            else if (event.type == SDL_MOUSEMOTION && pointer_.isDown())
                point(event.motion.x, event.motion.y, (event.motion.state & SDL_BUTTON_LMASK) != 0);
        }
        return true;
    }

    void handleWindowEvent(int kind) {
        // Done for every kind of window event, since an exposed or resized window may no longer
        // show what was last presented.
        renderer_.forgetLastFrame();
        if (kind == SDL_WINDOWEVENT_SIZE_CHANGED)
            engine_.setWindowSize(renderer_.outputSize());
        else if (kind == SDL_WINDOWEVENT_FOCUS_LOST)
            pointer_.cancel();
        // Reading the flags covers minimising, restoring, hiding and showing alike, whichever
        // event announced them.
        setMinimised((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
    }

    void setMinimised(bool isMinimised) {
        // Window events that leave the state alone stop here, so they neither cancel a touch nor
        // restart the pacer.
        if (std::exchange(isMinimised_, isMinimised) == isMinimised)
            return;
        pointer_.cancel();
        engine_.audio.setPaused(isMinimised);
        // The new pacer counts from now, so the time spent minimised is not made up in steps.
        pacer_ = FramePacer(FramePacer::Clock::now());
    }

    void point(int x, int y, bool isDown) {
        PixelSize size;
        // Mouse events use window units, as this size does, and not the pixels of outputSize(). In
        // a window 800 wide, x = 200 becomes 0.25; a drag outside the window can give less than 0
        // or more than 1.
        SDL_GetWindowSize(window_, &size.width, &size.height);
        pointer_.update({static_cast<float>(x) / static_cast<float>(size.width),
                         static_cast<float>(y) / static_cast<float>(size.height)},
                        isDown);
    }

    SDL_Window* window_;
    Renderer& renderer_;
    Engine& engine_;
    Pointer pointer_;
    FramePacer pacer_{FramePacer::Clock::now()};
    bool isMinimised_ = false;
};

} // namespace

struct Window::Backend {
    Backend(const std::string& title, PixelSize size) : window(openWindow(title, size)) {}

    // Members are built in this order and destroyed in reverse: the window needs SDL running, the
    // renderer needs the window, and SDL_Quit must come last.
    VideoSystem video;
    SdlPtr<SDL_Window> window;
    Renderer renderer{window.get()};
};

Window::Window(const std::string& title, PixelSize size) : backend_(std::make_unique<Backend>(title, size)) {}

// Defined here because unique_ptr can delete a Backend only where its type is complete.
Window::~Window() = default;

PixelSize Window::size() const {
    return backend_->renderer.outputSize();
}

void Window::setIcon(Bitmap icon) {
    SDL_SetWindowIcon(backend_->window.get(), surfaceOver(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

Renderer& Window::show() {
    SDL_ShowWindow(backend_->window.get());
    return backend_->renderer;
}

void Window::run(Engine& engine) {
    Loop(backend_->window.get(), show(), engine).run();
}

} // namespace engine
