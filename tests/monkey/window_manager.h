#pragma once

class QWindow;

namespace zepha::monkey {

// Asks the window manager to make the window the active one as it does for a click into it:
// the request comes as a pager's (_NET_ACTIVE_WINDOW, source 2), which the window manager grants
// whatever the time of the program's last input. (A program's own request, which Qt sends, may
// be refused while another program's window has the activation: the window manager weighs it
// against the time of the user's last input there, which the monkey's input, given to Qt
// directly, never sets.) Without an X connection, Qt's request.
void activateAsTheUserDoes(QWindow* window);

} // namespace zepha::monkey

namespace zepha::monkey {

// A round trip through the window manager: a request it answers (the frame extents of a small
// window of the monkey's own, never shown), so that once the answer is here, the window manager
// has worked through everything asked of it before (the program's requests to activate a window,
// a closed box's window handed back) and through the X server's events before it, and what it did
// about them (a window it activated) has reached the program ahead of the answer. Without a window
// manager that answers such a request, there is nothing to wait for.
class WindowManagerRoundTrip {
public:
    WindowManagerRoundTrip();
    ~WindowManagerRoundTrip();
    WindowManagerRoundTrip(const WindowManagerRoundTrip&) = delete;
    WindowManagerRoundTrip& operator=(const WindowManagerRoundTrip&) = delete;

    // Sends the request; false when there is no window manager to ask.
    bool ask();
    // Whether the answer to the last request has come.
    bool answered() const;

private:
    struct Private;
    Private* d_;
};

} // namespace zepha::monkey
