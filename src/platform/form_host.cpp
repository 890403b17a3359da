#include "platform/form_host.h"

#include "platform/grid.h"
#include "platform/prompt.h"
#include "platform/timer_control.h"
#include "platform/twips.h"
#include "platform/window_activation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>

namespace zepha {

namespace {

Form* formOf(QMdiSubWindow* sub) {
    if (sub == nullptr)
        return nullptr;
    // A window too large for the MDI area sits in a scroll area.
    if (auto* area = qobject_cast<QScrollArea*>(sub->widget()))
        return qobject_cast<Form*>(area->widget());
    return qobject_cast<Form*>(sub->widget());
}

} // namespace

// A message box takes the activation from the main window and gives it back; on the way back
// the MDI area may pass through another child, above all when the box came up from inside an
// activation. The user moved nowhere, so the child that was active stays active and no window
// hears of the detour.
class HeldPrompt : public PromptService {
public:
    explicit HeldPrompt(FormHost& host) : host_(host) {}

    PromptAnswer show(const Prompt& prompt) override {
        QPointer<QMdiSubWindow> held = host_.area_ ? host_.area_->currentSubWindow() : nullptr;
        ++host_.prompting_;
        ++host_.promptsShown_;
        const PromptAnswer answer = host_.services_.prompt.show(prompt);
        restore(held);
        // Let the focus and activation the box gives back arrive while they are still held.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        restore(held);
        --host_.prompting_;
        host_.windowActivated();
        return answer;
    }

private:
    void restore(const QPointer<QMdiSubWindow>& held) {
        if (held && host_.area_ && host_.area_->currentSubWindow() != held &&
            host_.area_->subWindowList().contains(held))
            host_.area_->setActiveSubWindow(held);
    }

