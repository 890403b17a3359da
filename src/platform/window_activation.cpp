/*
 * Waits up to two seconds for a widget's WindowActivate event by running a local event loop. An
 * event filter or a single-shot timer ends that loop. activateAndWait asks for activation at most
 * twice around that wait. A function-local static QPointer holds the window a closing prompt hands
 * activation to; each ActivationAfterPrompt sets it and puts the previous one back, so nested
 * guards unwind in order.
 */
#include "platform/window_activation.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zepha {

namespace {

constexpr int Activation_Wait_Ms = 2000;

class ActivationWatch : public QObject {
public:
    explicit ActivationWatch(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

} // namespace

void waitUntilActive(QWidget* target) {
    const QPointer<QWidget> window(target);
    if (!window || window->isActiveWindow())
        return;
    QEventLoop loop;
    ActivationWatch watch(loop);
    window->installEventFilter(&watch);
    QTimer::singleShot(Activation_Wait_Ms, &loop, &QEventLoop::quit);
    loop.exec();
    // The QPointer goes null if the widget is destroyed while the loop runs, so the filter is
    // removed only from a widget that still exists.
    if (window)
        window->removeEventFilter(&watch);
}

void activateAndWait(QWidget* target) {
    const QPointer<QWidget> window(target);
    for (int asked = 0; asked < 2 && window && window->isVisible() && !window->isActiveWindow();
         ++asked) {
        window->activateWindow();
        waitUntilActive(window);
    }
}

namespace {

QPointer<QWidget>& afterPrompt() {
    static QPointer<QWidget> window;
    return window;
}

} // namespace

ActivationAfterPrompt::ActivationAfterPrompt(QWidget* window) : previous_(afterPrompt()) {
    afterPrompt() = window;
}

ActivationAfterPrompt::~ActivationAfterPrompt() {
    afterPrompt() = previous_;
}

QWidget* ActivationAfterPrompt::window() {
    return afterPrompt();
}

} // namespace zepha
