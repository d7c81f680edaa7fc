#pragma once

#include "engine/bitmap.hpp"
#include "process.hpp"

#include <memory>

namespace test {

/// An X server without a monitor, and what a user or a window manager would do on it.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }

    /// Waits for a window with that title to be shown. The calls below are about that window.
    bool findWindow(const std::string& title);
    engine::Bitmap capture() const;
    /// Runs xdotool, which moves the mouse and the window; "WINDOW" stands for the window.
    void act(std::vector<std::string> arguments) const;
    void closeWindow() const;

private:
    struct Connection;

    Process server_;
    std::string name_;
    std::unique_ptr<Connection> connection_;
};

} // namespace test
