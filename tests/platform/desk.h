/*
 * Test scaffolding for form-host tests. ProbeForm records its load, unload, activate and
 * deactivate events, and its controls' focus and click events, into a log the test owns. Desk
 * builds a main window around an MDI area and registers three ProbeForm factories with the host,
 * which creates them by name. The onLoad and onActivate hooks let a test act at those moments.
 * whenMessageBoxShows answers a message box shown later by form code. The log must outlive the
 * desk and every form.
 */
#pragma once

#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_host.h"
#include "platform/prompt.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"
#include "support/qt_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <vector>

namespace zepha::test {

using Log = std::vector<std::string>;

// A window that writes what happens to it into a log shared by all windows of a test, as
// "<window>.<event>" ("frm_a.load", "frm_a.Text1.GotFocus").
class ProbeForm : public Form {
public:
    ProbeForm(const QString& name, FormHost& host, Log& log) : Form(name, host), log_(log) {
        // Only the four controls go into the layout, top to bottom; Timer1 is not placed in it.
        auto* layout = new QVBoxLayout(this);
        for (QWidget* control :
             std::initializer_list<QWidget*>{&Text1, &Text2, &Combo1, &Command_close}) {
            layout->addWidget(control);
        }
        Combo1.AddItem("a");
        Combo1.AddItem("b");
        for (TextBox* box : {&Text1, &Text2}) {
            // Capturing the box pointer lets one loop produce entries such as "Text1.GotFocus" and
            // "Text2.LostFocus".
            box->GotFocus = [this, box] { note(box->objectName() + ".GotFocus"); };
            box->LostFocus = [this, box] { note(box->objectName() + ".LostFocus"); };
        }
        Combo1.GotFocus = [this] { note("Combo1.GotFocus"); };
        Combo1.LostFocus = [this] { note("Combo1.LostFocus"); };
        Combo1.Click = [this] { note("Combo1.Click"); };
        Command_close.Click = [this] { Unload(); };
    }

    void Form_Load() override {
        note("load");
        if (onLoad) {
            onLoad(*this);
        }
    }

    void Form_Unload(bool& cancel) override {
        // The unload is logged even when it is then cancelled, so a busy form shows "unload" in
        // the log yet stays loaded after the warning.
        note("unload");
        if (busy) {
            prompt().MsgBox("Read-write operating，don't close the window.,", PromptIcon::Warning,
                            "Operate prompt");
            cancel = true;
        }
    }

    void Form_Activate() override {
        note("activate");
        if (onActivate) {
            onActivate(*this);
        }
    }
    void Form_Deactivate() override { note("deactivate"); }

    // The form's object name is the prefix: "load" noted by frm_a becomes "frm_a.load".
    void note(const QString& event) { log_.push_back((objectName() + "." + event).toStdString()); }

    TextBox Text1{"Text1", this};
    TextBox Text2{"Text2", this};
    ComboBox Combo1{"Combo1", this};
    CommandButton Command_close{"Command_close", this};
    TimerControl Timer1{"Timer1", this};

    bool busy = false;
    std::function<void(ProbeForm&)> onLoad;
    std::function<void(ProbeForm&)> onActivate;

private:
    Log& log_;
};

// A main window with an MDI area and a form host in which frm_a and frm_b are MDI children and
// frm_dialog is a dialog window, all ProbeForms.
struct Desk {
    // Members start in declaration order (main, area, host), so main exists for makeArea, and area
    // exists before host takes *area.
    Desk(PromptService& prompt, Log& log) : area(makeArea(main)), host(*area, Services{prompt}) {
        for (const char* name : {"frm_a", "frm_b"}) {
            // The name is captured by value because the loop variable changes; the log is captured
            // by reference.
            host.registerForm(name, FormKind::MdiChild, [&log, name](FormHost& h) {
                return std::make_unique<ProbeForm>(name, h, log);
            });
        }
        host.registerForm("frm_dialog", FormKind::Dialog, [&log](FormHost& h) {
            return std::make_unique<ProbeForm>("frm_dialog", h, log);
        });
    }

    // Returns null if the host returns null or a form that is not a ProbeForm.
    ProbeForm* load(const QString& name) { return dynamic_cast<ProbeForm*>(host.Load(name)); }
    ProbeForm* form(const QString& name) { return dynamic_cast<ProbeForm*>(host.form(name)); }

    static QMdiArea* makeArea(QMainWindow& main) {
        auto* area = new QMdiArea;
        area->setFrameShape(QFrame::NoFrame);
        // setCentralWidget hands ownership of the area to main.
        main.setCentralWidget(area);
        main.resize(1200, 900);
        return area;
    }

    QMainWindow main;
    QMdiArea* area;
    FormHost host;
};

// Hands the next message box to `answer` once it is up and holds the keyboard (holdsKeyboard), or
// has been up for five seconds without it; `answer` must close it.
inline void whenMessageBoxShows(std::function<void(QMessageBox&)> answer) {
    // Both objects live on the heap because this function returns at once; the tick that answers
    // frees them.
    auto* poll = new QTimer;
    auto* patience = new QElapsedTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, patience, answer = std::move(answer)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        // The five seconds count from the first tick that sees the box, not from this call.
        if (!patience->isValid()) {
            patience->start();
        }
        if (!holdsKeyboard(*box) && patience->elapsed() < 5000) {
            return;
        }
        // Polling stops before answer runs, so an event loop run inside answer cannot answer the
        // same box again.
        poll->stop();
        poll->deleteLater();
        delete patience;
        answer(*box);
    });
    poll->start(10);
}

} // namespace zepha::test
