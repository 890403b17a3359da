#pragma once

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

// The buttons in the title bar of a window inside the main window (close, minimise, maximise,
// restore), clicked with the mouse as the user clicks them.

namespace zepha::test {

inline QMdiSubWindow* mdiFrameOf(QWidget* window) {
    for (QWidget* w = window; w != nullptr; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

// Where the frame's style draws one of its title-bar buttons: the title bar inside the frame's
// border.
inline QRect titleButtonRect(QMdiSubWindow* sub, QStyle::SubControl button) {
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = static_cast<int>(sub->windowState());
    opt.text = sub->windowTitle();
    opt.state |= QStyle::State_Active;
    const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub);
    opt.rect = QRect(border, border, sub->width() - 2 * border, height);
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, button, sub);
}

inline QRect closeBoxRect(QMdiSubWindow* sub) {
    return titleButtonRect(sub, QStyle::SC_TitleBarCloseButton);
}

inline bool clickTitleButton(QWidget* window, QStyle::SubControl button) {
    QMdiSubWindow* sub = mdiFrameOf(window);
    if (sub == nullptr)
        return false;
    const QRect box = titleButtonRect(sub, button);
    if (!box.isValid())
        return false;
    // The frame takes a press for its button only where the mouse came over it first. A message
    // box may have taken the mouse away since it was last there: the frame hears of it being
    // back at once, not only once the window system reports the move.
    QTest::mouseMove(sub, box.center());
    QMouseEvent move(QEvent::MouseMove, box.center(), sub->mapToGlobal(box.center()), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sub, &move);
    QTest::mouseClick(sub, Qt::LeftButton, {}, box.center());
    return true;
}

inline bool clickCloseBox(QWidget* window) {
    return clickTitleButton(window, QStyle::SC_TitleBarCloseButton);
}

} // namespace zepha::test
