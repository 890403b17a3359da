/*
 * Tests QtTimerSource under the shared QCoreApplication. Each timer made from it runs its callback
 * on the event loop: a single-shot timer once, a repeating timer until stopped. A start on a
 * running timer replaces its pending expiry.
 */
#include "platform/qt_timer_source.h"
#include "platform_serial/qt_app.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

namespace {

using zepha::platform::QtTimerSource;

class QtTimerSourceTest : public ::testing::Test {
protected:
    void SetUp() override { zepha::testing::ensureQtApp(); }
    QtTimerSource timers;
};

TEST_F(QtTimerSourceTest, SingleShotFiresOnceAndARepeatingTimerUntilStopped) {
    int once = 0, repeated = 0;
    auto single = timers.makeTimer([&] { ++once; });
    auto repeating = timers.makeTimer([&] { ++repeated; });
    // The second argument picks single-shot (true) or repeating (false).
    single->start(5, true);
    repeating->start(5, false);
    EXPECT_TRUE(single->isActive());

    ASSERT_TRUE(QTest::qWaitFor([&] { return repeated >= 3; }, 5000));
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(single->isActive());
    EXPECT_TRUE(repeating->isActive());

    repeating->stop();
    const int seen = repeated;
    QTest::qWait(50);
    EXPECT_EQ(repeated, seen);
    EXPECT_FALSE(repeating->isActive());
}

TEST_F(QtTimerSourceTest, StartOnARunningTimerRestartsItWithTheNewInterval) {
    QElapsedTimer clock;
    qint64 firedAt = -1;
    int fired = 0;
    auto timer = timers.makeTimer([&] {
        firedAt = clock.elapsed();
        ++fired;
    });
    timer->start(10);
    clock.start();
    // Restarted before the event loop runs, so the 10 ms expiry is dropped. The callback fires
    // once, at no less than about 200 ms; the 195 ms bound leaves 5 ms for timer slack.
    timer->start(200); // the pending 10 ms expiry must not come
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(fired, 1);
    EXPECT_GE(firedAt, 195);
}

} // namespace
