#include "monkey/monkey.h"

#include "app/mdi_main.h"
#include "app/named_openers.h"
#include "link/file_dialog.h"
#include "monkey/fault_report.h"
#include "monkey/widget_names.h"
#include "platform/form.h"
#include "platform/message_box_prompt.h"
#include "platform/text_box.h"
#include "shell/program_state.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace zepha::monkey {

// The program as main() builds it: its state, its real message boxes and its main window.
struct Program {
    ProgramState state;
    MessageBoxPrompt prompt;
    MDImain main{state, prompt};
};

namespace {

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

// Whether a click at this point of the widget reaches it, not a window over it.
bool reaches(const QWidget* w, QPoint at) {
    const QWidget* top = w->window();
    const QWidget* hit = top->childAt(w->mapTo(top, at));
    return hit == w || (hit != nullptr && w->isAncestorOf(hit));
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

// The keys a user presses, shortcuts of the program and of Qt's own controls among them.
struct KeyPress {
    int key;
    Qt::KeyboardModifiers mods;
};
const KeyPress Keys[] = {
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

Monkey::Monkey(const Options& options, Radio& radio)
    : options_(options), radio_(radio), random_(options.seed) {}

Monkey::~Monkey() = default;

void Monkey::start() {
    clock_.start();
    report::step("start the program");
    program_ = std::make_unique<Program>();
    program_->main.startUp();
    ++counts_[QStringLiteral("program starts")];
    scheduleNext();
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

void Monkey::log(const QString& text) {
    report::step(text.toStdString());
    if (options_.verbose)
        std::fprintf(stderr, "monkey: #%ld %s\n", report::stepCount(), text.toLocal8Bit().data());
}

void Monkey::note(const QString& text) {
    report::note(text.toStdString());
    if (options_.verbose)
        std::fprintf(stderr, "monkey:     -> %s\n", text.toLocal8Bit().data());
}

void Monkey::scheduleNext() {
    if (!over_)
        QTimer::singleShot(options_.tickMs, this, &Monkey::tick);
}

// A new timer each tick: a timer does not fire again while its own handler runs, and the
// handler may be inside a message box's event loop, where the next step must come.
void Monkey::tick() {
    scheduleNext();
    report::alive();
    // QTest runs the events of the input it sends: a tick that fires there is no step of the
    // user's, who acts again only once the program waits for him in an event loop.
    if (busyLevel_ >= 0 && loopLevel() <= busyLevel_)
        return;
    const int outer = std::exchange(busyLevel_, loopLevel());
    act();
    busyLevel_ = outer;
}

void Monkey::act() {
    if (over_)
        return;
    if (windingDown_) {
        if (!windDownStep()) {
            over_ = true;
            QCoreApplication::exit(0);
        }
        return;
    }
    const bool outOfSteps = options_.steps > 0 && report::stepCount() >= options_.steps;
    const bool outOfTime =
        options_.seconds > 0 && static_cast<double>(clock_.elapsed()) >= options_.seconds * 1000;
    if (outOfSteps || outOfTime) {
        windingDown_ = true;
        plan_.clear();
        return;
    }
    if (options_.faultStep > 0 && report::stepCount() + 1 == options_.faultStep)
        plantFault();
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
    restartProgramIfGone();
    normalStep();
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
        letGoOfClicks();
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

void Monkey::restartProgramIfGone() {
    if (program_->main.isVisible() || loopLevel() > 1)
        return;
    log(QStringLiteral("the program has ended (its main window closed): start it again"));
    program_.reset();
    program_ = std::make_unique<Program>();
    program_->main.startUp();
    ++counts_[QStringLiteral("program starts")];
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

// ---- The steps

void Monkey::answerBox(QMessageBox* box) {
    letGoOfClicks();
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
    case Piece::RightClick:
        log(QStringLiteral("right-click ") + describe(w));
        intent_ = piece.text;
        click(w, somewhereIn(w), Qt::RightButton);
        if (QApplication::activePopupWidget() == nullptr)
            note(QStringLiteral("no menu is open"));
        break;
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
        log(keyName(piece.key, {}));
        key(piece.key);
        break;
    }
}

void Monkey::normalStep() {
    QWidget* top = activeTop();
    if (top == nullptr) {
        log(QStringLiteral("wait (no window is active)"));
        return;
    }
    // The share of each kind of step, in per cent.
    static constexpr struct {
        int percent;
        void (Monkey::*step)(QWidget* top);
    } Shares[] = {
        {30, &Monkey::controlStep}, {26, &Monkey::speakingBoxStep}, {8, &Monkey::gridStep},
        {9, &Monkey::keyStep},      {7, &Monkey::menuBarStep},      {3, &Monkey::openerStep},
        {5, &Monkey::windowStep},   {3, &Monkey::dragStep},         {3, &Monkey::dropStep},
        {4, &Monkey::anywhereStep}, {1, &Monkey::radioStep},        {1, &Monkey::waitStep},
    };
    int way = below(100);
    for (const auto& share : Shares) {
        if (way < share.percent) {
            (this->*share.step)(top);
            return;
        }
        way -= share.percent;
    }
}

void Monkey::waitStep(QWidget*) {
    log(QStringLiteral("wait"));
}

void Monkey::controlStep(QWidget* top) {
    const std::vector<QWidget*> controls = controlsOf(top);
    if (controls.empty()) {
        anywhereStep(top);
        return;
    }
    QWidget* w = pick(controls);
    const QPoint at = somewhereIn(w);
    const int way = below(100);
    if (way < 45) {
        log(QStringLiteral("click ") + describe(w));
        click(w, at, Qt::LeftButton);
    } else if (way < 55) {
        log(QStringLiteral("double-click ") + describe(w));
        click(w, at, Qt::LeftButton, true);
    } else if (way < 63) {
        log(QStringLiteral("right-click ") + describe(w));
        click(w, at, Qt::RightButton);
    } else if (way < 66) {
        log(QStringLiteral("middle-click ") + describe(w));
        click(w, at, Qt::MiddleButton);
    } else if (way < 76) {
        const int delta = (chance(0.5) ? 120 : -120) * (1 + below(3));
        log(QStringLiteral("the wheel %1 over %2").arg(delta > 0 ? "up" : "down", describe(w)));
        wheel(w, at, delta);
    } else {
        // Then text or a key, on the next tick. (The plan holds the widget before the click,
        // which may take it away.)
        if (way < 88) {
            plan_.push_back({Piece::Type, w, randomText()});
        } else {
            const KeyPress& k = pick(Keys);
            if (k.mods == Qt::NoModifier)
                plan_.push_back({Piece::Key, w, {}, k.key});
        }
        log(QStringLiteral("click ") + describe(w));
        click(w, at, Qt::LeftButton);
    }
}

// A box whose check may speak as its text changes: its text selected, then a change that no
// key goes through (a right-click menu entry, a drop, a middle-click paste) or typing.
void Monkey::speakingBoxStep(QWidget* top) {
    const std::vector<QLineEdit*> boxes = editableBoxesOf(top);
    if (boxes.empty()) {
        gridStep(top);
        return;
    }
    QLineEdit* box = pick(boxes);
    const QString value = refusedText(box);
    aimed_ = box;
    aimedAt_ = report::stepCount();
    const int way = below(100);
    if (way < 10) {
        log(QStringLiteral("drop the text %1 onto %2").arg(quoted(value), describe(box)));
        drop(box, somewhereIn(box), value);
        ++counts_[QStringLiteral("drops")];
        return;
    }
    if (way < 16) {
        plan_.push_back({Piece::Selection, box, value});
        plan_.push_back({Piece::MiddleClick, box, {}});
        log(QStringLiteral("aim at ") + describe(box));
        return;
    }
    ++counts_[QStringLiteral("aimed box edits")];
    log(QStringLiteral("aim at ") + describe(box));
    QString entry;
    if (way < 40) {
        entry = QStringLiteral("edit-cut");
    } else if (way < 70) {
        entry = QStringLiteral("edit-paste");
        plan_.push_back({Piece::Clipboard, box, value});
    } else if (way < 78) {
        entry = QStringLiteral("edit-delete");
    } else if (way < 84) {
        entry = QStringLiteral("edit-undo");
    } else if (way < 88) {
        entry = QStringLiteral("edit-redo");
    }
    plan_.push_back({Piece::ClickInto, box, {}});
    plan_.push_back({Piece::SelectAll, box, {}});
    if (entry.isEmpty()) {
        plan_.push_back({Piece::Type, box, value});
        plan_.push_back({Piece::Key, box, {}, chance(0.5) ? Qt::Key_Tab : Qt::Key_Return});
        return;
    }
    if (entry == QLatin1String("edit-undo") || entry == QLatin1String("edit-redo"))
        plan_.push_back({Piece::Type, box, value});
    plan_.push_back({Piece::RightClick, box, entry});
}

void Monkey::gridStep(QWidget* top) {
    std::vector<QAbstractItemView*> grids;
    for (QAbstractItemView* v : top->findChildren<QAbstractItemView*>())
        if (v->isVisible() && v->isEnabled() && v->window() == top &&
            qobject_cast<QHeaderView*>(v) == nullptr)
            grids.push_back(v);
    if (grids.empty()) {
        controlStep(top);
        return;
    }
    QAbstractItemView* grid = pick(grids);
    QWidget* cells = grid->viewport();
    const QPoint at = somewhereIn(cells);
    const QModelIndex cell = grid->indexAt(at);
    const QString where = QStringLiteral("the cell at row %1, column %2 of %3")
                              .arg(cell.row())
                              .arg(cell.column())
                              .arg(describe(grid));
    const bool twice = chance(0.3);
    if (chance(0.4)) {
        plan_.push_back({Piece::Type, cells, randomText()});
        const int keys[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Down};
        if (chance(0.6))
            plan_.push_back({Piece::Key, cells, {}, keys[below(4)]});
    }
    log((twice ? QStringLiteral("double-click ") : QStringLiteral("click ")) + where);
    click(cells, at, Qt::LeftButton, twice);
}

void Monkey::keyStep(QWidget*) {
    const KeyPress& k = pick(Keys);
    if (chance(0.3)) {
        const QString text = randomText();
        log(QStringLiteral("type %1").arg(quoted(text)));
        type(text);
        return;
    }
    log(QStringLiteral("press ") + keyName(k.key, k.mods));
    key(k.key, k.mods);
}

void Monkey::menuBarStep(QWidget*) {
    QMenuBar* bar = program_->main.menuBar();
    // The menus three times as often as the entries that stand in the bar alone (Exit).
    std::vector<QAction*> titles;
    for (QAction* a : bar->actions())
        if (a->isVisible())
            for (int i = 0; i < (a->menu() != nullptr ? 3 : 1); ++i)
                titles.push_back(a);
    if (titles.empty())
        return;
    QAction* title = pick(titles);
    log(QStringLiteral("click %1 in the menu bar").arg(quoted(plainText(title->text()))));
    ++counts_[QStringLiteral("menu bar clicks")];
    click(bar, bar->actionGeometry(title).center(), Qt::LeftButton);
}

void Monkey::openerStep(QWidget*) {
    const auto openers = namedOpeners();
    const NamedOpener& o = pick(openers);
    log(QStringLiteral("open the window %1 (as zepha --open %1 does)").arg(o.name));
    ++counts_[QStringLiteral("windows opened by name")];
    (program_->main.*(o.open))();
}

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
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            windows.push_back(w);
    if (windows.empty())
        return;
    QWidget* w = pick(windows);
    log(QStringLiteral("click into the window %1").arg(describe(w)));
    click(w, somewhereIn(w), Qt::LeftButton);
}

void Monkey::dragStep(QWidget* top) {
    const std::vector<QWidget*> controls = controlsOf(top);
    if (controls.empty())
        return;
    QWidget* from = pick(controls);
    QWidget* to = chance(0.5) ? from : pick(controls);
    const QPoint start = from->mapTo(top, somewhereIn(from));
    const QPoint end = to->mapTo(top, somewhereIn(to));
    log(QStringLiteral("drag from %1 to %2").arg(describe(from), describe(to)));
    ++counts_[QStringLiteral("drags")];
    dragFrom_ = top;
    dragging_ = true;
    press(top, start, Qt::LeftButton);
    for (int i = 1; i <= 4 && dragging_ && dragFrom_; ++i)
        moveTo(top, start + (end - start) * i / 4);
    if (dragging_ && dragFrom_)
        release(top, end, Qt::LeftButton);
    dragging_ = false;
}

// A drag that started a drag and drop waits in its own event loop for the button to come up.
void Monkey::finishDrag() {
    dragging_ = false;
    if (chance(0.2)) {
        log(QStringLiteral("Escape while dragging"));
        key(Qt::Key_Escape);
        release(dragFrom_ != nullptr ? dragFrom_.data() : &program_->main, {}, Qt::LeftButton);
        return;
    }
    QWidget* top = dragFrom_ != nullptr ? dragFrom_.data() : &program_->main;
    const QPoint at = somewhereIn(top);
    log(QStringLiteral("the drag ends on %1").arg(describe(top->childAt(at))));
    release(top, at, Qt::LeftButton);
}

void Monkey::dropStep(QWidget* top) {
    const std::vector<QWidget*> controls = controlsOf(top);
    if (controls.empty())
        return;
    QWidget* w = pick(controls);
    const QString text = randomText();
    log(QStringLiteral("drop the text %1 onto %2").arg(quoted(text), describe(w)));
    ++counts_[QStringLiteral("drops")];
    drop(w, somewhereIn(w), text);
}

void Monkey::anywhereStep(QWidget*) {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            windows.push_back(w);
    if (windows.empty())
        return;
    QWidget* top = chance(0.7) && activeTop() != nullptr ? activeTop() : pick(windows);
    const QPoint at = somewhereIn(top);
    QWidget* hit = top->childAt(at);
    const int way = below(10);
    const Qt::MouseButton button = way < 7 ? Qt::LeftButton : Qt::RightButton;
    log(QStringLiteral("%1 at (%2,%3) of the window %4, on %5")
            .arg(way < 6   ? "click"
                 : way < 7 ? "double-click"
                           : "right-click")
            .arg(at.x())
            .arg(at.y())
            .arg(describe(top), describe(hit)));
    click(top, at, button, way == 6);
}

void Monkey::radioStep(QWidget*) {
    if (radio_.plugged() && chance(0.4)) {
        log(QStringLiteral("pull the radio's cable"));
        radio_.pull();
        return;
    }
    const bool ident50 = chance(0.3);
    log(ident50 ? QStringLiteral("plug in a radio that answers the 50-byte identification")
                : QStringLiteral("plug the radio in"));
    if (!radio_.plug(ident50))
        note(QStringLiteral("the emulated radio did not start"));
}

// ---- Input as the window system delivers it: to the window under the point, through Qt's
// handling of popups, modal boxes and focus.

namespace {

// A point of the window's inside (QTest takes the point (0,0) for the window's centre).
QPoint inside(QWindow* window, QPoint p) {
    return {std::clamp(p.x(), 1, std::max(1, window->width() - 2)),
            std::clamp(p.y(), 1, std::max(1, window->height() - 2))};
}

} // namespace

void Monkey::click(QWidget* w, QPoint at, Qt::MouseButton button, bool twice) {
    QWidget* top = w->window();
    QWindow* window = top->windowHandle();
    if (window == nullptr || !top->isVisible()) {
        note(QStringLiteral("it is not on the screen"));
        return;
    }
    const QPoint p = inside(window, w->mapTo(top, at));
    if (QWidget* hit = top->childAt(p); hit != nullptr && hit != w && !w->isAncestorOf(hit))
        note(QStringLiteral("it lands on ") + describe(hit));
    // Under a window manager a click into another window makes it the active one, unless a
    // message box holds the program.
    QWidget* modal = QApplication::activeModalWidget();
    if (top != QApplication::activeWindow() && top->windowType() != Qt::Popup &&
        (modal == nullptr || modal == top)) {
        top->activateWindow();
    }
    if (twice) {
        QTest::mouseDClick(window, button, {}, p);
        return;
    }
    // Press and release apart, so that a message box the press brings up is answered with the
    // button let go first (letGoOfClicks), and the release is not given twice.
    held_.push_back(HeldButton{window, button, p});
    QTest::mousePress(window, button, {}, p);
    const HeldButton mine = held_.back();
    held_.pop_back();
    if (mine.down)
        letGo(mine);
}

void Monkey::letGoOfClicks() {
    for (auto it = held_.rbegin(); it != held_.rend(); ++it)
        if (it->down) {
            it->down = false;
            letGo(*it);
        }
}

void Monkey::letGo(const HeldButton& held) {
    // The window may have gone with what the press did; the button is let go all the same.
    QWindow* window = held.window;
    if (window == nullptr && program_)
        window = program_->main.windowHandle();
    if (window != nullptr)
        QTest::mouseRelease(window, held.button, {}, inside(window, held.at));
}

void Monkey::press(QWidget* top, QPoint at, Qt::MouseButton button) {
    if (QWindow* window = top->windowHandle())
        QTest::mousePress(window, button, {}, inside(window, at));
}

void Monkey::moveTo(QWidget* top, QPoint at) {
    if (QWindow* window = top->windowHandle())
        QTest::mouseMove(window, inside(window, at));
}

void Monkey::release(QWidget* top, QPoint at, Qt::MouseButton button) {
    if (QWindow* window = top->windowHandle())
        QTest::mouseRelease(window, button, {}, inside(window, at));
}

void Monkey::wheel(QWidget* w, QPoint at, int delta) {
    QWidget* top = w->window();
    QWindow* window = top->windowHandle();
    if (window == nullptr)
        return;
    const QPoint p = inside(window, w->mapTo(top, at));
    QWheelEvent event(p, window->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(window, &event);
}

bool Monkey::drop(QWidget* w, QPoint at, const QString& text) {
    QWidget* top = w->window();
    QWindow* window = top->windowHandle();
    if (window == nullptr)
        return false;
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != top) {
        note(QStringLiteral("a message box holds the program: no drop"));
        return false;
    }
    const QPoint p = inside(window, w->mapTo(top, at));
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // Each event may bring a message box up, and the window may be gone when it is answered.
    QPointer<QWindow> still(window);
    QDragEnterEvent enter(p, actions, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    if (enter.isAccepted() && still) {
        QDragMoveEvent move(p, actions, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &move);
        if (move.isAccepted() && still) {
            QDropEvent dropped(p, actions, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(window, &dropped);
            return true;
        }
    }
    if (!still)
        return false;
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window, &leave);
    note(QStringLiteral("it takes no drop"));
    return false;
}

void Monkey::key(int key, Qt::KeyboardModifiers mods) {
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr) {
        note(QStringLiteral("no window has the keyboard: the key goes nowhere"));
        return;
    }
    QTest::keyClick(window, Qt::Key(key), mods);
}

void Monkey::type(const QString& text) {
    for (const QChar c : text) {
        QWindow* window = QGuiApplication::focusWindow();
        if (window == nullptr) {
            note(QStringLiteral("no window has the keyboard"));
            return;
        }
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(window, static_cast<char>(c.unicode()));
            continue;
        }
        // What the input method commits (Chinese text).
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || !focus->testAttribute(Qt::WA_InputMethodEnabled))
            continue;
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QCoreApplication::sendEvent(focus, &commit);
    }
}

// ---- What a step picks from

QWidget* Monkey::activeTop() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible())
        return active;
    return program_->main.isVisible() ? &program_->main : nullptr;
}

