#pragma once

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace zepha::test {

// The right-click menu of a text line as a user meets it on a real window system: a click of
// the right mouse button through the window, and a click on one of its entries once it is up.

// The entry of a text line's menu, by its English text without the accelerator and the
// shortcut ("Cut", "Paste", "Delete", "Undo", "Redo"); nullptr when the menu has none, or it is
// disabled.
inline QAction* menuEntry(QMenu& menu, const QString& entry) {
    for (QAction* a : menu.actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == entry)
            return a->isEnabled() ? a : nullptr;
    return nullptr;
}

// How the user picks the entry: a click of the mouse, or the keys (the entry highlighted, then
// Enter).
enum class Pick { Mouse, Keys };

// What became of a menu entry picked.
struct MenuPick {
    // The menu came up with the entry enabled, and the entry was picked.
    bool chosen = false;
    // The entry's handlers have all run, message boxes included (a handler of its own, connected
    // after the line's, has run).
    bool done = false;
    // The menu was destroyed before that: whatever the entry ran (a message box's event loop)
    // freed it while it was still dispatching the entry. Qt's code runs on in it unseen by the
    // sanitizers, which do not see into Qt.
    bool goneTooEarly = false;
    // Nothing more comes of the pick: the entry was clicked and all it ran is done, or the menu
    // came without it and was closed, or no menu came in five seconds.
    bool over = false;
};

// Once the next menu is up, picks its entry (Escape when it has no such entry, or it is
// disabled). Gives up after five seconds.
inline std::shared_ptr<MenuPick> chooseInNextMenu(const QString& entry, Pick pick) {
    auto result = std::make_shared<MenuPick>();
    auto* poll = new QTimer;
    auto* patience = new QElapsedTimer;
    patience->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, patience, entry, pick, result] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible() || menu->windowHandle() == nullptr) {
            if (patience->elapsed() > 5000) {
                poll->stop();
                poll->deleteLater();
                delete patience;
                result->over = true;
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete patience;
        QAction* a = menuEntry(*menu, entry);
        if (a == nullptr) {
            QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
            result->over = true;
            return;
        }
        result->chosen = true;
        QObject::connect(a, &QAction::triggered, [result] { result->done = true; });
        QObject::connect(menu, &QObject::destroyed, [result] {
            if (!result->done)
                result->goneTooEarly = true;
        });
        // The click or the key is delivered at once, and the entry runs inside it, message
        // boxes and their event loops included.
        if (pick == Pick::Keys) {
            menu->setActiveAction(a);
            QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        } else {
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                              menu->actionGeometry(a).center());
        }
        result->over = true;
    });
    poll->start(10);
    return result;
}

// A click of the right mouse button on the widget, through its window.
inline void rightClick(QWidget& widget) {
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      widget.mapTo(window, widget.rect().center()));
}

// The menu entry picked on the line: the right-click, then the entry. Returns once the pick is
// over, however long the menu takes to come up.
inline std::shared_ptr<MenuPick> pickFromMenu(QLineEdit& line, const QString& entry,
                                              Pick pick = Pick::Mouse) {
    auto result = chooseInNextMenu(entry, pick);
    rightClick(line);
    if (!QTest::qWaitFor([&] { return result->over; }, 60000))
        ADD_FAILURE() << "the pick from the menu does not end";
    return result;
}

// Text dragged from elsewhere and dropped over the middle of the line, its whole text selected
// first as a user selects what the drop is to replace.
inline void dropText(QLineEdit& line, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at = QRectF(line.rect()).center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&line, &enter);
    QDragMoveEvent move(at.toPoint(), actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&line, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&line, &drop);
}

} // namespace zepha::test
