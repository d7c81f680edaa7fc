#pragma once

#include "engine/engine.hpp"

namespace engine {

/// A resizable window on the desktop, and the loop that runs a game in it.
class Window {
public:
    /// It stays hidden until it runs. Throws std::runtime_error if there is no display.
    Window(const std::string& title, PixelSize size);
    ~Window();

    /// In the display's pixels, which a dense display has more of than were asked for.
    PixelSize size() const;
    void setIcon(Bitmap icon);

    /// For whoever draws frames without the loop.
    Renderer& show();
    /// Until the window is closed or the process is told to end.
    void run(Engine& engine);

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

} // namespace engine
