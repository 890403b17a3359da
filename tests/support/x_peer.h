#pragma once

// Another program on the user's desktop, for tests on Xvfb and the monkey: zepha-x-peer
// (tests/support/x_peer.cpp), a separate X client, drops a text onto our windows, owns a
// selection that we paste, or takes the activation away, for real through the X server. Link
// the zepha_x_peer target, which builds the peer and gives its path.
//
// While the peer works, these helpers run the Qt event loop, so that our program answers it
// (the drop's messages, the requests for a selection). A peer that fails, or that does not
// finish or get ready in time, is killed and reported with qCritical, which fails the test
// running it (support/qt_test.cpp).
//
// Positions are global, as QWidget::mapToGlobal() gives them: the peer takes them as the X
// server's, which is what they are at a scale factor of 1.

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

#include <optional>

#ifndef ZEPHA_X_PEER_PATH
#error "Link the zepha_x_peer target (tests/support/CMakeLists.txt) to use support/x_peer.h."
#endif

namespace zepha::test {

namespace x_peer {

// How long a helper waits for the peer, longer than the peer waits for an answer (5 s), so that
// a peer that waited in vain says why before it is killed.
constexpr int kWaitMs = 30000;

// A longer text goes to the peer through its standard input: a command line's argument holds
// 128 kB at most.
constexpr qsizetype kLongestArgument = 16 * 1024;

// Starts the peer with these arguments, TEXT in place of the argument "%text".
inline void start(QProcess& peer, QStringList arguments, const QString& text = {}) {
    const QByteArray utf8 = text.toUtf8();
    const bool throughInput = utf8.size() > kLongestArgument || text == QLatin1String("--stdin");
    for (QString& argument : arguments) {
        if (argument == QLatin1String("%text"))
            argument = throughInput ? QStringLiteral("--stdin") : text;
    }
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QStringLiteral(ZEPHA_X_PEER_PATH), arguments);
    if (throughInput)
        peer.write(utf8);
    peer.closeWriteChannel();
}

inline QString describe(const QProcess& peer) {
    return QStringLiteral("zepha-x-peer ") + peer.arguments().join(QLatin1Char(' ')).left(80);
}

// Runs the event loop while the peer works, until what the caller waits for holds or the peer
// ends. Each signal of the peer (and of what alsoOn() names) has the condition looked at again.
class Wait {
public:
    explicit Wait(QProcess& peer) : peer_(peer) {
        QObject::connect(&peer, &QProcess::finished, &loop_, &QEventLoop::quit);
        QObject::connect(&peer, &QProcess::errorOccurred, &loop_, &QEventLoop::quit);
        QObject::connect(&peer, &QProcess::readyReadStandardOutput, &loop_, &QEventLoop::quit);
    }

    template <typename Sender, typename Signal> void alsoOn(const Sender* sender, Signal signal) {
        QObject::connect(sender, signal, &loop_, &QEventLoop::quit);
    }

    // False when neither done() held nor the peer ended in time.
    template <typename Done> bool until(Done done, int timeoutMs = kWaitMs) {
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop_, &QEventLoop::quit);
        timeout.start(timeoutMs);
        while (!done() && peer_.state() != QProcess::NotRunning) {
            if (!timeout.isActive())
                return false;
            loop_.exec();
        }
        return true;
    }

private:
    QProcess& peer_;
    QEventLoop loop_;
};

// Waits until the peer ends; false when it did not in time.
inline bool waitForEnd(QProcess& peer, int timeoutMs = kWaitMs) {
    return Wait(peer).until([] { return false; }, timeoutMs);
}

// Stops the peer (it ends what it does as when its time runs out) and waits for it to go.
inline void stop(QProcess& peer) {
    if (peer.state() == QProcess::NotRunning)
        return;
    peer.terminate();
    if (!waitForEnd(peer)) {
        qCritical("%s did not stop in time: killed", qPrintable(describe(peer)));
        peer.kill();
        peer.waitForFinished();
    }
}

// Whether the peer ended well; else reports how it ended.
inline bool endedWell(const QProcess& peer) {
    if (peer.error() == QProcess::FailedToStart) {
        qCritical("%s did not start: %s", qPrintable(describe(peer)),
                  qPrintable(peer.errorString()));
        return false;
    }
    // 1 is a refused drop; 2 the peer's error (a sanitizer's report too).
    if (peer.exitStatus() != QProcess::NormalExit ||
        (peer.exitCode() != 0 && peer.exitCode() != 1)) {
        qCritical("%s failed (exit %d; its message is above)", qPrintable(describe(peer)),
                  peer.exitCode());
        return false;
    }
    return true;
}

// A peer that serves until it is stopped: `own` or `focus`.
class RunningPeer {
public:
    RunningPeer(const RunningPeer&) = delete;
    RunningPeer& operator=(const RunningPeer&) = delete;