// The visible, enabled widgets of a window, the controls a user works with counted four times.
std::vector<QWidget*> Monkey::controlsOf(QWidget* top) const {
    std::vector<QWidget*> controls;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (w->window() != top || !w->isVisible() || !w->isEnabled() || w->width() < 3 ||
            w->height() < 3 || !reaches(w, w->rect().center()))
            continue;
        const int weight = interactive(w) ? 4 : 1;
        for (int i = 0; i < weight; ++i)
            controls.push_back(w);
    }
    return controls;
}

// The boxes the user can type into: the window's text boxes, the text parts of its lists and
// the cell editors of its grids while they are open. A box with a check on each change of its
// text counts five times, one with a check when it is left twice, and one whose change brought
// a message box up earlier in the run ten times more.
std::vector<QLineEdit*> Monkey::editableBoxesOf(QWidget* top) const {
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : top->findChildren<QLineEdit*>()) {
        if (box->window() != top || !box->isVisible() || !box->isEnabled() || box->isReadOnly() ||
            !reaches(box, box->rect().center()))
            continue;
        int weight = 1;
        if (const auto* text = qobject_cast<const TextBox*>(box))
            weight = text->Change ? 5 : text->LostFocus ? 2 : 1;
        if (spoke_.count(place(box)) > 0)
            weight += 10;
        for (int i = 0; i < weight; ++i)
            boxes.push_back(box);
    }
    return boxes;
}

