#pragma once

#include <QApplication>
#include <QEvent>

#include <vector>

namespace zepha::monkey {

// The program's QApplication, watched for one fault the sanitizers cannot see. A widget's
// deleteLater() promises that it goes once control is back in the event loop; a handler that runs
// the posted events itself (processEvents()) breaks that promise for every widget whose event
// handling it sits in: the widget goes, and Qt's own code goes on using it once the handler
// returns. That use after free happens inside Qt's libraries, which are not instrumented: no
// report, and in a build without sanitizers a heap that the next allocation finds broken. So a
// deferred delete that reaches a widget still handling an event, from the same event loop that
// delivered that event, is reported before the widget goes, naming the widget and the event. (A
// nested event loop, such as a menu's exec() or a message box's, may delete what it likes: Qt
// guards its code after such a loop.)
class WatchedApplication : public QApplication {
public:
    WatchedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

private:
    struct Delivery {
        QObject* receiver;
        QEvent::Type type;
        int loopLevel; // of the event loop that delivers it
    };
    // The deliveries to widgets under way, outermost first.
    std::vector<Delivery> deliveries_;
};

} // namespace zepha::monkey
