#pragma once

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

// The close box in the title bar of a window inside the main window, clicked with the mouse as
// the user clicks it.

namespace zepha::test {

inline QMdiSubWindow* mdiFrameOf(QWidget* window) {
    for (QWidget* w = window; w != nullptr; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

// Where the frame's style draws its close button: the title bar inside the frame's border.
inline QRect closeBoxRect(QMdiSubWindow* sub) {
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
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton,
                                        sub);
}

inline bool clickCloseBox(QWidget* window) {
    QMdiSubWindow* sub = mdiFrameOf(window);
    if (sub == nullptr)
        return false;
    const QRect box = closeBoxRect(sub);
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

} // namespace zepha::test
