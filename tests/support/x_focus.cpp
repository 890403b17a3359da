#include "support/qt_test.h"

#include <QApplication>
#include <QGuiApplication>

// Last: Xlib's macros (None, Bool, Status, ...) would break the Qt headers.
#include <X11/Xlib.h>

namespace zepha::test {

bool holdsKeyboard(const QWidget& widget) {
    const QWidget* window = widget.window();
    if (QApplication::activeWindow() != window)
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr)
        return true;
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(x11->display(), &focus, &revert);
    return focus == static_cast<::Window>(window->winId());
}

} // namespace zepha::test
