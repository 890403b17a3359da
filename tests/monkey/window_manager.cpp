#include "monkey/window_manager.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace zepha::monkey {

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t found =
        reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

void activateAsTheUserDoes(QWindow* window) {
    window->requestActivate();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr)
        return;
    static const xcb_atom_t activeWindow = atom(c, "_NET_ACTIVE_WINDOW");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = activeWindow;
    event.data.data32[0] = 2; // a pager's request
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace zepha::monkey

namespace zepha::monkey {

struct WindowManagerRoundTrip::Private : QAbstractNativeEventFilter {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t request = 0;
    xcb_atom_t extents = 0;
    bool waiting = false;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!waiting || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window == window && change->atom == extents)
            waiting = false;
        return false;
    }
};

WindowManagerRoundTrip::WindowManagerRoundTrip() : d_(new Private) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return;
    // Only a window manager that says it answers the request is asked.
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, screen->root, supported, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    bool answers = false;
    if (reply != nullptr) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int n = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t));
        for (int i = 0; i < n; ++i)
            answers = answers || atoms[i] == request;
    }
    std::free(reply);
    if (!answers)
        return;
    d_->c = c;
    d_->request = request;
    d_->extents = atom(c, "_NET_FRAME_EXTENTS");
    d_->window = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, d_->window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    xcb_flush(c);
    qGuiApp->installNativeEventFilter(d_);
}

WindowManagerRoundTrip::~WindowManagerRoundTrip() {
    if (d_->c != nullptr) {
        qGuiApp->removeNativeEventFilter(d_);
        xcb_destroy_window(d_->c, d_->window);
        xcb_flush(d_->c);
    }
    delete d_;
}

bool WindowManagerRoundTrip::ask() {
    if (d_->c == nullptr)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(d_->c)).data->root;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = d_->window;
    event.type = d_->request;
    xcb_send_event(d_->c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(d_->c);
    d_->waiting = true;
    return true;
}

bool WindowManagerRoundTrip::answered() const {
    return !d_->waiting;
}

} // namespace zepha::monkey
