#include "monkey/monkey.h"

#include "link/file_dialog.h"
#include "link/form_names.h"
#include "monkey/event_watch.h"
#include "monkey/fault_report.h"
#include "monkey/monkey_parts.h"
#include "monkey/show_check.h"
#include "monkey/widget_names.h"
#include "monkey/window_manager.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/form.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QThread>
#include <QTimerEvent>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace zepha::monkey {

int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

QString keyName(int key, Qt::KeyboardModifiers mods) {
    return QKeySequence(QKeyCombination(mods, Qt::Key(key))).toString();
}

bool interactive(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) != nullptr ||
           qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr ||
           qobject_cast<const QAbstractSlider*>(w) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QTabBar*>(w) != nullptr ||
           qobject_cast<const QMenuBar*>(w) != nullptr ||
           qobject_cast<const QAbstractItemView*>(w->parentWidget()) != nullptr; // a viewport
}

bool reaches(const QWidget* w, QPoint at) {
    const QWidget* top = w->window();
    const QWidget* hit = top->childAt(w->mapTo(top, at));
    return hit == w || (hit != nullptr && w->isAncestorOf(hit));
}

const std::vector<KeyPress>& keyPresses() {
    static const std::vector<KeyPress> keys = {
        {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Escape, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_Backspace, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_PageUp, {}},
        {Qt::Key_PageDown, {}},
        {Qt::Key_Insert, {}},
        {Qt::Key_F1, {}},
        {Qt::Key_F2, {}},
        {Qt::Key_F4, {}},
        {Qt::Key_F10, {}},
        {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_R, Qt::ControlModifier},
        {Qt::Key_W, Qt::ControlModifier},
        {Qt::Key_O, Qt::ControlModifier},
        {Qt::Key_S, Qt::ControlModifier},
        {Qt::Key_N, Qt::ControlModifier},
        {Qt::Key_F4, Qt::ControlModifier},
        {Qt::Key_F6, Qt::ControlModifier},
        {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_F, Qt::AltModifier},
        {Qt::Key_E, Qt::AltModifier},
        {Qt::Key_P, Qt::AltModifier},
        {Qt::Key_Down, Qt::AltModifier},
        {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_Delete, Qt::ShiftModifier},
    };
    return keys;
}

namespace {

// How often the monkey looks whether the program has settled.
constexpr int Poll_Ms = 5;
// A step waits at most this long for the program to settle; then it goes on, and says so (the
// run may part from another of its seed there).
constexpr qint64 Settle_Limit_Ms = 20000;
// How long a step waits for a window to become the active one, and for a file chosen in a
// dialog to be served by its window's poll (every half second).
constexpr qint64 Activation_Wait_Ms = 1500;
constexpr qint64 File_Poll_Wait_Ms = 2000;
constexpr qint64 Window_Manager_Quiet_Ms = 300;
// A timer of a widget due within this time is waited for.
constexpr int Timer_Horizon_Ms = 1000;

// A widget whose timer is due soon: what Qt's widgets do a moment after the input (a click on
// the current cell of a grid starts its edit once the double-click time has passed, a menu opens
// its submenu after a pause). Timers of other objects are the program's own (its file polls and
// transfers, waited for apart) or come back forever (a text line's cursor).
const QWidget* dueTimer() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr)
        return nullptr;
    for (QWidget* w : QApplication::allWidgets())
        for (const QAbstractEventDispatcher::TimerInfo& t : dispatcher->registeredTimers(w))
            if (const int left = dispatcher->remainingTime(t.timerId);
                left >= 0 && left <= Timer_Horizon_Ms)
                return w;
    return nullptr;
}

// The entries of a text box's own right-click menu, by what they do: the entry whose shortcut
// is the standard one, so that the Chinese menu is read the same; Delete has none and follows
// Paste.
QAction* editEntry(QMenu* menu, const QString& wanted) {
    const QList<QAction*> entries = menu->actions();
    auto withKey = [&](QKeySequence::StandardKey key) -> QAction* {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        for (QAction* a : entries) {
            if (a->objectName() == wanted)
                return a;
            const qsizetype tab = a->text().indexOf(QLatin1Char('\t'));
            if (tab >= 0 && a->text().mid(tab + 1) == shortcut)
                return a;
        }
        return nullptr;
    };
    if (wanted == QLatin1String("edit-cut"))
        return withKey(QKeySequence::Cut);
    if (wanted == QLatin1String("edit-paste"))
        return withKey(QKeySequence::Paste);
    if (wanted == QLatin1String("edit-undo"))
        return withKey(QKeySequence::Undo);
    if (wanted == QLatin1String("edit-redo"))
        return withKey(QKeySequence::Redo);
    if (wanted == QLatin1String("edit-delete")) {
        QAction* paste = withKey(QKeySequence::Paste);
        const qsizetype at = entries.indexOf(paste);
        return at >= 0 && at + 1 < entries.size() ? entries[at + 1] : nullptr;
    }
    return nullptr;
}

