#pragma once

class QWidget;

namespace zepha {

// Window activation is asynchronous: a window asked to become active is active only once the
// window manager has answered. Both wait a bounded time, for a window that never comes back.

// Waits until `window` is the active window.
void waitUntilActive(QWidget* window);

// Asks for a shown `window` to become the active window and waits for it. A window manager may turn
// the request down as older than its own last change of the activation (it gave a closed message
// box's window the activation back meanwhile); the request then goes once more, now newer.
void activateAndWait(QWidget* window);

} // namespace zepha
