/*
 * Drives the application's editor forms from tests the way a user would. It builds the MDI main
 * window with an emulated radio line on a virtual clock, opens an editor for a case, and reads,
 * writes, opens and saves through keystrokes and button clicks. A transfer or file step counts as
 * done only when the expected prompt text appears among prompts shown after the step began. A save
 * with no prompt counts as done when the file exists. Other helpers seed memory images and data
 * files, and click, type into or pick items in the focused control; startEditor is the usual way
 * in, leaving the form active for these helpers.
 */
#include "edit_program.h"

#include "app/named_openers.h"
#include "emulator/emulated_line.h"
#include "emulator/sample_memory.h"
#include "link/comm_window.h"
#include "link/file_dialog.h"
#include "link/form_comm_read.h"
#include "link/form_names.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/grid.h"
#include "platform/timer_control.h"
#include "support/file_text.h"
#include "support/grid_clicks.h"
#include "support/list_clicks.h"
#include "support/qt_test.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace zepha::test::edits {

// Returns the variable parsed by atoi, or the fallback when it is unset or empty; a non-numeric
// value gives 0, not the fallback.
int envInt(const char* name, int otherwise) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : otherwise;
}

std::vector<Param> params() {
    std::vector<Param> all;
    for (const auto& e : editorCases())
        all.push_back({e});
    return all;
}

// The line factory captures radio and clock by reference, so both must outlive the Program; ok
// records whether the main window came to the front after start-up.
Program::Program(emulator::EmulatedRadio& radio, emulator::VirtualClock& clock) : clock_(clock) {
    main = std::make_unique<MDImain>(state, prompts);
    main->setLinkServices(
        {[&radio, &clock] { return std::make_unique<emulator::EmulatedLine>(radio, clock); },
         &clock});
    main->startUp(QSize(1024, 768));
    ok = showActive(*main);
}

Program::~Program() {
    main.reset();
    deleteClosedWindows();
}

// Every opener whose name equals the case's opener is called, then the form is looked up by name,
// so the result is null if none matched or the form did not load.
Form* Program::open(const EditorCase& e) {
    for (const NamedOpener& o : namedOpeners())
        if (QLatin1String(o.name) == QLatin1String(e.opener()))
            (main.get()->*o.open)();
    return main->host().form(e.form());
}

// Fails if the main window cannot be made active or the form does not sit in an MDI subwindow;
// otherwise it activates that subwindow and waits up to one second for the host to report the form
// as active.
bool Program::backTo(Form* w) {
    if (!showActive(*main))
        return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (sub == nullptr)
        return false;
    main->host().mdiArea().setActiveSubWindow(sub);
    return QTest::qWaitFor([&] { return main->host().activeForm() == w; }, 1000);
}

// The virtual clock runs first so queued line traffic completes; a false result fails at once,
// otherwise the form has two seconds to stop being Busy.
bool Program::runTransfer(const Form* w) {
    const bool idle = clock_.runUntilIdle();
    return idle && QTest::qWaitFor([w] { return !w->Busy(); }, 2000);
}

// Keystrokes go to the focused widget, or to the main window when nothing has focus.
QWidget* focusOrMain(Program& p) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : p.main.get();
}

// Ctrl+W or Ctrl+R brings up the write or read communication window, whose start button is clicked
// before the transfer runs and Cancel closes it; false if the window did not load or the transfer
// did not finish.
bool wholeRadio(Program& p, bool write) {
    QTest::keySequence(focusOrMain(p), QKeySequence(Qt::CTRL | (write ? Qt::Key_W : Qt::Key_R)));
    CommWindow* window = nullptr;
    CommandButton* start = nullptr;
    if (write) {
        auto* w = p.main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
        window = w;
        start = w != nullptr ? w->Command_Write : nullptr;
    } else {
        auto* r = p.main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
        window = r;
        start = r != nullptr ? r->Command_read : nullptr;
    }
    if (window == nullptr)
        return false;
    QTest::mouseClick(start, Qt::LeftButton);
    if (!p.runTransfer(window))
        return false;
    QTest::mouseClick(window->Command_Cancel, Qt::LeftButton);
    deleteClosedWindows();
    return true;
}

// A hidden or disabled button is returned as null, just like a missing one.
CommandButton* button(Form* w, const char* name) {
    auto* b = w->findChild<CommandButton*>(QLatin1String(name));
    return b != nullptr && b->isVisible() && b->isEnabled() ? b : nullptr;
}

