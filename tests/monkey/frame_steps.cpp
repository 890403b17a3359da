// The steps on windows as wholes: their frames, the MDI windows' title-bar buttons and borders,
// and the main window through the window manager (moved, resized, minimised, closed by its close
// box or Alt+F4).

#include "monkey/monkey.h"
#include "monkey/monkey_parts.h"
#include "monkey/widget_names.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include <algorithm>

namespace zepha::monkey {

namespace {

QList<QMdiSubWindow*> subWindows(MDImain& main) {
    auto* area = main.findChild<QMdiArea*>(QStringLiteral("MDIArea"));
    return area != nullptr ? area->subWindowList() : QList<QMdiSubWindow*>{};
}

// The title bar of an MDI window as its style lays it out (as QMdiSubWindow does).
QStyleOptionTitleBar titleBar(const QMdiSubWindow* sub) {
    QStyleOptionTitleBar o;
    o.initFrom(sub);
    o.subControls = QStyle::SC_All;
    o.activeSubControls = QStyle::SC_None;
    o.titleBarState = static_cast<int>(sub->windowState());
    o.titleBarFlags = sub->windowFlags();
    o.text = sub->windowTitle();
    o.icon = sub->windowIcon();
    const int border = 4;
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub);
    o.rect = QRect(border, border, sub->width() - 2 * border,
                   height - (sub->isMinimized() ? 2 * border : border));
    return o;
}

// The real pointer and keyboard of the X server, through the window manager: xdotool's fake
// input. False when it could not run.
bool xInput(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace

void Monkey::windowStep(QWidget*) {
    MDImain& main = program_->main;
    const int way = below(100);
    if (way < 60) {
        auto* area = main.findChild<QMdiArea*>(QStringLiteral("MDIArea"));
        const QList<QMdiSubWindow*> subs =
            area != nullptr ? area->subWindowList() : QList<QMdiSubWindow*>{};
        if (!subs.isEmpty()) {
            QMdiSubWindow* sub = pick(subs);
            const QPoint at(2 + below(std::max(1, sub->width() - 4)), 3 + below(14));
            const bool twice = chance(0.15);
            log(QStringLiteral("%1 the title bar of %2")
                    .arg(twice ? "double-click" : "click", describe(sub)));
            click(sub, at, Qt::LeftButton, twice);
            return;
        }
    }
    const std::vector<QWidget*> windows = shownWindows();
    if (windows.empty())
        return;
    QWidget* w = pick(windows);
    log(QStringLiteral("click into the window %1").arg(describe(w)));
    click(w, somewhereIn(w), Qt::LeftButton);
}

// An MDI window's frame: a button of its title bar (minimise, maximise, restore, close, the
// system menu), or of the main window's menu bar while it is maximised; its title bar dragged
// (moved), a border or a corner dragged (resized), the title double-clicked.
void Monkey::frameStep(QWidget* top) {
    MDImain& main = program_->main;
    const QList<QMdiSubWindow*> subs = subWindows(main);
    if (subs.isEmpty() || QApplication::activeModalWidget() != nullptr) {
        windowStep(top);
        return;
    }
    QMdiSubWindow* sub = pick(subs);
    ++counts_[QStringLiteral("window frames")];
    const int way = below(100);
    if (sub->isMaximized() && way < 45) {
        // The maximised window's buttons stand in the corners of the menu bar.
        QMenuBar* bar = main.menuBar();
        QWidget* right = bar->cornerWidget(Qt::TopRightCorner);
        QWidget* left = bar->cornerWidget(Qt::TopLeftCorner);
        if (right != nullptr && right->isVisible() && (left == nullptr || chance(0.8))) {
            static const struct {
                QStyle::SubControl control;
                const char* name;
            } Buttons[] = {{QStyle::SC_MdiMinButton, "minimise"},
                           {QStyle::SC_MdiNormalButton, "restore"},
                           {QStyle::SC_MdiCloseButton, "close"}};
            const auto& b = pick(Buttons);
            QStyleOptionComplex o;
            o.initFrom(right);
            o.subControls =
                QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
            const QRect r =
                right->style()->subControlRect(QStyle::CC_MdiControls, &o, b.control, right);
            log(QStringLiteral("click the %1 button of the maximised %2 in the menu bar")
                    .arg(QLatin1String(b.name), describe(sub)));
            click(right, r.isValid() ? r.center() : somewhereIn(right), Qt::LeftButton);
            return;
        }
        if (left != nullptr && left->isVisible()) {
            log(QStringLiteral("click the system menu of the maximised %1 in the menu bar")
                    .arg(describe(sub)));
            click(left, left->rect().center(), Qt::LeftButton);
            return;
        }
    }
    const QStyleOptionTitleBar bar = titleBar(sub);
    auto place = [&](QStyle::SubControl control) {
        return sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, control, sub);
    };
    const QRect label = place(QStyle::SC_TitleBarLabel);
    const QPoint title = label.isValid() ? label.center() : QPoint(sub->width() / 2, 10);
    if (way < 45) {
        static const struct {
            QStyle::SubControl control;
            const char* name;
        } Buttons[] = {{QStyle::SC_TitleBarMinButton, "minimise"},
                       {QStyle::SC_TitleBarMaxButton, "maximise"},
                       {QStyle::SC_TitleBarNormalButton, "restore"},
                       {QStyle::SC_TitleBarCloseButton, "close"},
                       {QStyle::SC_TitleBarSysMenu, "system menu"}};
        const auto& b = pick(Buttons);
        const QRect r = place(b.control);
        log(QStringLiteral("click the %1 button of %2's title bar")
                .arg(QLatin1String(b.name), describe(sub)));
        if (!r.isValid())
            note(QStringLiteral("it has none: the click lands on the title"));
        click(sub, r.isValid() ? r.center() : title, Qt::LeftButton);
        return;
    }
    const QPoint by(below(400) - 200, below(300) - 150);
    if (way < 65) {
        log(QStringLiteral("drag %1 by its title bar by (%2,%3)")
                .arg(describe(sub))
                .arg(by.x())
                .arg(by.y()));
        const QPoint from = sub->mapTo(&main, title);
        drag(&main, from, from + by);
        return;
    }
    if (way < 90) {
        const int w = sub->width();
        const int h = sub->height();
        static const char* const Edges[] = {"right border", "bottom border", "bottom right corner",
                                            "left border",  "top border",    "top left corner"};
        const QPoint points[] = {{w - 2, h / 2}, {w / 2, h - 2}, {w - 2, h - 2},
                                 {1, h / 2},     {w / 2, 1},     {1, 1}};
        const int edge = below(6);
        log(QStringLiteral("drag the %1 of %2 by (%3,%4)")
                .arg(QLatin1String(Edges[edge]), describe(sub))
                .arg(by.x())
                .arg(by.y()));
        const QPoint from = sub->mapTo(&main, points[edge]);
        drag(&main, from, from + by);
        return;
    }
    log(QStringLiteral("double-click the title of %1").arg(describe(sub)));
    click(sub, title, Qt::LeftButton, true);
}

// The main window through the window manager: moved, resized, minimised (a click into it brings
// it back), closed by the close box of its frame or by Alt+F4 (the window manager's own
// binding, with the real keyboard).
void Monkey::mainWindowStep(QWidget* top) {
    MDImain& main = program_->main;
    QWindow* window = main.windowHandle();
    if (window == nullptr || !main.isVisible()) {
        windowStep(top);
        return;
    }
    ++counts_[QStringLiteral("main window moves")];
    mainWindowMoved_ = true;
    const QRect screen = window->screen()->availableGeometry();
    const int way = below(100);
    if (way < 25) {
        const QPoint to(screen.left() + below(std::max(1, screen.width() / 2)),
                        screen.top() + below(std::max(1, screen.height() / 2)));
        log(QStringLiteral("the window manager moves the main window to (%1,%2)")
                .arg(to.x())
                .arg(to.y()));
        window->setPosition(to);
    } else if (way < 50) {
        const QSize size(300 + below(std::max(1, screen.width() - 300)),
                         200 + below(std::max(1, screen.height() - 200)));
        log(QStringLiteral("the window manager makes the main window %1 x %2")
                .arg(size.width())
                .arg(size.height()));
        window->resize(size);
    } else if (way < 72) {
        // (Not maximised: the frame's extents change then, and Qt may keep those from before, so
        // that a window sized from the main window's frame differs by a few pixels from one run
        // of the seed to the next.)
        log(QStringLiteral("minimise the main window"));
        main.showMinimized();
    } else if (way < 86) {
        // The close box stands at the right end of the frame's title bar.
        const QRect frame = window->frameGeometry();
        const int title = std::max(8, window->geometry().top() - frame.top());
        const QPoint box(frame.right() - title / 2 - 2, frame.top() + title / 2);
        log(QStringLiteral("click the close box of the main window's frame"));
        ++counts_[QStringLiteral("close boxes")];
        // The pointer goes to the screen's corner afterwards, out of the windows' way (where it
        // rests, the windows may show a tool tip a moment later).
        const QRect whole = window->screen()->geometry();
        if (!xInput({QStringLiteral("mousemove"), QString::number(box.x()),
                     QString::number(box.y()), QStringLiteral("click"), QStringLiteral("1"),
                     QStringLiteral("mousemove"), QString::number(whole.right()),
                     QString::number(whole.bottom())}))
            note(QStringLiteral("xdotool did not run"));
    } else {
        log(QStringLiteral("Alt+F4 (the window manager closes the window that has the "
                           "keyboard)"));
        ++counts_[QStringLiteral("Alt+F4")];
        if (!xInput({QStringLiteral("key"), QStringLiteral("alt+F4")}))
            note(QStringLiteral("xdotool did not run"));
    }
}

} // namespace zepha::monkey
