#include "support/qt_test.h"

#include <QApplication>
#include <QTemporaryDir>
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

QWidget* keyboardTarget() {
    // Between a window's close and the window manager's hand-back no window is active.
    const auto shownActive = [] {
        const QWidget* active = QApplication::activeWindow();
        return active != nullptr && active->isVisible();
    };
    if (!QTest::qWaitFor(shownActive))
        return nullptr;
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : QApplication::activeWindow();
}

namespace {

// Qt's warnings are faults of the program under test (a layout that cannot be kept, an ambiguous
// shortcut, a connection to nothing): each one fails the test that caused it. Only the notes of
// the offscreen platform about what it cannot do are let through.
QtMessageHandler printMessage = nullptr;

void failOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (printMessage != nullptr)
        printMessage(type, context, message);
    if (type == QtDebugMsg || type == QtInfoMsg ||
        message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    ADD_FAILURE() << "Qt said: " << message.toStdString();
}

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        printMessage = qInstallMessageHandler(failOnWarnings);
        // Qt wants a private runtime folder; CI machines and sandboxes often have none.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtimeDir_ = std::make_unique<QTemporaryDir>();
            qputenv("XDG_RUNTIME_DIR", runtimeDir_->path().toLocal8Bit());
        }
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
    std::unique_ptr<QTemporaryDir> runtimeDir_;
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace

} // namespace zepha::test
