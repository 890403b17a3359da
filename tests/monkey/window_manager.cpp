/*
 * Asks for a window's activation twice: first through Qt's requestActivate(), then as a
 * _NET_ACTIVE_WINDOW client message sent to the root window over Qt's XCB connection. Without that
 * connection, only Qt's request is made.
 */
#include "monkey/window_manager.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace zepha::monkey {

namespace {

// Interns the atom; with no reply it gives XCB_ATOM_NONE, and std::free of a null reply does
// nothing.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t found =
        reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

} // namespace

void activateAsTheUserDoes(QWindow* window) {
    window->requestActivate();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr)
        return;
    // Interned once, on the connection of the first call.
    static const xcb_atom_t activeWindow = atom(c, "_NET_ACTIVE_WINDOW");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = activeWindow;
    event.data.data32[0] = 2; // a pager's request
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Root-window messages go out with the substructure masks, so the window manager receives
    // them.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // Flushes so the request leaves now rather than with later traffic.
    xcb_flush(c);
}

} // namespace zepha::monkey