// A widget that, handling an event, asks to be deleted later from a deeper handler and then runs
// the posted events before its own handler returns: what a message box shown from an entry of a
// text box's right-click menu does to the menu. A planted fault.
class DoomedWidget : public QWidget {
public:
    DoomedWidget() { setObjectName(QStringLiteral("DoomedWidget")); }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            QEvent inner(QEvent::Type(QEvent::User + 1));
            QCoreApplication::sendEvent(this, &inner);
            QCoreApplication::processEvents();
            return true;
        }
        if (e->type() == QEvent::User + 1) {
            deleteLater();
            return true;
        }
        return QWidget::event(e);
    }
};

} // namespace

Monkey::Monkey(const Options& options, Radio& radio, WatchedApplication& app)
    : options_(options), radio_(radio), app_(app), random_(options.seed) {
    app_.setMonkey(this);
    setSandboxName(options_.sandbox);
}

Monkey::~Monkey() {
    app_.setMonkey(nullptr);
}

void Monkey::start() {
    clock_.start();
    sinceStep_.start();
    log(QStringLiteral("start the program"));
    program_ = std::make_unique<Program>();
    program_->main.startUp();
    mainWindowMoved_ = true;
    ++counts_[QStringLiteral("program starts")];
    startTimer(Poll_Ms, Qt::PreciseTimer);
}

QString Monkey::summary() const {
    QStringList parts;
    for (const auto& [what, n] : counts_)
        parts << QStringLiteral("%1 %2").arg(what).arg(n);
    return QStringLiteral("%1 steps in %2 s; %3")
        .arg(report::stepCount())
        .arg(static_cast<double>(clock_.elapsed()) / 1000.0, 0, 'f', 1)
        .arg(parts.join(QStringLiteral(", ")));
}