bool ownTransfer(Program& p, Form* w, bool write) {
    CommandButton* b = button(w, write ? "Command_Write" : "Command_read");
    if (b == nullptr)
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return p.runTransfer(w);
}

// Success needs the very last prompt to start with "Complete reading".
bool readRadio(Program& p, const EditorCase& e, Form* w) {
    const bool ran =
        e.route() == Route::WholeRadio ? wholeRadio(p, false) : ownTransfer(p, w, false);
    return ran && p.lastPrompt().startsWith(QLatin1String("Complete reading"));
}

// Only prompts shown after the count taken here are searched, so an earlier "Complete writing"
// cannot pass a later write; any of them, not only the last, may carry it.
bool writeRadio(Program& p, const EditorCase& e, Form* w) {
    const std::size_t before = p.prompts.shown().size();
    const bool ran = e.route() == Route::WholeRadio ? wholeRadio(p, true) : ownTransfer(p, w, true);
    const auto& shown = p.prompts.shown();
    return ran && std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end(),
                              [](const Prompt& said) {
                                  return said.text.startsWith(QLatin1String("Complete writing"));
                              });
}

bool confirmIn(Program& p, const QString& dialog, const QString& folder, const QString& name) {
    auto* d = p.main->host().form<FileDialog>(dialog);
    if (d == nullptr)
        return false;
    // The user answers the dialog once it is in front of him, so the window he left for it has
    // been left first.
    if (!waitActive(*d))
        return false;
    // Success means the dialog is no longer loaded once Enter is pressed and closed windows are
    // deleted.
    d->Dir1->setPath(folder);
    d->Text1->setText(name);
    QTest::mouseClick(d->Command_enter, Qt::LeftButton);
    deleteClosedWindows();
    return !p.main->host().isLoaded(dialog);
}

// Calls the Timer4 handler directly, when the timer and handler exist, instead of waiting for it
// to fire.
void pollFileRequest(Form* w) {
    if (auto* timer = w->findChild<TimerControl*>(QStringLiteral("Timer4")); timer && timer->Timer)
        timer->Timer();
}

bool fileWork(Program& p, const EditorCase& e, Form*& w, bool save, const QString& path) {
    // The path splits at its last slash: "/tmp/a/ch.dat" gives folder "/tmp/a" and name "ch.dat".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash);
    const QString name = path.mid(slash + 1);
    const std::size_t before = p.prompts.shown().size();
    // Removing the file first lets a silent save be proved by the file existing afterwards.
    if (save)
        QFile::remove(path);
    if (e.route() == Route::WholeRadio) {
        QTest::keySequence(focusOrMain(p), QKeySequence(Qt::CTRL | (save ? Qt::Key_S : Qt::Key_O)));
        if (!confirmIn(p, save ? forms::Form_save_chann : forms::Form_open_chann, folder, name))
            return false;
    } else {
        CommandButton* b = button(w, save ? "Command_save" : "Command_open");
        if (b == nullptr)
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        if (!confirmIn(p, save ? e.saveDialog() : e.openDialog(), folder, name))
            return false;
        // After the form's own dialog closes, its timer is polled so the form acts on the chosen
        // file.
        pollFileRequest(w);
    }
    // The form is looked up again and handed back through the reference, so the caller holds the
    // form as it now stands.
    w = p.main->host().form(e.form());
    if (w == nullptr || !p.backTo(w))
        return false;
    if (save && e.route() == Route::WholeRadio)
        return QFile::exists(path); // the channel file dialog saves without a word
    // Otherwise a later prompt must start with "Complete" after a save or "Succeed" after an open.
    const auto& shown = p.prompts.shown();
    return std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end(),
                       [save](const Prompt& said) {
                           return said.text.startsWith(
                               QLatin1String(save ? "Complete" : "Succeed"));
                       });
}

Memory seededMemory(const EditorCase& e, std::uint32_t seed) {
    // Mixing the seed with the case name's hash gives each case and seed its own repeatable
    // sequence; seed 2 adds 15838 to the hash, with unsigned wraparound.
    Rng rng(seed * 7919u + static_cast<std::uint32_t>(qHash(QLatin1String(e.name()))));
    Memory m = emulator::sampleMemory();
    e.randomize(m, rng);
    return m;
}

