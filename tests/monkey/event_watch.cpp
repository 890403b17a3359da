/*
 * Wraps every event delivery in the application and keeps two stacks around QApplication::notify:
 * the loop levels of the program's deliveries under way, and the widget deliveries under way. When
 * a DeferredDelete arrives, it is checked against the open widget deliveries. The quiet clock
 * restarts before and after each non-timer delivery, so a long handler counts as activity until it
 * returns.
 */
#include "monkey/event_watch.h"

#include "monkey/fault_report.h"
#include "monkey/widget_names.h"

#include <QMetaEnum>
#include <QThread>
#include <QWidget>

namespace zepha::monkey {

namespace {

// User and unnamed event types have no key in the enum, so they show as their number.
QString eventName(QEvent::Type type) {
    const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return name != nullptr ? QString::fromLatin1(name) : QString::number(type);
}

} // namespace

WatchedApplication::WatchedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    sinceActivity_.start();
}

bool WatchedApplication::notify(QObject* receiver, QEvent* event) {
    if (receiver == nullptr || receiver == monkey_)
        return QApplication::notify(receiver, event);
    const int level = QThread::currentThread()->loopLevel();
    // A timer's tick is no activity of itself (the program's polls and a text line's cursor
    // tick every half second, and would leave no quiet moment): what its handler does is.
    const bool tick = event->type() == QEvent::Timer;
    if (!tick)
        sinceActivity_.restart();
    handlerLevels_.push_back(level);
    // The destructor runs on every return path below, including the non-widget and DeferredDelete
    // branches, so handlerLevels_ stays balanced with the push above.
    struct Done {
        WatchedApplication& app;
        bool tick;
        ~Done() {
            app.handlerLevels_.pop_back();
            if (!tick)
                app.sinceActivity_.restart();
        }
    } done{*this, tick};
    if (!receiver->isWidgetType())
        return QApplication::notify(receiver, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::DeferredDelete) {
        // Equal levels mean the delete runs in a processEvents() inside that delivery, which is
        // reported. A message box's exec() raises the level (delivery 1, delete 2), so 1 >= 2
        // fails and nothing is reported.
        for (const Delivery& d : deliveries_)
            if (d.receiver == receiver && d.loopLevel >= level)
                report::fault(QStringLiteral("a widget deleted while Qt still delivers an event to "
                                             "it: %1, handling a %2; Qt goes on using it once its "
                                             "handler returns")
                                  .arg(describe(static_cast<QWidget*>(receiver)), eventName(d.type))
                                  .toStdString());
        return QApplication::notify(receiver, event);
    }
    // Only widget deliveries are pushed, and never the DeferredDelete itself, because that branch
    // returns above.
    deliveries_.push_back({receiver, type, level});
    const bool handled = QApplication::notify(receiver, event);
    deliveries_.pop_back();
    return handled;
}

} // namespace zepha::monkey
