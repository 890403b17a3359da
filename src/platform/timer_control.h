#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace zepha {

// A window timer: while Enabled and Interval (ms) is above 0, runs Timer every Interval. It is
// enabled from the start with Interval 0, so it runs only once code gives it an interval.
// Setting Interval, or enabling a disabled timer, starts the count afresh. A disabled timer
// never runs Timer, not even for a tick that was already due. A tick that comes while Timer is
// still running (inside a message box, say) is skipped, as QTimer does.
class TimerControl : public QObject {
    Q_OBJECT

public:
    explicit TimerControl(const QString& name, QObject* parent = nullptr);

    int Interval() const { return interval_; }
    void setInterval(int ms);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    std::function<void()> Timer;

private:
    void restart();
    void tick();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace zepha