// A point of the widget, its centre half the time; where another window covers the point
// picked, the centre.
QPoint Monkey::somewhereIn(const QWidget* w) {
    const int width = std::max(1, w->width());
    const int height = std::max(1, w->height());
    const QPoint centre(width / 2, height / 2);
    if (chance(0.5))
        return centre;
    const QPoint at(1 + below(std::max(1, width - 2)), 1 + below(std::max(1, height - 2)));
    return w->isWindow() || reaches(w, at) ? at : centre;
}

// A text that a box's check refuses more often than not: out of range, too long, empty after a
// cut, not a number, or its own text made longer.
QString Monkey::refusedText(const QLineEdit* box) {
    const QString own = box->text();
    const QString texts[] = {QStringLiteral("999"),
                             QStringLiteral("0"),
                             QStringLiteral("1234567890123"),
                             QStringLiteral("1234567890123456789012345678"),
                             QStringLiteral("-1"),
                             QStringLiteral("abc"),
                             QStringLiteral("12.345.6"),
                             QStringLiteral("99999"),
                             QStringLiteral("999.99999"),
                             QStringLiteral("1"),
                             QStringLiteral("FFFF"),
                             QStringLiteral("中文"),
                             QStringLiteral(" "),
                             own + QStringLiteral("9"),
                             own + own,
                             QString(40, QLatin1Char('8'))};
    return pick(texts);
}

QString Monkey::randomText() {
    static const QString pools[] = {QStringLiteral("0123456789"),
                                    QStringLiteral("0123456789."),
                                    QStringLiteral("0123456789ABCDEF*#"),
                                    QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
                                    QStringLiteral("ABCXYZ -_.,;:!?+=()[]{}<>@$%^&*~`'\"\\|"),
                                    QStringLiteral("信道中文频率")};
    const QString& pool = pick(pools);
    const int length = chance(0.1) ? 20 + below(20) : 1 + below(8);
    QString text;
    for (int i = 0; i < length; ++i)
        text += pick(pool);
    return text;
}

} // namespace zepha::monkey
