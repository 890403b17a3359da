// What another program on the user's desktop does to our windows, through the X server: it drops
// a text onto them, holds the selection the user pastes, and takes the activation away. The other
// program is zepha-x-peer (support/x_peer.h). Run on Xvfb, with a window manager and without.
#include "platform/text_box.h"
#include "support/qt_test.h"
#include "support/x_peer.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zepha::test {
namespace {

QPoint middleOf(const QWidget& widget) {
    return widget.mapToGlobal(widget.rect().center());
}

// A text of more than 100 kB in UTF-8, each line numbered, so that a piece lost or sent twice
// between the programs shows.
QString longText() {
    QString text;
    for (int line = 0; line < 3500; ++line) {
        text += QStringLiteral("%1 信道 145.500 接收 88.5\n").arg(line, 5, 10, QLatin1Char('0'));
    }
    return text;
}

class XPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&box);
        layout->addWidget(&locked);
        layout->addWidget(&notes);
        locked.fill(QStringLiteral("locked text"));
        locked.setReadOnly(true);
        box.Change = [this] { ++changes; };
        window.resize(480, 320);
        ASSERT_TRUE(showActive(window));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    TextBox box{QStringLiteral("Text1"), &window};
    TextBox locked{QStringLiteral("Text2"), &window};
    QPlainTextEdit notes{&window};
    int changes = 0;
};

// The box shows what the other program dropped, in either script of the program's users, and
// its change handler runs once, as for a text the user typed.
TEST_F(XPeerTest, ADroppedTextShowsInTheBox) {
    for (const QString& text :
         {QStringLiteral("CH-12 145.500"), QStringLiteral("信道十二 145.500")}) {
        SCOPED_TRACE(text.toStdString());
        box.fill({});
        changes = 0;

        ASSERT_TRUE(xDrop(middleOf(box), text));
        QCoreApplication::processEvents();

        EXPECT_EQ(box.Text(), text);
        EXPECT_EQ(changes, 1);
    }
}

// A locked box and a spot of the desktop that no window covers refuse the drop; and after the
// other program's drag has left, the next drop is taken.
TEST_F(XPeerTest, DropsWhereNothingTakesThemAreRefused) {
    const QPoint desktop = window.screen()->geometry().bottomRight() - QPoint(4, 4);
    ASSERT_FALSE(window.frameGeometry().contains(desktop));

    EXPECT_EQ(xDropOutcome(middleOf(locked), QStringLiteral("145.500")), XDropOutcome::Refused);
    EXPECT_EQ(xDropOutcome(desktop, QStringLiteral("145.500")), XDropOutcome::Refused);
    QCoreApplication::processEvents();
    EXPECT_EQ(locked.Text(), QStringLiteral("locked text"));

    EXPECT_TRUE(xDrop(middleOf(box), QStringLiteral("438.500")));
    EXPECT_EQ(box.Text(), QStringLiteral("438.500"));
}

// The middle button pastes the other program's PRIMARY selection and Shift+Insert its CLIPBOARD,
// each held by a program of its own. A program that held one ends once ours takes it over.
TEST_F(XPeerTest, PastesWhatAnotherProgramSelected) {
    const QString primary = QStringLiteral("选中 136.025");
    const QString clipboard = QStringLiteral("剪贴板 438.500");
    XSelectionOwner selected(QClipboard::Selection, primary);
    XSelectionOwner copied(QClipboard::Clipboard, clipboard);
    ASSERT_TRUE(selected.ready());
    ASSERT_TRUE(copied.ready());

    QTest::mouseClick(&box, Qt::MiddleButton, {}, box.rect().center());
    EXPECT_EQ(box.Text(), primary);
    box.fill({});
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), clipboard);
    EXPECT_EQ(changes, 2);

    QApplication::clipboard()->setText(QStringLiteral("ours"), QClipboard::Clipboard);
    EXPECT_TRUE(copied.waitForEnd());
    QApplication::clipboard()->setText(QStringLiteral("ours"), QClipboard::Selection);
    EXPECT_TRUE(selected.waitForEnd());
}

// More than a program may send in one piece arrives whole, by a drop and by a paste.
TEST_F(XPeerTest, ALongTextArrivesWhole) {
    const QString text = longText();
    ASSERT_GT(text.toUtf8().size(), 100 * 1024);

    ASSERT_TRUE(xDrop(middleOf(notes), text));
    EXPECT_EQ(notes.toPlainText().size(), text.size());
    EXPECT_TRUE(notes.toPlainText() == text);

    notes.clear();
    XSelectionOwner copied(QClipboard::Clipboard, text);
    ASSERT_TRUE(copied.ready());
    notes.setFocus();
    QTest::keyClick(&notes, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(notes.toPlainText().size(), text.size());
    EXPECT_TRUE(notes.toPlainText() == text);
}

// Another program's window becomes the active one, and ours gets the activation back when that
// window goes: when its time runs out, and when it is closed before.
TEST_F(XPeerTest, AnotherProgramTakesTheActivationAndGivesItBack) {
    for (const int seconds : {3, 0}) {
        SCOPED_TRACE(seconds != 0 ? "its time runs out" : "it is closed");
        box.setFocus();
        {
            XFocusThief other(seconds);
            ASSERT_TRUE(other.ready());
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }));
            if (seconds != 0) {
                EXPECT_TRUE(other.waitForEnd());
            }
        }
        EXPECT_TRUE(waitActive(window));
        EXPECT_EQ(keyboardTarget(), &box);
    }
}

// Without a display the peer says so and fails, instead of reading as a refused drop.
TEST(XPeer, FailsLoudlyWithoutADisplay) {
    QProcess peer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
    peer.setProcessEnvironment(environment);
    peer.start(QStringLiteral(ZEPHA_X_PEER_PATH),
               {QStringLiteral("drop"), QStringLiteral("10"), QStringLiteral("10"),
                QStringLiteral("145.500")});
    ASSERT_TRUE(peer.waitForFinished());

    EXPECT_EQ(peer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer.exitCode(), 2);
    EXPECT_TRUE(peer.readAllStandardError().contains("cannot open the X display \":4711\""));
}

} // namespace
} // namespace zepha::test
