#pragma once

#include "platform/form.h"
#include "platform/prompt.h"
#include "platform/services.h"

#include <QMdiArea>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

class QMdiSubWindow;

namespace zepha {

// Opens and closes the program's windows by name, and tells them when they become active.
//
// Every window is registered once under its name with a factory. Load creates the window, runs
// its Form_Load and, for an MDI child, shows it; loading a window that is open does nothing, and
// a name nobody registered loads nothing. Unload runs Form_Unload, which may refuse; otherwise
// the window is closed and destroyed, so every opening starts from a fresh window. The close
// box goes through Close, which commits what the user typed, then the same Form_Unload.
//
// The active window of the program is the active MDI child while the main window is active, or
// a dialog window of the program while it is active; message boxes, drop-down lists and other
// programs' windows change nothing. When the user goes from one window of the program to
// another, the one he left commits what he typed, which the other window may save or write (as
// the commit gate does, but for the values refused before: see commitPending), then runs
// Form_Deactivate. A dialog window runs Form_Activate each time it becomes the active
// window; an MDI child only when it becomes the active child: coming back to the same child
// from a dialog window, a message box or another program runs no Form_Activate.
class FormHost : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<Form>(FormHost&)>;

    // The area must outlive the host. Dialog windows are owned by the area's window.
    FormHost(QMdiArea& area, Services services);
    ~FormHost() override;

    void registerForm(const QString& name, FormKind kind, Factory factory);
    bool isRegistered(const QString& name) const;
    // The names of every registered window, in name order.
    QStringList registeredNames() const;

    // The open window of that name, after opening it if needed; nullptr if it is not registered.
    Form* Load(const QString& name);
    // False if the window refused to close; true when it closed or was not open.
    bool Unload(const QString& name);
    // The user's close (the close box, a Close button, Ctrl+F4): the commit gate first, then
    // Unload. False when the gate stopped it or the window refused to close.
    bool Close(const QString& name);
    // The commit gate, which every action that leaves a window or sends or replaces its bytes
    // passes first: its close, its menu entry while it is open, its own buttons, Exit, a
    // whole-radio transfer, a file (also when a file chosen in a dialog is served, later). The
    // window commits what the user typed into its focused control and what an open in-cell
    // editor holds, exactly as leaving them would. False when that commit showed a message (a
    // value refused or corrected), or a value a check refused still stands in any control of the
    // window (FillState::refused; an in-cell editor left open over a value it refused too): the
    // action then stops before it has done anything, and the window, brought in front and
    // active with the keyboard in that control, shows what its check left. A window whose
    // transfer runs has nothing to commit (its own rules refuse the action).
    bool commitPending(Form& form);
    // The gate for each open window named, in that order; the first that speaks stops it.
    bool commitPending(const QStringList& names);
    // The user's pick of a window's menu entry: the gate, then Unload, then Load; a fresh window,
    // or the window as it was if the gate stopped or it refused to close.
    Form* Reopen_Form(const QString& name);
    // Unload, then Load, committing nothing: for a window whose data was just replaced, so that
    // nothing it held of the data before reaches the new data.
    Form* reload(const QString& name);

    bool isLoaded(const QString& name) const { return form(name) != nullptr; }
    // The names of the open windows.
    QStringList loadedNames() const;
    // An open window, or nullptr. Through a const host (a const window's), only as const.
    Form* form(const QString& name) { return openForm(name); }
    const Form* form(const QString& name) const { return openForm(name); }
    template <class T> T* form(const QString& name) { return qobject_cast<T*>(form(name)); }
    template <class T> const T* form(const QString& name) const {
        return qobject_cast<const T*>(form(name));
    }
    Form* activeForm() { return active_; }
    const Form* activeForm() const { return active_; }
    // The active MDI child, also while a dialog window is the active window.
    Form* activeChild() { return activeChild_; }
    const Form* activeChild() const { return activeChild_; }

    // The main window's outer size and the size of its MDI area, in twips.
    double Width() const;
    double Height() const;
    double ScaleWidth() const;
    double ScaleHeight() const;

    // The windows' prompts: the program's prompt service, with the active window held steady
    // while a box is up (see HeldPrompt). Through a host that may change things only: a box's
    // event loop runs handlers that store, so a const host (a const window's) gives none.
    PromptService& prompt() { return *heldPrompt_; }
    // How many prompts the windows have shown so far: a change tells that a box came up.
    int promptsShown() const { return promptsShown_; }
    // The MDI area, through a host that may change it: Qt's const members of an area still give
    // its windows and the main window (window(), subWindowList()), so a const host gives none.
    QMdiArea& mdiArea() { return *area_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Form;

    struct Registration {
        FormKind kind;
        Factory factory;
    };

    Form* openForm(const QString& name) const;
    void windowActivated();
    friend class HeldPrompt;
    void followActiveWindow();
    void activate(Form* form);
    // What leaving the window commits: the focused control's leave rule, those a change without
    // the keyboard owes, and the editors open over cells, until one of them speaks; the window
    // the user went to stays the active one.
    void leave(Form* form);
    void bringForward(Form& form);
    void close(Form* form);

    QPointer<QMdiArea> area_;
    QPointer<QWidget> mainWindow_;
    Services services_;
    std::map<QString, Registration> registry_;
    std::map<QString, QPointer<Form>> loaded_;
    QPointer<Form> active_;
    QPointer<Form> activeChild_;
    bool childLeft_ = false; // the active child has run Form_Deactivate for a dialog window
    int loading_ = 0;
    int prompting_ = 0;
    int promptsShown_ = 0;
    std::unique_ptr<PromptService> heldPrompt_;
};

} // namespace zepha
