#include "platform/form.h"

#include <algorithm>

#include "platform/control.h"
#include "platform/form_host.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace zepha {

namespace {

void runFocusHandler(QWidget* control, std::function<void()> FocusEvents::*which) {
    auto* events = dynamic_cast<FocusEvents*>(control);
    if (events == nullptr || !(events->*which)) {
        return;
    }
    // A copy, so that a handler may replace itself.
    const std::function<void()> handler = events->*which;
    handler();
}

} // namespace

Form::Form(const QString& name, FormHost& host) : host_(host) {
    setObjectName(name);
}

Form::~Form() {
    disconnect(focusConnection_);
}

PromptService& Form::prompt() const {
    return host_.prompt();
}

QWidget* Form::frameWidget() const {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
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

void Form::growToFitControls() {
    // The sizes in twips were made for a smaller font: never cut the controls off.
    QWidget* frame = frameWidget();
    const QSize need = minimumSizeHint() + frame->size() - size();
    if (frame->width() < need.width() || frame->height() < need.height())
        frame->resize(frame->size().expandedTo(need));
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

bool Form::Unload() {
    return host_.Unload(objectName());
}

void Form::closeEvent(QCloseEvent* event) {
    // A close the host itself makes after a successful unload goes through; the close box and
    // the window manager ask the window first.
    event->setAccepted(detached_ || host_.Unload(objectName()));
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isWindow() && !detached_) {
        host_.windowActivated();
    }
    return QWidget::event(event);
}

void Form::attach(FormKind kind) {
    kind_ = kind;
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
    runFocusHandler(current_, &FocusEvents::LostFocus);
    if (self) {
        inFocusHandler_ = false;
    }
}

void Form::moveFocus() {
    const QPointer<Form> self(this);
    const QPointer<QWidget> previous = current_;
    current_ = nullptr;
    inFocusHandler_ = true;
    if (previous) {
        runFocusHandler(previous, &FocusEvents::LostFocus);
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