    FormHost& host_;
};

FormHost::FormHost(QMdiArea& area, Services services)
    : area_(&area), mainWindow_(area.window()), services_(services),
      heldPrompt_(std::make_unique<HeldPrompt>(*this)) {
    // A window that closes gives the activation back to the one that was active before it, not
    // to the first one opened.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(area_, &QMdiArea::subWindowActivated, this, [this] { windowActivated(); });
    mainWindow_->installEventFilter(this);
}

FormHost::~FormHost() {
    // Closing what is still open activates nothing and asks nothing.
    if (area_) {
        disconnect(area_, nullptr, this, nullptr);
    }
    if (mainWindow_) {
        mainWindow_->removeEventFilter(this);
    }
    for (auto& [name, form] : loaded_) {
        if (form) {
            form->detach();
            delete form->frameWidget();
        }
    }
}

void FormHost::registerForm(const QString& name, FormKind kind, Factory factory) {
    registry_[name] = Registration{kind, std::move(factory)};
}

bool FormHost::isRegistered(const QString& name) const {
    return registry_.contains(name);
}

QStringList FormHost::registeredNames() const {
    QStringList names;
    for (const auto& [name, registration] : registry_)
        names << name;
    return names;
}

Form* FormHost::openForm(const QString& name) const {
    const auto it = loaded_.find(name);
    return it != loaded_.end() ? it->second.data() : nullptr;
}

QStringList FormHost::loadedNames() const {
    QStringList names;
    for (const auto& [name, form] : loaded_)
        if (form)
            names << name;
    return names;
}

Form* FormHost::Load(const QString& name) {
    if (Form* open = form(name)) {
        return open;
    }
    const auto it = registry_.find(name);
    if (it == registry_.end()) {
        return nullptr;
    }
    const FormKind kind = it->second.kind;
    std::unique_ptr<Form> made = it->second.factory(*this);
    if (!made) {
        return nullptr;
    }
    made->setObjectName(name);
    QPointer<Form> form = made.get();
    if (kind == FormKind::MdiChild) {
        auto* sub = new QMdiSubWindow;
        sub->setWidget(made.release());
        area_->addSubWindow(sub);
        // The child's window menu would claim Ctrl+W (Close) too, and an ambiguous shortcut
        // runs nothing: the main window's menus own the keys.
        if (QMenu* menu = sub->systemMenu())
            for (QAction* a : menu->actions())
                a->setShortcuts({});
    } else {
        made->setParent(mainWindow_, Qt::Dialog);
        made.release();
    }
    form->attach(kind);
    loaded_[name] = form;

    // Activation waits until the window has loaded: Form_Activate follows Form_Load.
    ++loading_;
    form->Form_Load();
    --loading_;
    if (!form || form->detached_) {
        return nullptr;
    }
    form->settleLayouts();
    form->growToFitControls();
    form->fitted_ = true;
    if (kind == FormKind::MdiChild && form->frameWidget()->isHidden()) {
        form->Show();
    }
    followActiveWindow();
    return form;
}

bool FormHost::Unload(const QString& name) {
    QPointer<Form> form = this->form(name);
    if (!form) {
        return true;
    }
    if (form->unloading_) {
        return false; // already asked; its answer is still coming
    }
    bool cancel = false;
    form->unloading_ = true;
    form->Form_Unload(cancel);
    if (!form) {
        return true;
    }
    form->unloading_ = false;
    if (cancel || form->detached_) {
        return !cancel;
    }
    loaded_.erase(name);
    close(form);
    return true;
}

bool FormHost::Close(const QString& name) {
    QPointer<Form> form = this->form(name);
    if (!form)
        return true;
    // A close asked while the window's unload is still answering adds nothing to commit.
    if (!form->unloading_ && !commitPending(*form))
        return false;
    return Unload(name);
}

bool FormHost::commitPending(Form& window) {
    QPointer<Form> form(&window);
    if (form->unloading_ || form->detached_ || form->Busy())
        return true;
    const int shown = promptsShown_;
    // A message the commit shows (a value refused, or corrected) stops the action: the user
    // sees first what the check left.
    auto spoke = [&] { return !form || form->detached_ || promptsShown_ != shown; };
    // A message stops the action and brings this window forward: the box, wherever it came up,
    // hands the activation to it alone.
    QWidget* frame = form->frameWidget();
    const ActivationAfterPrompt handBack(qobject_cast<QMdiSubWindow*>(frame) ? mainWindow_.data()
                                                                             : frame);
    // What leaving the window commits: the focused control's leave rule, as if the user had
    // tabbed out, the rule of every control a drop changed without the keyboard, and what an
    // editor open over a cell holds, into its own cell (one that refuses it stays open over it,
    // refused).
    leave(form);
    bool stopped = spoke();
    // And any value a check refused that still stands, wherever it is in the window: its rule
    // runs again, which says why once more (the box may have lost the keyboard to a minimised
    // window, say) or takes the value now.
    if (!stopped && form && form->refusedControl() != nullptr) {
        form->leaveOwedControls(true, [&] { return spoke(); });
        stopped = spoke() || (form && form->refusedControl() != nullptr);
    }
    if (stopped && form && !form->detached_)
        bringForward(*form);
    return !stopped;
}

void FormHost::bringForward(Form& form) {
    // The user sees what stopped him: the window, in front and active, with the keyboard in the
    // box that holds what its check left.
    QPointer<Form> window(&form);
    QWidget* frame = window->frameWidget();
    // A minimised window is shown again: its box cannot have the keyboard while it is an icon.
    if (frame->isMinimized())
        frame->showNormal();
    if (window && active_ != window) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
            if (mainWindow_)
                activateAndWait(mainWindow_);
            if (window)
                area_->setActiveSubWindow(sub);
        } else {
            frame->raise();
            activateAndWait(frame);
        }
        // A box that stopped the action may have handed the activation over already, while the
        // windows were held: the window follows it now.
        if (window && active_ != window)
            windowActivated();
    }
    if (!window || window->detached_)
        return;
    QWidget* box = window->refusedControl();
    if (box == nullptr)
        box = window->ActiveControl();
    if (box != nullptr && box->isVisible() && box->isEnabled())
        box->setFocus();
}

bool FormHost::commitPending(const QStringList& names) {
    for (const QString& name : names)
        if (Form* window = form(name); window != nullptr && !commitPending(*window))
            return false;
    return true;
}

Form* FormHost::Reopen_Form(const QString& name) {
    if (!Close(name))
        return form(name);
    return Load(name);
}

Form* FormHost::reload(const QString& name) {
    if (!Unload(name))
        return form(name);
    return Load(name);
}

