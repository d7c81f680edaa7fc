/*
 * Starts an Xvfb server, connects to it with Xlib and drives a window on it. findWindow() stores
 * the id of the matching window in the connection, and the calls about the window use that id, so
 * it must have succeeded first. Captures and the close request go through the open connection,
 * while mouse and window moves run a separate xdotool process for each call.
 */
#include "virtual_screen.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <span>

namespace test {
namespace {

bool isShownAs(Display* display, Window window, const std::string& title) {
    XWindowAttributes attributes{};
    XTextProperty name{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || XGetWMName(display, window, &name) == 0)
        return false;
    // The title alone is not enough, since XGetImage fails on a window that is not viewable.
    const bool matches =
        attributes.map_state == IsViewable && title == reinterpret_cast<const char*>(name.value);
    XFree(name.value);
    return matches;
}

} // namespace

struct VirtualScreen::Connection {
    Display* display = nullptr;
    Window window = None;
};

VirtualScreen::VirtualScreen()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}),
      connection_(std::make_unique<Connection>()) {
    // With -displayfd 1, Xvfb picks a free display number and writes it with a newline to its
    // standard output. Waiting for the newline avoids reading half a number: "12\n" gives the name
    // ":12".
    if (eventually([this] { return server_.output().ends_with('\n'); })) {
        name_ = ':' + std::to_string(std::stoi(server_.output()));
        connection_->display = XOpenDisplay(name_.c_str());
    }
    if (!connection_->display)
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    // Windows come and go while they are being looked at.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualScreen::~VirtualScreen() {
    // The members are destroyed after this body, so the server is still running when the
    // connection is closed.
    XCloseDisplay(connection_->display);
}

bool VirtualScreen::findWindow(const std::string& title) {
    return eventually([&, display = connection_->display] {
        Window ignored = None;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, DefaultRootWindow(display), &ignored, &ignored, &children, &count);
        // Cleared on every round, so that an id from an earlier round or search cannot pass for a
        // match. If several windows match, the last one listed is kept.
        connection_->window = None;
        for (const Window child : std::span(children, count))
            if (isShownAs(display, child, title))
                connection_->window = child;
        XFree(children);
        return connection_->window != None;
    });
}

engine::Bitmap VirtualScreen::capture() const {
    const auto [display, window] = *connection_;
    XWindowAttributes size{};
    XGetWindowAttributes(display, window, &size);
    XImage* const image = XGetImage(display, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    // At a depth of 24 each pixel takes 32 bits, so the rows follow one another without padding.
    // The pixels are copied before XDestroyImage frees them.
    const auto* first = reinterpret_cast<const std::uint32_t*>(image->data);
    engine::Bitmap bitmap{{size.width, size.height}, {first, first + size.width * size.height}};
    XDestroyImage(image);
    return bitmap;
}

void VirtualScreen::act(std::vector<std::string> arguments) const {
    // Only an argument that is exactly "WINDOW" is replaced, not one that merely contains it.
    std::ranges::replace(arguments, "WINDOW", std::to_string(connection_->window));
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + name_, "xdotool"});
    if (Process tool(arguments); tool.wait() != 0)
        throw std::runtime_error("xdotool failed: " + tool.errors());
}

void VirtualScreen::closeWindow() const {
    const auto [display, window] = *connection_;
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    // Without the flush the event could stay in Xlib's buffer while the test waits for the game to
    // end.
    XFlush(display);
}

} // namespace test
