#include "monkey/event_watch.h"

#include "monkey/fault_report.h"
#include "monkey/widget_names.h"

#include <QMetaEnum>
#include <QPointer>
#include <QWidget>

#include <string>

namespace zepha::monkey {

namespace {

QString eventName(QEvent::Type type) {
    const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return name != nullptr ? QString::fromLatin1(name) : QString::number(type);
}

[[noreturn]] void fault(const QString& text) {
    report::fault(text.toStdString());
}

} // namespace

bool WatchedApplication::notify(QObject* receiver, QEvent* event) {
    if (receiver == nullptr || !receiver->isWidgetType())
        return QApplication::notify(receiver, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::DeferredDelete) {
        for (const Delivery& d : deliveries_)
            if (d.receiver == receiver)
                fault(QStringLiteral("a widget deleted while Qt still delivers an event to it: %1, "
                                     "handling a %2; Qt goes on using it once its handler returns")
                          .arg(describe(static_cast<QWidget*>(receiver)), eventName(d.type)));
        return QApplication::notify(receiver, event);
    }
    deliveries_.push_back({receiver, type});
    const QPointer<QObject> alive(receiver);
    const char* kind = receiver->metaObject()->className();
    const bool handled = QApplication::notify(receiver, event);
    deliveries_.pop_back();
    if (alive.isNull())
        fault(QStringLiteral("a widget (%1) deleted while it handled a %2; Qt goes on using it")
                  .arg(QString::fromLatin1(kind), eventName(type)));
    return handled;
}

} // namespace zepha::monkey
