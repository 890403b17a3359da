#include "platform/timer_control.h"

#include "support/qt_test.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zepha {
namespace {

TEST(TimerControl, RunsOnlyWhileEnabledWithAnInterval) {
    TimerControl timer("Timer1");
    int ticks = 0;
    timer.Timer = [&] { ++ticks; };

    QTest::qWait(30); // enabled, but no interval yet
    EXPECT_EQ(ticks, 0);

    timer.setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));

    timer.setEnabled(false);
    const int stopped = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

// Two timers due together: the first one's handler stops the second, whose tick must not run.
TEST(TimerControl, DisabledTimerDoesNotRunATickThatWasDue) {
    TimerControl first("Timer2");
    TimerControl second("Timer3");
    int firstTicks = 0;
    int secondTicks = 0;
    first.Timer = [&] {
        ++firstTicks;
        second.setEnabled(false);
        first.setEnabled(false);
    };
    second.Timer = [&] { ++secondTicks; };

    first.setInterval(10);
    second.setInterval(10);
    QThread::msleep(30); // both are due when the event loop next looks
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstTicks == 1; }, 5000));
    QTest::qWait(30);

    EXPECT_EQ(secondTicks, 0);
}

// A handler that waits in a nested event loop (a message box) is not entered again meanwhile.
TEST(TimerControl, HandlerIsNotReentered) {
    TimerControl timer("Timer1");
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    timer.Timer = [&] {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        if (ticks == 1) {
            QTest::qWait(50);
        }
        --depth;
    };

    timer.setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));

    EXPECT_EQ(deepest, 1);
}

} // namespace
} // namespace zepha