void writeDataFile(const EditorCase& e, const Memory& m, const QString& path) {
    std::vector<int> values;
    for (const FileSlot& s : e.fileSlots())
        values.push_back(s.address >= 0 ? m[static_cast<std::size_t>(s.address)] : s.filler);
    writeAll(path.toStdString(), e.fileText(values));
}

// Only the form's bound controls are searched; null when no object name matches.
QWidget* boundNamed(const Form& w, const QString& name) {
    for (QWidget* c : w.boundControls())
        if (c->objectName() == name)
            return c;
    return nullptr;
}

// With From::Nothing the opened form is returned as is; otherwise it is loaded from the file or
// read from the radio first, and a failure is reported with the last prompt and gives null.
Form* startEditor(Program& p, const EditorCase& e, From from, const QString& file) {
    Form* w = p.open(e);
    if (w == nullptr || !p.backTo(w))
        return nullptr;
    if (from == From::Nothing)
        return w;
    const bool started = from == From::File ? fileWork(p, e, w, false, file) : readRadio(p, e, w);
    if (!started) {
        ADD_FAILURE() << "the start failed: " << p.lastPrompt().toStdString();
        return nullptr;
    }
    return p.backTo(w) ? w : nullptr;
}

std::vector<int> fileValues(const std::string& path) {
    std::istringstream in(readAll(path));
    std::vector<int> v;
    // Reading stops at the first token that is not an integer, ignoring the rest of the file.
    for (int x = 0; in >> x;)
        v.push_back(x);
    return v;
}

bool usable(const QWidget* c) {
    return c != nullptr && c->isVisible() && c->isEnabled();
}

// Centre of the indicator as the style lays it out, or the widget's centre when the style gives an
// invalid rectangle.
QPoint indicatorCentre(QAbstractButton* b, bool radio) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    const QRect r = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
    return r.isValid() ? r.center() : b->rect().center();
}

bool clickInto(QWidget* c, QPoint at) {
    // A null point means the control's centre; events are processed before checking that focus
    // landed on the control or one of its children.
    QTest::mouseClick(c, Qt::LeftButton, {}, at.isNull() ? c->rect().center() : at);
    QCoreApplication::processEvents();
    return c->hasFocus() || c->isAncestorOf(QApplication::focusWidget());
}

// r and c count fixed rows and columns and are shifted into model coordinates below; the overlay
// editor is returned only when visible.
QWidget* openCellEditor(Grid* g, int r, int c) {
    clickCell(g, r, c);
    if (g->overlay() == nullptr) {
        // The button comes up after the second press, as a mouse's does: QTest's double click
        // of a widget leaves it down.
        const QModelIndex index = g->model()->index(r - g->FixedRows(), c - g->FixedCols());
        const QPoint at = g->visualRect(index).center();
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, at);
    }
    QWidget* editor = g->overlay();
    return editor != nullptr && editor->isVisible() ? editor : nullptr;
}

void toAnotherWindowAndBack(Program& p, Form* w) {
    // The wait's result is ignored; setup is then unloaded and the form made active again.
    p.main->proc_setup_Click();
    (void)QTest::qWaitFor([&] { return p.main->host().activeForm() != w; }, 500);
    p.main->host().Unload(forms::Form_setup);
    deleteClosedWindows();
    p.backTo(w);
}

void key(Qt::Key k, Qt::KeyboardModifiers m) {
    // Nothing is sent when no widget has focus.
    if (QWidget* f = QApplication::focusWidget())
        QTest::keyClick(f, k, m);
}

void typeOver(const QString& text) {
    // Home then Shift+End selects the text so typing replaces it; empty text deletes the selection
    // with Backspace.
    key(Qt::Key_Home);
    key(Qt::Key_End, Qt::ShiftModifier);
    if (text.isEmpty()) {
        key(Qt::Key_Backspace);
        return;
    }
    if (QWidget* f = QApplication::focusWidget())
        QTest::keyClicks(f, text);
}

// Fails if the popup does not open; the item is made current and Return pressed, then the popup
// has half a second to close.
bool chooseInPopup(ComboBox* l, int item) {
    if (!openByItsArrow(l))
        return false;
    QAbstractItemView* view = l->view();
    view->setCurrentIndex(l->model()->index(item, l->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    return QTest::qWaitFor([l] { return !l->view()->isVisible(); }, 500);
}

} // namespace zepha::test::edits
