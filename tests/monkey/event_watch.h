#pragma once

#include <QApplication>
#include <QEvent>

#include <vector>

namespace zepha::monkey {

// The program's QApplication, watched for one fault the sanitizers cannot see. Qt's own code goes
// on using a widget after the handler of an event delivered to it returns; a widget deleted before
// that delivery ends is used after it is freed, inside Qt's libraries, which are not instrumented:
// no report, and in a build without sanitizers a heap that the next allocation finds broken. A
// deferred delete that reaches a widget still handling an event (an event loop run inside that
// handler, such as a message box's or a processEvents(), delivers it) is reported before the
// widget goes, naming the widget and the event; a widget deleted otherwise during its own event
// is reported when the delivery returns.
class WatchedApplication : public QApplication {
public:
    WatchedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

private:
    struct Delivery {
        QObject* receiver;
        QEvent::Type type;
    };
    // The deliveries to widgets under way, outermost first.
    std::vector<Delivery> deliveries_;
};

} // namespace zepha::monkey
