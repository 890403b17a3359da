#pragma once

#include "platform/busy_source.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QScrollArea;

namespace zepha {

class FormHost;
class PromptService;

// How a window is shown: inside the main window's MDI area, or as a window of its own.
enum class FormKind { MdiChild, Dialog };

// Base of every window of the program. The form host creates a window on Load, runs Form_Load,
// and destroys it on Unload unless Form_Unload refuses.
//
// Focus handlers: the form runs LostFocus and GotFocus (see FocusEvents) of its controls when the
// focus moves from one of its controls to another, in that order; LostFocus only of a control
// the user edited since it was last filled (see FillState). Focus lost to a message box,
// a drop-down list or another program runs nothing, and neither does its return to the same
// control; if it comes back to another control of this form, the control that had it gets
// LostFocus and the new one GotFocus. When the user goes to another window of the program, the
// control that had the focus gets LostFocus at once (what he typed is checked and kept before
// the other window acts), and coming back to it runs nothing. Focus moves made by a focus handler
// itself run no further focus handlers, so handlers that put the focus back cannot chase each
// other.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(const QString& name, FormHost& host);
    ~Form() override;

    // Runs once, right after the window is created; the window is not shown yet.
    virtual void Form_Load() {}
    // Runs before the window closes, by Unload or by its close box; set cancel to keep it open.
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    // Runs when this window becomes the active MDI child, or for a dialog window the active
    // window of the program (see FormHost); not when the user comes back to the same child.
    virtual void Form_Activate() {}
    // Runs when the user goes from this window to another window of the program, a dialog
    // window included, once the host has committed what he left in it (see FormHost).
    virtual void Form_Deactivate() {}
    // Shows the window's data afresh (the program's, or the window's own), as a fill, as a read
    // or a file load shows it: stores nothing and checks nothing (const: a window reaches its
    // data only to read it here). The main window calls it for the editors that show the image
    // when a read or a file has just replaced it. A window that shows no data does nothing.
    virtual void showData() const {}
    // The controls that show the program's data, each bound once to its field (see Bindings),
    // in the order bound; a window that shows no data has none.
    virtual std::vector<QWidget*> boundControls() const { return {}; }

    // The host, and through it the other windows: a const window reaches them only as const.
    FormHost& host() { return host_; }
    const FormHost& host() const { return host_; }
    // The windows' prompts, for a handler only: a message box's event loop runs the handlers of
    // whatever the user does meanwhile, and they store, so a const window (its show) shows none.
    PromptService& prompt();
    FormKind kind() const { return kind_; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // Outer size and place in twips, frame included: an MDI child's place is within the MDI
    // area, a dialog's on the screen.
    double Width() const;
    void setWidth(double twips);
    double Height() const;
    void setHeight(double twips);
    double Left() const;
    void setLeft(double twips);
    double Top() const;
    void setTop(double twips);
    // Size of the inside of the window, in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // The user cannot resize the window, and its title bar holds a close box only. For an MDI
    // child, set before the host opens it.
    void setFixedBorder() { fixedBorder_ = true; }

    // Shows the window and makes it the active one. An MDI child is shown after Form_Load anyway.
    void Show();
    // Closes this window through the host, as Unload of its name does.
    bool Unload();
    // The user closes this window: through the host's Close, which first commits what he typed.
    bool Close();

    // Whether a transfer of this window runs, as the source the window names answers it (none:
    // no transfer); Exit asks every window before it closes any. The source must outlive its
    // naming, or be taken back (nullptr) before it goes.
    bool Busy() const { return busySource_ != nullptr && busySource_->busy(); }
    void setBusySource(const BusySource* source) { busySource_ = source; }

    // The control that holds the focus within this window, or held it last. A const window
    // gives it only as const: a show cannot set a value through it and so run its handlers.
    QWidget* ActiveControl() { return current_; }
    const QWidget* ActiveControl() const { return current_; }

    // The first control of the window whose refused value stands; nullptr when none does. A
    // const window gives it only as const.
    QWidget* refusedControl() { return firstRefused(); }
    const QWidget* refusedControl() const { return firstRefused(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FormHost;

    QWidget* frameWidget() const;
    QWidget* firstRefused() const;
    void attach(FormKind kind);
    void detach();
    void focusChanged(QWidget* now);
    // Runs the control's LostFocus (its leave rule), which decides afresh whether a value it
    // refused before stands.
    static void runLeaveRule(QWidget* control);
    void moveFocus();
    // Runs LostFocus of the control that holds the focus in this window, as a focus move out of
    // it would, but leaves it the window's current control: coming back to it runs nothing.
    void leaveFocusedControl();
    // Runs the leave rule of each control of the window that owes one (a change no leave rule
    // has seen: FillState::leaveOwed) and, with `refusedToo`, of each whose refused value stands
    // (its rule says its message again, or takes the value now), in the window's order; stops
    // after the first rule for which `stop` answers true. A refused editor open over a grid cell
    // is passed by: its rule is its cell's commit (commitOpenCells).
    void leaveOwedControls(bool refusedToo, const std::function<bool()>& stop);
    // What every editor open over a grid cell of the window holds goes into its cell, as the
    // user's leaving the cell would; one whose commit is refused stays open over it, refused.
    // Stops after the first commit for which `stop` answers true.
    void commitOpenCells(const std::function<bool()>& stop);
    // The scroll area the window's inside was put into, when it did not fit; nullptr before.
    QScrollArea* scroller() const;
    QRect roomForFrame() const;
    void scrollInFrame();
    void settleLayouts();
    void growToFitControls();
    void keepInRoom();
    QWidget* controlAt(QWidget* widget) const;

    FormHost& host_;
    FormKind kind_ = FormKind::MdiChild;
    QPointer<QWidget> current_;
    const BusySource* busySource_ = nullptr;
    QMetaObject::Connection focusConnection_;
    bool inFocusHandler_ = false;
    bool unloading_ = false;
    bool detached_ = false;
    bool fitted_ = false; // the window has been fitted to its controls once, after Form_Load
    bool fixedBorder_ = false;
};

} // namespace zepha