int Monkey::below(int n) {
    return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

bool Monkey::chance(double p) {
    return static_cast<double>(random_() % 1000000) < p * 1000000.0;
}

void Monkey::log(const QString& given) {
    // The sandbox's name differs from run to run: the steps of a seed do not.
    const QString text = withoutSandboxName(given);
    report::step(text.toStdString());
    if (options_.verbose)
        std::fprintf(stderr, "monkey: #%ld %s\n", report::stepCount(), text.toLocal8Bit().data());
}

void Monkey::note(const QString& given) {
    const QString text = withoutSandboxName(given);
    report::note(text.toStdString());
    if (options_.verbose)
        std::fprintf(stderr, "monkey:     -> %s\n", text.toLocal8Bit().data());
}

// A new timer each time: a timer does not fire again while its own handler runs, and the
// handler may be inside a message box's event loop, where the next step must come.
void Monkey::timerEvent(QTimerEvent* event) {
    killTimer(event->timerId());
    if (over_)
        return;
    startTimer(Poll_Ms, Qt::PreciseTimer);
    tick();
}

void Monkey::tick() {
    report::alive();
    // The input of a step runs the program's handlers, and some of them the events that are due:
    // a look that comes there is no step of the user's, who acts again only once the program
    // waits for him in an event loop.
    if (busyLevel_ >= 0 && loopLevel() <= busyLevel_)
        return;
    if (!settled())
        return;
    const int outer = std::exchange(busyLevel_, loopLevel());
    act();
    busyLevel_ = outer;
    sinceStep_.restart();
}

// The program has settled, and the next step can come, once it waits for the user: no handler of
// its own is under way in the event loop the monkey is called from; that event loop is the main
// one or one that waits for the user (a message box's, a menu's, a drag's), not one of the
// program's own (a box that has closed waits there for its window to become active again); no
// event has reached the program for a moment (what the window manager does for a step comes
// back as events); no transfer runs; a file the user chose in a dialog has been served by its
// window's poll; and the window that the step asked the window manager to activate, or the
// message box that came up, has become the active one. So what a step finds does not depend on
// how fast the machine is, and a seed takes the same steps every time. A step that waited past
// the limit goes on, and says so.
bool Monkey::settled() {
    QString why;
    if (!waitingForProgram(why))
        return true;
    // What the run waits for, and how often it looks (every 5 ms or so): the summary's "waits".
    ++counts_[QStringLiteral("waits: ") + why.section(QLatin1Char(' '), 0, 1)];
    if (sinceStep_.elapsed() < Settle_Limit_Ms)
        return false;
    note(QStringLiteral("the program had not settled after %1 s (%2): the run goes on")
             .arg(Settle_Limit_Ms / 1000)
             .arg(why));
    return true;
}

bool Monkey::waitingForProgram(QString& why) {
    const int level = loopLevel();
    if (app_.handlerUnderWayAt(level)) {
        why = QStringLiteral("a handler of the program runs");
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* popup = QApplication::activePopupWidget();
    if (level > 1 && modal == nullptr && popup == nullptr && (!dragging_ || gesture_.empty())) {
        // (A drag and drop whose input has all been given ends by itself.)
        why = dragging_ ? QStringLiteral("a drag that ends")
                        : QStringLiteral("an event loop of the program's own");
        return true;
    }
    // The window manager works on the main window in stages (its frame, its place, the frame's
    // extents, which Qt reads when asked for the frame's size, and a window sizes itself from
    // the main window's frame): after a step on the main window, a longer quiet.
    if (app_.quietFor() < (mainWindowMoved_ ? Window_Manager_Quiet_Ms : options_.quietMs)) {
        why = QStringLiteral("events");
        return true;
    }
    if (const QWidget* w = dueTimer()) {
        why = QStringLiteral("a timer of %1").arg(describe(w));
        return true;
    }
    const qint64 since = sinceStep_.elapsed();
    if (modal != nullptr || popup != nullptr) {
        if (modal != nullptr && popup == nullptr && !modal->isActiveWindow() &&
            since < Activation_Wait_Ms) {
            // The window manager may not give a box the activation while another program's
            // window has it: the user clicks the box.
            if (modal->windowHandle() != nullptr && !askedToActivate_) {
                activateAsTheUserDoes(modal->windowHandle());
                askedToActivate_ = true;
            }
            why = QStringLiteral("a message box that is not yet the active window");
            return true;
        }
        return false;
    }
    FormHost& host = program_->main.host();
    for (const QString& name : host.loadedNames())
        if (const Form* f = host.form(name); f != nullptr && f->Busy()) {
            why = QStringLiteral("a transfer of %1").arg(name);
            return true;
        }
    if (since < File_Poll_Wait_Ms)
        for (const PendingFileRequest& r : program_->state.File_Requests)
            if (host.form(QString::fromStdString(r.owner.name)) == r.owner.window) {
                why = QStringLiteral("a file chosen for %1")
                          .arg(QString::fromStdString(r.owner.name));
                return true;
            }
    if (awaitingActivation_ && QApplication::activeWindow() == nullptr &&
        since < Activation_Wait_Ms) {
        why = QStringLiteral("the activation of a window of the program's");
        return true;
    }
    if (activating_ && activating_->isVisible() && !activating_->isActiveWindow()) {
        if (since < Activation_Wait_Ms) {
            why = QStringLiteral("the activation of %1").arg(describe(activating_));
            return true;
        }
        note(QStringLiteral("the window manager did not make %1 the active window (%2 is)")
                 .arg(describe(activating_), describe(QApplication::activeWindow())));
        activating_ = nullptr;
    }
    return false;
}

void Monkey::act() {
    if (over_)
        return;
    if (!gesture_.empty()) {
        continueGesture();
        return;
    }
    if (windingDown_) {
        if (!windDownStep()) {
            over_ = true;
            peers_.reset();
            QCoreApplication::exit(0);
        }
        return;
    }
    activating_ = nullptr;
    mainWindowMoved_ = false;
    askedToActivate_ = false;
    awaitingActivation_ = false;
    const bool outOfSteps = options_.steps > 0 && report::stepCount() >= options_.steps;
    const bool outOfTime =
        options_.seconds > 0 && static_cast<double>(clock_.elapsed()) >= options_.seconds * 1000;
    checkShown();
    if (outOfSteps || outOfTime) {
        windingDown_ = true;
        plan_.clear();
        return;
    }
    if (options_.faultStep > 0 && !planted_ && report::stepCount() + 1 >= options_.faultStep) {
        planted_ = true;
        plantFault();
    }
    if (storeFault_)
        tamperWithOptions();
    if (options_.fenceDialogs)
        fenceDialogs();

    if (QWidget* popup = QApplication::activePopupWidget()) {
        usePopup(popup);
        return;
    }
    intent_.clear();
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        answerBox(box);
        return;
    }
    if (dragging_) {
        finishDrag();
        return;
    }
    if (!plan_.empty()) {
        runPiece();
        return;
    }
    if (restartProgramIfGone())
        return;
    if (peerStepDue())
        return;
    normalStep();
}

// After a step with no message box, menu (the menu bar's included), popup or drag up, in the main
// event loop, while the program is the active one (in another program's window the keyboard's edit
// is not left, and Qt no longer tells which control held it): the active editor shows what its
// bytes give, unless an edit is pending. A mismatch ends the run with its report. (The menu bar
// that has the keyboard after Escape closed its menu is a menu the user is in: a second Escape
// gives the keyboard back to the control that had it, whose edit is still pending.)
void Monkey::checkShown() {
    if (!options_.showCheck || checkedAt_ == report::stepCount() || loopLevel() > 1 || dragging_ ||
        QApplication::activePopupWidget() != nullptr ||
        QApplication::activeModalWidget() != nullptr || QApplication::activeWindow() == nullptr ||
        qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr ||
        !program_->main.isVisible())
        return;
    checkedAt_ = report::stepCount();
    Form* editor = program_->main.host().activeForm();
    if (editor == nullptr || editor->Busy() || !ShowCheck::knows(*editor))
        return;
    ++counts_[QStringLiteral("shown checks")];
    const QString differ = ShowCheck::differences(*editor);
    if (differ.isEmpty())
        return;
    report::fault(
        QStringLiteral("%1 does not show what its bytes give: %2\n    (the keyboard is in "
                       "%3)")
            .arg(editor->objectName(), differ, describe(QApplication::focusWidget()))
            .toStdString());
}

// The run is over: what is open is answered and closed the quickest way, until no event loop of
// a box, a menu or a drag is left; false once the program waits in its main loop alone. A user
// who cannot get there in 500 answers is held by the program (a message box that comes back
// whatever he answers): a fault.
bool Monkey::windDownStep() {
    if (++windDownTicks_ > 500) {
        const QWidget* up = QApplication::activeModalWidget();
        const auto* box = qobject_cast<const QMessageBox*>(up);
        const QString what =
            QStringLiteral("the program does not let the user go: after 500 answers %1 is still "
                           "up, over %2; the main window's focus is in %3")
                .arg(box != nullptr  ? QStringLiteral("the message box ") + quoted(box->text())
                     : up != nullptr ? describe(up)
                                     : describe(QApplication::activePopupWidget()),
                     describe(up != nullptr ? up->parentWidget() : nullptr),
                     describe(program_->main.focusWidget()));
        report::print(what.toStdString().c_str());
        // What holds the box up: the handlers and event loops under the one answered last.
        report::printStack();
        woundDown_ = false;
        return false;
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        log(QStringLiteral("to end the run: Escape in %1").arg(describe(popup)));
        key(Qt::Key_Escape);
        return true;
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QAbstractButton* button =
            box->escapeButton() != nullptr ? box->escapeButton() : box->buttons().value(0);
        // The same box again is one step, so that the steps before the end stay in the report.
        const QString step = QStringLiteral("to end the run: message box %1: click %2")
                                 .arg(quoted(box->text()), quoted(plainText(button->text())));
        if (step != lastWindDown_)
            log(step);
        lastWindDown_ = step;
        click(button, button->rect().center(), Qt::LeftButton);
        return true;
    }
    if (dragging_) {
        finishDrag();
        return true;
    }
    // Another event loop of the program's (a box closing waits for its window to come back).
    return loopLevel() > 1;
}

bool Monkey::restartProgramIfGone() {
    if (program_->main.isVisible() || loopLevel() > 1)
        return false;
    log(QStringLiteral("the program has ended (its main window closed): start it again"));
    program_.reset();
    program_ = std::make_unique<Program>();
    program_->main.startUp();
    mainWindowMoved_ = true;
    ++counts_[QStringLiteral("program starts")];
    return true;
}

void Monkey::plantFault() {
    log(QStringLiteral("a planted fault: %1").arg(options_.faultKind));
    if (options_.faultKind == QLatin1String("abort"))
        std::abort();
    if (options_.faultKind == QLatin1String("heap")) {
        auto* freed = new int[4]{1, 2, 3, 4};
        delete[] freed;
        volatile int read = freed[1];
        (void)read;
    }
    if (options_.faultKind == QLatin1String("widget")) {
        QEvent handled(QEvent::User);
        QCoreApplication::sendEvent(new DoomedWidget, &handled);
    }
    if (options_.faultKind == QLatin1String("hang"))
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    if (options_.faultKind == QLatin1String("options-store"))
        storeFault_ = true;
}

// The planted "options-store" fault: the options editor's check boxes and lists store nothing
// when the user clicks them (their Click handlers do nothing), as a build whose stores were
// taken out of those handlers would. Each time the editor opens, before the user can click.
void Monkey::tamperWithOptions() {
    Form* options = program_->main.host().form(forms::frm_option);
    if (options == nullptr || options == tampered_)
        return;
    tampered_ = options;
    for (CheckBox* box : options->findChildren<CheckBox*>())
        box->Click = [] {};
    for (ComboBox* list : options->findChildren<ComboBox*>())
        list->Click = [] {};
    note(
        QStringLiteral("the planted fault: the check boxes and lists of frm_option store nothing"));
}

// Without a kernel fence on the files, the file dialogs are kept in the sandbox: a folder
// chosen outside it is changed back before the next step.
void Monkey::fenceDialogs() {
    const QString home = QDir(options_.sandbox).absolutePath();
    for (FileDialog* d : program_->main.findChildren<FileDialog*>()) {
        const QString path = d->Dir1->Path();
        if (path == home || path.startsWith(home + QLatin1Char('/')))
            continue;
        d->Dir1->setPath(home);
        note(QStringLiteral("the monkey keeps the file dialog in its sandbox"));
    }
}

// ---- Message boxes, menus and the pieces of a gesture

void Monkey::answerBox(QMessageBox* box) {
    ++counts_[QStringLiteral("message boxes answered")];
    // The box aimed at a moment ago speaks: aim at it more.
    if (aimed_ && report::stepCount() - aimedAt_ <= 8)
        spoke_.insert(place(aimed_));
    const QString what = QStringLiteral("message box %1: ").arg(quoted(box->text()));
    const int way = below(100);
    const QList<QAbstractButton*> buttons = box->buttons();
    if (way < 60 && !buttons.isEmpty()) {
        QAbstractButton* button = pick(buttons);
        log(what + QStringLiteral("click ") + quoted(plainText(button->text())));
        click(button, somewhereIn(button), Qt::LeftButton);
    } else if (way < 80) {
        log(what + QStringLiteral("Enter"));
        key(Qt::Key_Return);
    } else if (way < 94) {
        log(what + QStringLiteral("Escape"));
        key(Qt::Key_Escape);
    } else {
        log(what + QStringLiteral("Space"));
        key(Qt::Key_Space);
    }
}

void Monkey::usePopup(QWidget* popup) {
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        useMenu(menu);
        intent_.clear();
        return;
    }
    intent_.clear();
    // A drop-down list.
    if (auto* view = popup->findChild<QAbstractItemView*>(); view != nullptr && view->model()) {
        const int rows = view->model()->rowCount(view->rootIndex());
        const int way = below(100);
        if (way < 60 && rows > 0) {
            const QModelIndex item = view->model()->index(below(rows), 0, view->rootIndex());
            const QRect place = view->visualRect(item);
            if (view->viewport()->rect().contains(place.center())) {
                log(QStringLiteral("drop-down list: click %1").arg(quoted(item.data().toString())));
                click(view->viewport(), place.center(), Qt::LeftButton);
                return;
            }
            log(QStringLiteral("drop-down list: the wheel"));
            wheel(view->viewport(), somewhereIn(view->viewport()), chance(0.5) ? 120 : -120);
            return;
        }
        if (way < 85) {
            const int n = 1 + below(5);
            const bool down = chance(0.7);
            log(QStringLiteral("drop-down list: %1 x%2, Enter").arg(down ? "Down" : "Up").arg(n));
            QPointer<QWidget> still(popup);
            for (int i = 0; i < n && still; ++i)
                key(down ? Qt::Key_Down : Qt::Key_Up);
            if (still)
                key(Qt::Key_Return);
            return;
        }
        if (way < 95) {
            log(QStringLiteral("drop-down list: Escape"));
            key(Qt::Key_Escape);
            return;
        }
    }
    log(QStringLiteral("%1 is open: a click outside it").arg(describe(popup)));
    click(&program_->main, somewhereIn(&program_->main), Qt::LeftButton);
}