void FormHost::close(Form* form) {
    form->detach();
    // Its timers stop now; the window itself goes once control is back in the event loop, since
    // the unload may come from one of its own handlers.
    for (auto* timer : form->findChildren<TimerControl*>()) {
        timer->setEnabled(false);
    }
    if (active_ == form) {
        active_ = nullptr;
    }
    if (activeChild_ == form) {
        activeChild_ = nullptr;
        childLeft_ = false;
    }
    QWidget* frame = form->frameWidget();
    frame->hide();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        area_->removeSubWindow(sub);
    } else {
        frame->setParent(nullptr);
    }
    frame->deleteLater();
}

void FormHost::leave(Form* form) {
    // The control that held the focus in the window the user left runs its leave rule, as if he
    // had tabbed out, so that what he typed is checked and kept before the other window acts
    // (a Save or a Write chosen there carries it). A rule that puts the focus back into its box
    // (a refused value) must not take the user back: the window he went to stays the active
    // one.
    QPointer<QMdiSubWindow> held = area_ ? area_->currentSubWindow() : nullptr;
    ++prompting_;
    const QPointer<Form> window(form);
    const int shown = promptsShown_;
    form->leaveFocusedControl();
    // A text a drop changed without the keyboard is left with the window too, and so is an
    // editor open over a cell: what it holds goes into its cell, or it stays open over it,
    // refused. Each only while nothing has spoken: the user hears one message as he goes.
    const auto spoke = [&] { return !window || promptsShown_ != shown; };
    if (!spoke())
        window->leaveOwedControls(false, spoke);
    if (!spoke())
        window->commitOpenCells(spoke);
    if (held && area_ && area_->currentSubWindow() != held &&
        area_->subWindowList().contains(held)) {
        area_->setActiveSubWindow(held);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (held && area_->currentSubWindow() != held)
            area_->setActiveSubWindow(held);
    }
    --prompting_;
}

double FormHost::Width() const {
    return pixelsToTwips(mainWindow_->frameGeometry().width());
}

double FormHost::Height() const {
    return pixelsToTwips(mainWindow_->frameGeometry().height());
}

double FormHost::ScaleWidth() const {
    return pixelsToTwips(area_->viewport()->width());
}

double FormHost::ScaleHeight() const {
    return pixelsToTwips(area_->viewport()->height());
}

bool FormHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainWindow_ && event->type() == QEvent::WindowActivate) {
        windowActivated();
    }
    return QObject::eventFilter(watched, event);
}

void FormHost::windowActivated() {
    if (loading_ == 0 && prompting_ == 0) {
        followActiveWindow();
    }
}

void FormHost::followActiveWindow() {
    QWidget* window = QApplication::activeWindow();
    Form* candidate = nullptr;
    if (window == nullptr || window == mainWindow_) {
        candidate = formOf(area_->currentSubWindow());
    } else if (auto* dialog = qobject_cast<Form*>(window); dialog && !dialog->detached_) {
        candidate = dialog;
    }
    if (candidate != nullptr && !candidate->detached_) {
        activate(candidate);
    }
}

void FormHost::activate(Form* form) {
    if (form == active_) {
        return;
    }
    const QPointer<Form> previous = active_;
    const QPointer<Form> child = activeChild_;
    active_ = form;
    // The window the user left commits what he typed before the other one acts; the active
    // child did so already if he went from it to a dialog window and on from there.
    if (previous && !(previous == child && childLeft_)) {
        leave(previous);
        if (previous) {
            previous->Form_Deactivate();
        }
    }
    if (active_ != form || form->detached_) {
        return;
    }
    if (form->kind() == FormKind::Dialog) {
        if (child && previous == child) {
            childLeft_ = true;
        }
        form->Form_Activate();
        return;
    }
    if (form == child) {
        // Back to the same child: it was never left as the active child.
        childLeft_ = false;
        return;
    }
    if (child && !childLeft_ && previous != child) {
        leave(child);
        if (child) {
            child->Form_Deactivate();
        }
        if (active_ != form || form->detached_) {
            return;
        }
    }
    activeChild_ = form;
    childLeft_ = false;
    form->Form_Activate();
}

} // namespace zepha
