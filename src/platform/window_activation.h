#pragma once

#include <QPointer>
#include <QWidget>

namespace zepha {

// Window activation is asynchronous: a window asked to become active is active only once the
// window manager has answered. Both wait a bounded time, for a window that never comes back.

// Waits until `window` is the active window.
void waitUntilActive(QWidget* window);

// Asks for a shown `window` to become the active window and waits for it. A window manager may turn
// the request down as older than its own last change of the activation (it gave a closed message
// box's window the activation back meanwhile); the request then goes once more, now newer.
void activateAndWait(QWidget* window);

// While one lives, a message box that closes hands the activation to `window` instead of the
// window it covered: the caller brings `window` forward right after the box. Asked for the covered
// window first and `window` at once after it, the window manager may answer the first request last
// and take the activation from `window` again.
class ActivationAfterPrompt {
public:
    explicit ActivationAfterPrompt(QWidget* window);
    ~ActivationAfterPrompt();
    ActivationAfterPrompt(const ActivationAfterPrompt&) = delete;
    ActivationAfterPrompt& operator=(const ActivationAfterPrompt&) = delete;

    // The window a closing box hands the activation to, if one is named.
    static QWidget* window();

private:
    QPointer<QWidget> previous_;
};

} // namespace zepha