void Monkey::useMenu(QMenu* menu) {
    ++counts_[QStringLiteral("menus used")];
    const QString where = menu->title().isEmpty()
                              ? QStringLiteral("the right-click menu")
                              : QStringLiteral("menu %1").arg(quoted(plainText(menu->title())));
    std::vector<QAction*> entries;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            entries.push_back(a);
    QAction* chosen = nullptr;
    if (!intent_.isEmpty() && chance(0.9))
        chosen = editEntry(menu, intent_);
    if (chosen == nullptr) {
        const int way = below(100);
        if (way < 8 || entries.empty()) {
            log(where + QStringLiteral(": Escape"));
            key(Qt::Key_Escape);
            return;
        }
        if (way < 12) {
            log(where + QStringLiteral(": a click outside it"));
            click(&program_->main, somewhereIn(&program_->main), Qt::LeftButton);
            return;
        }
        // A user soon sees which entries are greyed.
        std::vector<QAction*> enabled;
        for (QAction* a : entries)
            if (a->isEnabled())
                enabled.push_back(a);
        const std::vector<QAction*>& from = !enabled.empty() && chance(0.85) ? enabled : entries;
        chosen = pick(from);
    }
    const QString entry = quoted(plainText(chosen->text())) +
                          (chosen->isEnabled() ? QString() : QStringLiteral(" (greyed)"));
    if (menu->title().isEmpty())
        ++counts_[QStringLiteral("right-click menu entries")];
    if (chance(0.7)) {
        log(where + QStringLiteral(": click the entry ") + entry);
        click(menu, menu->actionGeometry(chosen).center(), Qt::LeftButton);
        return;
    }
    // The keyboard: Down until the entry is the active one, then Enter.
    log(where + QStringLiteral(": Down to the entry ") + entry + QStringLiteral(", Enter"));
    QPointer<QMenu> still(menu);
    for (std::size_t i = 0; i <= entries.size() && still && menu->activeAction() != chosen; ++i)
        key(Qt::Key_Down);
    if (still)
        key(Qt::Key_Return);
}

