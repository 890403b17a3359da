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

// Once the next menu is up, picks its entry (Escape when it has no such entry, or it is
// disabled); `chosen` tells which, and `picked` keeps the menu as long as it lasts. Gives up
// after five seconds.
inline void chooseInNextMenu(const QString& entry, Pick pick, bool* chosen = nullptr,
                             QPointer<QMenu>* picked = nullptr) {
    auto* poll = new QTimer;
    auto* patience = new QElapsedTimer;
    patience->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, patience, entry, pick, chosen, picked] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible() || menu->windowHandle() == nullptr) {
            if (patience->elapsed() > 5000) {
                poll->deleteLater();
                delete patience;
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete patience;
        if (picked != nullptr)
            *picked = menu;
        QAction* a = menuEntry(*menu, entry);
        if (chosen != nullptr)
            *chosen = a != nullptr;
        if (a == nullptr) {
            QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
            return;
        }
        if (pick == Pick::Keys) {
            menu->setActiveAction(a);
            QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
            return;
        }
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          menu->actionGeometry(a).center());
    });
    poll->start(10);
}

// A click of the right mouse button on the widget, through its window.
inline void rightClick(QWidget& widget) {
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      widget.mapTo(window, widget.rect().center()));
}

// The menu entry picked on the line: the right-click, then the entry. False when the menu had
// no such entry enabled.
inline bool pickFromMenu(QLineEdit& line, const QString& entry, Pick pick = Pick::Mouse,
                         QPointer<QMenu>* picked = nullptr) {
    bool chosen = false;
    chooseInNextMenu(entry, pick, &chosen, picked);
    rightClick(line);
    QTest::qWait(50);
    return chosen;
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
