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
// another, the one he left runs Form_Deactivate (it commits what he typed, which the other
// window may save or write). A dialog window runs Form_Activate each time it becomes the active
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
    // The user's close (the close box, a Close button, Ctrl+F4, Exit): the window first commits
    // what he typed into its focused box or an open in-cell editor, exactly as leaving it would,
    // then unloads. When that commit shows a message (a refused or corrected value), the close
    // stops there: the window stays open and shows what its check left. A window whose
    // transfer runs commits nothing: it refuses to close.
    bool Close(const QString& name);
    // Before a Write or a Save that sends what the windows named hold: each commits what the
    // user typed into its focused box, as leaving the box would. False when a commit showed a
    // message (a value refused and still standing in its box, or corrected): the Write or Save
    // then stops, so that nothing goes out but what the windows show.
    bool commitEdits(std::initializer_list<QString> names);
    // Unload, then Load: a fresh window, or the window as it was if it refused to close.
    Form* Reopen_Form(const QString& name);

    bool isLoaded(const QString& name) const { return form(name) != nullptr; }
    // The names of the open windows.
    QStringList loadedNames() const;
    Form* form(const QString& name) const;
    template <class T> T* form(const QString& name) const { return qobject_cast<T*>(form(name)); }
    Form* activeForm() const { return active_; }
    // The active MDI child, also while a dialog window is the active window.
    Form* activeChild() const { return activeChild_; }

    // The main window's outer size and the size of its MDI area, in twips.
    double Width() const;
    double Height() const;
    double ScaleWidth() const;
    double ScaleHeight() const;

    const Services& services() const { return services_; }
    // The windows' prompts: the program's prompt service, with the active window held steady
    // while a box is up (see HeldPrompt).
    PromptService& prompt() const { return *heldPrompt_; }
    // How many prompts the windows have shown so far: a change tells that a box came up.
    int promptsShown() const { return promptsShown_; }
    QMdiArea& mdiArea() const { return *area_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Form;

    struct Registration {
        FormKind kind;
        Factory factory;
    };

    void windowActivated();
    friend class HeldPrompt;
    void followActiveWindow();
    void activate(Form* form);
    void leave(Form* form);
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