void Monkey::runPiece() {
    const Piece piece = plan_.front();
    plan_.pop_front();
    QWidget* w = piece.target;
    if (w == nullptr || !w->isVisible()) {
        plan_.clear();
        normalStep();
        return;
    }
    switch (piece.kind) {
    case Piece::ClickInto:
        log(QStringLiteral("click into ") + describe(w));
        click(w, somewhereIn(w), Qt::LeftButton);
        break;
    case Piece::SelectAll:
        if (chance(0.7)) {
            log(QStringLiteral("Ctrl+A (select all)"));
            key(Qt::Key_A, Qt::ControlModifier);
        } else {
            log(QStringLiteral("End, Shift+Home (select all)"));
            key(Qt::Key_End);
            key(Qt::Key_Home, Qt::ShiftModifier);
        }
        break;
    case Piece::Clipboard:
        log(QStringLiteral("copy %1 in another program (the clipboard holds it)")
                .arg(quoted(piece.text)));
        QGuiApplication::clipboard()->setText(piece.text);
        break;
    case Piece::Selection:
        log(QStringLiteral("select %1 in another program (the primary selection holds it)")
                .arg(quoted(piece.text)));
        QGuiApplication::clipboard()->setText(piece.text, QClipboard::Selection);
        break;
    case Piece::RightClick: {
        log(QStringLiteral("right-click ") + describe(w));
        intent_ = piece.text;
        const long step = report::stepCount();
        click(w, somewhereIn(w), Qt::RightButton);
        // (A menu that opened was used by the steps taken in its event loop.)
        if (step == report::stepCount() && QApplication::activePopupWidget() == nullptr)
            note(QStringLiteral("no menu is open"));
        break;
    }
    case Piece::MiddleClick:
        log(QStringLiteral("middle-click ") + describe(w));
        click(w, somewhereIn(w), Qt::MiddleButton);
        break;
    case Piece::Drop:
        log(QStringLiteral("drop the text %1 onto %2").arg(quoted(piece.text), describe(w)));
        drop(w, somewhereIn(w), piece.text);
        break;
    case Piece::Type:
        log(QStringLiteral("type %1").arg(quoted(piece.text)));
        type(piece.text);
        break;
    case Piece::Key:
        log(keyName(piece.key, piece.mods));
        key(piece.key, piece.mods);
        break;
    case Piece::PeerClipboard:
    case Piece::PeerSelection:
        ownSelection(piece.kind == Piece::PeerSelection, piece.text);
        break;
    }
}

} // namespace zepha::monkey
