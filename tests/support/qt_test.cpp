#include "support/qt_test.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zepha::test {

void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return waitActive(window);
}

bool waitActive(QWidget& widget) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == widget.window(); });
}

namespace {

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        // Runs without a display when started by hand; CTest sets the platform itself.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }

    void TearDown() override {
        deleteClosedWindows();
        app_.reset();
    }

private:
    char name_[12] = "zepha-tests";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace

} // namespace zepha::test
