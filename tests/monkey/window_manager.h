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
