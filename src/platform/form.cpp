#include "platform/form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/form_host.h"
#include "platform/grid.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>

namespace zepha {

namespace {

void runFocusHandler(QWidget* control, std::function<void()> FocusEvents::*which) {
    auto* events = dynamic_cast<FocusEvents*>(control);
    if (events == nullptr || !(events->*which)) {
        return;
    }
    // Leaving a control that still shows what data gave it checks and stores nothing.
    if (which == &FocusEvents::LostFocus) {
        if (const auto* shown = dynamic_cast<const FillState*>(control);
            shown != nullptr && shown->holdsData())
            return;
    }

    // A copy, so that a handler may replace itself.
    const std::function<void()> handler = events->*which;
    handler();
}

} // namespace

void refuse(QWidget& control) {
    if (auto* state = dynamic_cast<FillState*>(&control))
        state->refused_ = true;
    // A check that speaks as the user goes to another window keeps the value without taking him
    // back: the focus would make its window the active one again, which leaves the window he went
    // to, whose own refused value would speak and take him back in turn. The gate brings the
    // window forward with the keyboard in the box before any action.
    for (QWidget* w = control.parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (sub->mdiArea() != nullptr && sub->mdiArea()->currentSubWindow() != sub)
                return;
            break;
        }
    control.setFocus();
}

Form::Form(const QString& name, FormHost& host) : host_(host) {
    setObjectName(name);
}

Form::~Form() {
    disconnect(focusConnection_);
}

PromptService& Form::prompt() {
    return host_.prompt();
}

QString Form::pick(const Bilingual& text) const {
    return textIn(text, host_.chinese());
}

void Form::warn(const Bilingual& text, const Bilingual& title) {
    warn(pick(text), title);
}

void Form::warn(const QString& text, const Bilingual& title) {
    prompt().MsgBox(text, PromptIcon::Warning, pick(title));
}

QScrollArea* Form::scroller() const {
    QWidget* viewport = parentWidget();
    auto* area =
        viewport != nullptr ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area != nullptr && area->widget() == this ? area : nullptr;
}

QWidget* Form::frameWidget() const {
    QWidget* holder = parentWidget();
    if (QScrollArea* area = scroller())
        holder = area->parentWidget();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(holder)) {
        return sub;
    }
    return const_cast<Form*>(this);
}

double Form::Width() const {
    const QWidget* frame = frameWidget();
    return pixelsToTwips(frame->isWindow() ? frame->frameGeometry().width() : frame->width());
}

double Form::Height() const {
    const QWidget* frame = frameWidget();
    return pixelsToTwips(frame->isWindow() ? frame->frameGeometry().height() : frame->height());
}

double Form::Left() const {
    return pixelsToTwips(frameWidget()->x());
}

double Form::Top() const {
    return pixelsToTwips(frameWidget()->y());
}

void Form::setWidth(double twips) {
    QWidget* frame = frameWidget();
    const int border = frame->isWindow() ? frame->frameGeometry().width() - frame->width() : 0;
    frame->resize(twipsToPixels(twips) - border, frame->height());
}

void Form::setHeight(double twips) {
    QWidget* frame = frameWidget();
    const int border = frame->isWindow() ? frame->frameGeometry().height() - frame->height() : 0;
    frame->resize(frame->width(), twipsToPixels(twips) - border);
}

void Form::settleLayouts() {
    // A control whose size hint changed (a list just filled, a caption just set) tells its
    // parent's layout only through posted events, one level at a time. Working the layouts from
    // the innermost out gives every size hint its final value now.
    std::vector<std::pair<int, QLayout*>> layouts;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->layout() == nullptr || w->isWindow())
            continue;
        int depth = 0;
        for (QWidget* p = w; p != this; p = p->parentWidget())
            ++depth;
        layouts.emplace_back(depth, w->layout());
    }
    std::stable_sort(layouts.begin(), layouts.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, layout] : layouts) {
        layout->invalidate();
        layout->activate();
    }
    if (layout() != nullptr) {
        layout()->invalidate();
        layout()->activate();
    }
}

QRect Form::roomForFrame() const {
    const QWidget* frame = frameWidget();
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(frame))
        return sub->mdiArea() != nullptr ? sub->mdiArea()->viewport()->rect() : QRect();
    const QScreen* shown = frame->screen();
    return shown != nullptr ? shown->availableGeometry() : QRect();
}

void Form::scrollInFrame() {
    auto* sub = qobject_cast<QMdiSubWindow*>(frameWidget());
    if (sub == nullptr || scroller() != nullptr)
        return;
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("qt_form_scroller"));
    area->installEventFilter(this);
    area->setFrameShape(QFrame::NoFrame);
    // The window's controls take the keyboard, not what scrolls them: a click on the window's
    // empty room (a label, a frame) leaves the keyboard where it is, as in a window that fits.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWindowTitle(windowTitle());
    const QPointer<QWidget> focus = focusWidget();
    sub->setWidget(area);
    area->setWidget(this);
    show();
    if (focus)
        focus->setFocus();
}

