#pragma once

#include <QApplication>
#include <QElapsedTimer>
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
//
// It also tells the monkey whether the program has settled: when an event last reached anything
// but the monkey's own timer, and whether a handler of the program is still under way in the
// event loop that delivers the monkey's timer (a handler that runs the posted events itself).
class WatchedApplication : public QApplication {
public:
    WatchedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The monkey: its own events are no sign of the program's activity.
    void setMonkey(const QObject* monkey) { monkey_ = monkey; }
    // Milliseconds since an event other than a timer's tick last reached anything but the monkey.
    qint64 quietFor() const { return sinceActivity_.elapsed(); }
    // Whether a delivery of an event to the program, made by the event loop at this level, is
    // still under way (its handler runs processEvents()).
    bool handlerUnderWayAt(int loopLevel) const {
        return !handlerLevels_.empty() && handlerLevels_.back() >= loopLevel;
    }

private:
    struct Delivery {
        QObject* receiver;
        QEvent::Type type;
        int loopLevel; // of the event loop that delivers it
    };
    // The deliveries to widgets under way, outermost first.
    std::vector<Delivery> deliveries_;
    // The event loop levels of the deliveries to the program under way, outermost first.
    std::vector<int> handlerLevels_;
    const QObject* monkey_ = nullptr;
    QElapsedTimer sinceActivity_;
};

} // namespace zepha::monkey