    // Ends the peer, if it has not ended.
    ~RunningPeer() { stop(peer_); }

    // Whether the peer got ready: it owns the selection, or its window is the active one.
    bool ready() const { return ready_; }

    // Waits for the peer to end by itself (it lost the selection, or its seconds are over);
    // false when it did not in time.
    [[nodiscard]] bool waitForEnd(int timeoutMs = kWaitMs) {
        if (!x_peer::waitForEnd(peer_, timeoutMs)) {
            qCritical("%s did not end in time", qPrintable(describe(peer_)));
            return false;
        }
        return endedWell(peer_);
    }

    // Ends the peer now, as when its seconds run out.
    void end() { stop(peer_); }

protected:
    // With a mode, the peer is ready once it owns that selection and our program has heard of
    // the new owner: its clipboard has dropped what it knew of the one before, and it knows the
    // X server's time of the change, which it needs to take the selection back.
    RunningPeer(const QStringList& arguments, const QString& text,
                std::optional<QClipboard::Mode> announced = std::nullopt) {
        bool owns = false;
        bool heard = !announced;
        QObject context;
        Wait wait(peer_);
        if (announced) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            QObject::connect(clipboard, &QClipboard::changed, &context,
                             [&](QClipboard::Mode mode) { heard = heard || mode == *announced; });
            wait.alsoOn(clipboard, &QClipboard::changed);
        }
        start(peer_, arguments, text);
        const bool inTime = wait.until([&] {
            while (peer_.canReadLine()) {
                if (peer_.readLine().trimmed() == "ready")
                    owns = true;
            }
            return owns && heard;
        });
        ready_ = owns && heard;
        if (!inTime) {
            qCritical("%s did not get ready in time%s", qPrintable(describe(peer_)),
                      owns ? ": the program did not hear of the selection's new owner" : "");
            stop(peer_);
        } else if (!ready_) {
            endedWell(peer_);
            qCritical("%s ended before it got ready", qPrintable(describe(peer_)));
        }
    }

private:
    QProcess peer_;
    bool ready_ = false;
};

inline QStringList secondsArguments(int seconds) {
    if (seconds <= 0)
        return {};
    return {QStringLiteral("--seconds"), QString::number(seconds)};
}

} // namespace x_peer

enum class XDropOutcome {
    Accepted, // the window took the drop and finished it
    Refused,  // the window refused it, or no window there takes drops
    Failed,   // the peer failed or did not finish in time (reported with qCritical)
};

// Drops the text at the global position as another program's drag ends there, onto our window
// under it, without moving the pointer; returns once the window has answered.
inline XDropOutcome xDropOutcome(QPoint globalPos, const QString& text) {
    QProcess peer;
    x_peer::start(peer,
                  {QStringLiteral("drop"), QString::number(globalPos.x()),
                   QString::number(globalPos.y()), QStringLiteral("%text")},
                  text);
    if (!x_peer::waitForEnd(peer)) {
        qCritical("%s did not finish in time: killed", qPrintable(x_peer::describe(peer)));
        peer.kill();
        peer.waitForFinished();
        return XDropOutcome::Failed;
    }
    if (!x_peer::endedWell(peer))
        return XDropOutcome::Failed;
    return peer.exitCode() == 0 ? XDropOutcome::Accepted : XDropOutcome::Refused;
}

// Whether the window under the global position took the dropped text.
inline bool xDrop(QPoint globalPos, const QString& text) {
    return xDropOutcome(globalPos, text) == XDropOutcome::Accepted;
}

// Another program holds the selection (QClipboard::Selection: PRIMARY; else CLIPBOARD)
// with this text, from its construction, once ready(), until it goes, loses the selection or
// its seconds (if more than 0) are over.
class XSelectionOwner : public x_peer::RunningPeer {
public:
    XSelectionOwner(QClipboard::Mode mode, const QString& text, int seconds = 0)
        : RunningPeer(
              QStringList{QStringLiteral("own"),
                          mode == QClipboard::Selection ? QStringLiteral("PRIMARY")
                                                        : QStringLiteral("CLIPBOARD"),
                          QStringLiteral("%text")} +
                  x_peer::secondsArguments(seconds),
              text, mode == QClipboard::Selection ? QClipboard::Selection : QClipboard::Clipboard) {
    }
};

// Another program's window is the active one, from the construction, once ready(), until it
// goes or its seconds (if more than 0) are over; then the window manager (without one, the
// peer) gives the focus back to the window that had it.
class XFocusThief : public x_peer::RunningPeer {
public:
    explicit XFocusThief(int seconds = 0)
        : RunningPeer(QStringList{QStringLiteral("focus")} + x_peer::secondsArguments(seconds),
                      {}) {}
};

} // namespace zepha::test