void Form::growToFitControls() {
    // The sizes in twips were made for a smaller font: never cut the controls off. The window
    // grows about its middle, as it was centred, and stays within the room it opens in; where
    // that room is too small, the window fills it and its inside scrolls.
    QWidget* frame = frameWidget();
    // The frame places what it holds only when its own layout runs: now, before measuring.
    if (frame != this && frame->layout() != nullptr)
        frame->layout()->activate();
    const QWidget* inside = scroller() != nullptr ? static_cast<QWidget*>(scroller()) : this;
    const QSize old = frame->size();
    QSize grown = old.expandedTo(minimumSizeHint() + old - inside->size());
    if (grown == old)
        return;
    const QRect room = roomForFrame();
    // A window inside the main window has no frame outside its size (QSize() would be -1 by -1).
    const QSize outer =
        frame->isWindow() ? frame->frameGeometry().size() - frame->size() : QSize(0, 0);
    if (room.isValid() && (grown.width() + outer.width() > room.width() ||
                           grown.height() + outer.height() > room.height())) {
        scrollInFrame();
        if (scroller() != nullptr)
            grown = grown.boundedTo(room.size());
    }
    frame->resize(grown);
    QPoint at = frame->pos() -
                QPoint((grown.width() - old.width()) / 2, (grown.height() - old.height()) / 2);
    if (room.isValid()) {
        const QSize whole = grown + outer;
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - whole.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - whole.height())));
    }
    frame->move(at);
}

void Form::keepInRoom() {
    // The MDI area shrank under the window (the main window took its frame from the window
    // manager, or a taller menu bar): the window moves back into it and gives up room it does
    // not need, never the room its controls need; where that is too much, its inside scrolls.
    auto* sub = qobject_cast<QMdiSubWindow*>(frameWidget());
    if (sub == nullptr || sub->isMaximized() || sub->isMinimized())
        return;
    const QRect room = roomForFrame();
    if (!room.isValid() || room.contains(sub->geometry()))
        return;
    const QWidget* inside = scroller() != nullptr ? static_cast<QWidget*>(scroller()) : this;
    const QSize least = minimumSizeHint() + sub->size() - inside->size();
    if (least.width() > room.width() || least.height() > room.height())
        scrollInFrame();
    const QSize size = sub->size().boundedTo(room.size());
    sub->resize(size);
    sub->move(std::clamp(sub->x(), room.left(), room.right() + 1 - size.width()),
              std::clamp(sub->y(), room.top(), room.bottom() + 1 - size.height()));
}

void Form::setLeft(double twips) {
    QWidget* frame = frameWidget();
    frame->move(twipsToPixels(twips), frame->y());
}

void Form::setTop(double twips) {
    QWidget* frame = frameWidget();
    frame->move(frame->x(), twipsToPixels(twips));
}

double Form::ScaleWidth() const {
    return pixelsToTwips(width());
}

double Form::ScaleHeight() const {
    return pixelsToTwips(height());
}

void Form::Show() {
    if (detached_) {
        return;
    }
    QWidget* frame = frameWidget();
    frame->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        raise();
        activateWindow();
    }
}

void Form::runLeaveRule(QWidget* control) {
    auto* events = dynamic_cast<FocusEvents*>(control);
    auto* state = dynamic_cast<FillState*>(control);
    if (state != nullptr)
        state->leaveOwed_ = false;
    if (events != nullptr && events->LostFocus && state != nullptr && !state->holdsData())
        state->refused_ = false;
    runFocusHandler(control, &FocusEvents::LostFocus);
}

QWidget* Form::firstRefused() const {
    for (QWidget* w : findChildren<QWidget*>())
        if (const auto* state = dynamic_cast<const FillState*>(w);
            state != nullptr && state->refused())
            return w;
    return nullptr;
}

bool Form::Unload() {
    return host_.Unload(objectName());
}

bool Form::Close() {
    return host_.Close(objectName());
}

void Form::changeEvent(QEvent* event) {
    // The frame shows the caption of what it holds: the scroll area, once there is one.
    if (event->type() == QEvent::WindowTitleChange && scroller() != nullptr)
        scroller()->setWindowTitle(windowTitle());
    QWidget::changeEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    // A close the host itself makes after a successful unload goes through; the close box and
    // the window manager are the user's close, which keeps what he typed and asks the window.
    event->setAccepted(detached_ || host_.Close(objectName()));
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isWindow() && !detached_) {
        host_.windowActivated();
    }
    const bool handled = QWidget::event(event);
    // A caption or list that grew after the window opened (a transfer's status text, say) gets
    // its room too. The layout has taken the new size hints by now.
    if (event->type() == QEvent::LayoutRequest && fitted_ && !detached_)
        growToFitControls();
    return handled;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    // The frame's close box asks what it holds: the scroll area, once there is one. The window
    // answers, as it does for its own close box.
    if (event->type() == QEvent::Close && watched == scroller()) {
        event->setAccepted(detached_ || host_.Close(objectName()));
        return true;
    }
    if (event->type() == QEvent::Resize && fitted_ && !detached_)
        keepInRoom();
    return QWidget::eventFilter(watched, event);
}

void Form::attach(FormKind kind) {
    kind_ = kind;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frameWidget())) {
        if (fixedBorder_) {
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint);
            // The MDI area maximises the window it activates while another one is maximised.
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [sub](Qt::WindowStates, Qt::WindowStates now) {
                        if (now.testFlag(Qt::WindowMaximized))
                            sub->showNormal();
                    });
        }
        // The MDI area may shrink under the window: it then moves back into it.
        if (QMdiArea* area = sub->mdiArea())
            area->viewport()->installEventFilter(this);
    }
    // Connected after the MDI frame exists, so that a click into an inactive child activates the
    // child (Form_Activate) before its controls see the focus.
    focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget*, QWidget* now) { focusChanged(now); });
}

void Form::detach() {
    detached_ = true;
    disconnect(focusConnection_);
}

QWidget* Form::controlAt(QWidget* widget) const {
    // isAncestorOf() stops at window borders: message boxes and drop-down lists are not inside.
    if (widget == nullptr || (widget != this && !isAncestorOf(widget))) {
        return nullptr;
    }
    for (QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
        if (dynamic_cast<FocusEvents*>(w) != nullptr) {
            return w;
        }
    }
    return widget;
}

void Form::focusChanged(QWidget* now) {
    if (detached_ || inFocusHandler_) {
        return;
    }
    // A handler that ran for this change before us (another window's leave rule and its message
    // box, say) may have moved the focus on already: this change is over, and the one that moved
    // it has been seen.
    if (now != QApplication::focusWidget()) {
        return;
    }
    QWidget* control = controlAt(now);
    if (control == nullptr || control == current_) {
        return;
    }
    moveFocus();
}

void Form::leaveFocusedControl() {
    if (detached_ || inFocusHandler_ || !current_) {
        return;
    }
    const QPointer<Form> self(this);
    inFocusHandler_ = true;
    runLeaveRule(current_);
    if (self) {
        inFocusHandler_ = false;
    }
}

void Form::commitOpenCells(const std::function<bool()>& stop) {
    if (detached_)
        return;
    const QPointer<Form> self(this);
    for (const QPointer<Grid> grid : findChildren<Grid*>()) {
        if (!grid)
            continue;
        grid->commitOverlay();
        if (!self || detached_ || stop())
            return;
    }
}

void Form::leaveOwedControls(bool refusedToo, const std::function<bool()>& stop) {
    if (detached_ || inFocusHandler_)
        return;
    // A refused editor open over a cell has its rule in its cell's commit.
    std::vector<QWidget*> cellEditors;
    for (const Grid* grid : findChildren<Grid*>())
        if (QWidget* editor = grid->overlay())
            cellEditors.push_back(editor);
    const auto refusedBox = [&](QWidget* w, const FillState& state) {
        return refusedToo && state.refused() &&
               std::find(cellEditors.begin(), cellEditors.end(), w) == cellEditors.end();
    };
    std::vector<QPointer<QWidget>> owing;
    for (QWidget* w : findChildren<QWidget*>())
        if (const auto* state = dynamic_cast<const FillState*>(w);
            state != nullptr && (state->leaveOwed() || refusedBox(w, *state)))
            owing.emplace_back(w);
    const QPointer<Form> self(this);
    for (const QPointer<QWidget>& control : owing) {
        if (!control)
            continue;
        inFocusHandler_ = true;
        runLeaveRule(control);
        if (!self)
            return;
        inFocusHandler_ = false;
        if (detached_)
            return;
        // A rule that gave its box the keyboard back (a refused value) made it the window's
        // current control: leaving it later runs its rule again.
        if (QWidget* holder = controlAt(window()->focusWidget()))
            current_ = holder;
        if (stop())
            return;
    }
}

void Form::moveFocus() {
    const QPointer<Form> self(this);
    const QPointer<QWidget> previous = current_;
    current_ = nullptr;
    inFocusHandler_ = true;
    if (previous) {
        runLeaveRule(previous);
        if (!self) {
            return;
        }
        if (detached_) {
            inFocusHandler_ = false;
            return;
        }
    }
    // LostFocus may have moved the focus (back to its own control, say): the control that holds
    // the focus in this window now is the one it arrived at.
    current_ = controlAt(window()->focusWidget());
    if (current_) {
        runFocusHandler(current_, &FocusEvents::GotFocus);
        if (!self) {
            return;
        }
        if (QWidget* holder = controlAt(window()->focusWidget())) {
            current_ = holder;
        }
    }
    inFocusHandler_ = false;
}

} // namespace zepha
