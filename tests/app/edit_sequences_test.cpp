// One property over every editor: whatever a user does in it, what it shows is what it sends, and
// what he left alone goes back as it came.
//
// Each case starts an editor from data (a read of the emulated radio, or a load of a file of the
// editor's own kind) or from nothing (the window as it opens), makes a seeded random sequence of
// edits through its real controls (typed boxes, picks, clicks, grid cells, Default and Clear,
// pages and records in between, and the actions that leave the window or send its bytes: Write,
// Save, its menu entry, closing it), then writes to the radio and saves a file. After every step
// with no edit left pending, the window shows what a fresh show of its own bytes gives. A new
// main window shows what was written, another what was saved: every control of the table the
// editor binds (Form::boundControls) must show there what it showed in the edited window, on
// every page and record, once the first send went out. And every byte of the radio and of the
// file that no control the sequence edited can reach is as it came, but for the repairs the
// program makes of the radio's own state.
//
// Along the way: an in-cell editor in view stands over the cell it commits into, and a close
// whose commit shows a message leaves the window open.
//
// ZEPHA_EDIT_SEEDS=N runs seeds 1..N (a soak); ZEPHA_EDIT_SEED=K runs seed K alone,
// ZEPHA_EDIT_STEPS=N cuts its sequence after N steps, ZEPHA_EDIT_VERBOSE=1 prints every sequence.
// A failure prints the seed and the steps.
#include "edit_program.h"
#include "edit_sequences.h"
#include "shown_checks.h"

#include "app/mdi_main.h"
#include "emulator/sample_memory.h"
#include "emulator/virtual_clock.h"
#include "link/form_names.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/grid.h"
#include "platform/option_button.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "support/grid_clicks.h"
#include "support/list_clicks.h"
#include "support/prompt_recorder.h"
#include "support/qt_test.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

namespace zepha::test::edits {
namespace {

// ---- Seeds ----

std::vector<std::uint32_t> seeds() {
    if (const int one = envInt("ZEPHA_EDIT_SEED", 0); one > 0)
        return {static_cast<std::uint32_t>(one)};
    // A few fixed seeds in CI, many for a soak.
    const int count = envInt("ZEPHA_EDIT_SEEDS", 3);
    std::vector<std::uint32_t> all;
    for (int s = 1; s <= count; ++s)
        all.push_back(static_cast<std::uint32_t>(s));
    return all;
}

// ---- Edits ----

// A control (or grid cell) an edit changed, for its footprint.
struct Touch {
    QString control;
    int row = -1;
    int col = -1;
};

// An in-cell editor in view stands over the cell it commits into.
::testing::AssertionResult editorsOverTheirCells(const Form& w) {
    for (QWidget* c : w.boundControls()) {
        auto* g = qobject_cast<Grid*>(c);
        if (g == nullptr || g->overlay() == nullptr || !g->overlay()->isVisible())
            continue;
        const QWidget* editor = g->overlay();
        const QModelIndex cell =
            g->model()->index(g->overlayRow() - g->FixedRows(), g->overlayCol() - g->FixedCols());
        const QPoint centre =
            g->viewport()->mapFromGlobal(editor->mapToGlobal(editor->rect().center()));
        const QModelIndex under = g->indexAt(centre);
        if (under != cell)
            return ::testing::AssertionFailure()
                   << "the editor that commits into " << g->objectName().toStdString() << "("
                   << g->overlayRow() << "," << g->overlayCol() << ") stands over ("
                   << under.row() + g->FixedRows() << "," << under.column() + g->FixedCols() << ")";
    }
    return ::testing::AssertionSuccess();
}

class Editing {
public:
    Editing(Program& p, const EditorCase& e, Form* w, Rng& rng,
            const emulator::EmulatedRadio& radio, QString midFile)
        : p_(p), e_(e), w_(w), rng_(rng), radio_(radio), midFile_(std::move(midFile)) {}

    // The editor window; another one after the user closed it and opened it again.
    Form* window() const { return w_; }

    void step() {
        const std::vector<QWidget*> controls = candidates();
        std::vector<Grid*> grids;
        for (QWidget* c : controls)
            if (auto* g = qobject_cast<Grid*>(c); g != nullptr && g->Rows() > g->FixedRows())
                grids.push_back(g);
        // What the user may do next, and how often, among what the window offers now.
        std::vector<std::pair<int, std::function<void()>>> actions;
        for (const char* name : {"Command_def", "Command_Clear"})
            if (CommandButton* b = button(w_, name))
                actions.push_back({3, [this, b, name] {
                                       say(QStringLiteral("click %1").arg(name));
                                       QTest::mouseClick(b, Qt::LeftButton);
                                       touched.push_back(touchOf(QLatin1String(name)));
                                   }});
        if (auto* tabs = w_->findChild<TabStrip*>(); usable(tabs))
            actions.push_back({6, [this, tabs] {
                                   const int tab = rng_.between(1, tabs->Count());
                                   say(QStringLiteral("tab %1").arg(tab));
                                   clickTab(tabs, tab);
                               }});
        for (Grid* g : grids) {
            if (g->FixedCols() > 0) {
                actions.push_back({5, [this, g] { clickTitle(g, false); }});
                actions.push_back({1, [this, g] { clickTitle(g, true); }});
            }
            if (g->verticalScrollBar()->maximum() > 0)
                actions.push_back(
                    {2, [this, g] {
                         QScrollBar* bar = g->verticalScrollBar();
                         const int to = rng_.between(0, bar->maximum());
                         say(QStringLiteral("scroll %1 to %2").arg(g->objectName()).arg(to));
                         bar->setValue(to);
                     }});
        }
        actions.push_back({3, [this] {
                               say(QStringLiteral("to the port window and back"));
                               toAnotherWindowAndBack(p_, w_);
                           }});
        if (e_.keepsDataWhenClosed())
            actions.push_back({2, [this] { closeAndOpenAgain(); }});
        // In the middle of the edits, what leaves the window or sends its bytes: each first
        // commits what is pending, and stops at a value its check refuses.
        actions.push_back({2, [this] { sendMidway(true); }});
        actions.push_back({2, [this] { sendMidway(false); }});
        if (const char* entry = menuEntry())
            actions.push_back({2, [this, entry] { reopenFromTheMenu(entry); }});
        if (!controls.empty())
            actions.push_back({80, [this, &controls] { editControl(controls); }});
        int total = 0;
        for (const auto& a : actions)
            total += a.first;
        int roll = rng_.below(total);
        for (const auto& a : actions) {
            if (roll < a.first) {
                a.second();
                return;
            }
            roll -= a.first;
        }
    }

    std::vector<Touch> touched;
    std::vector<std::string> steps;
    // What the radio holds after the last Write made in the middle of the edits, if one was.
    std::optional<Memory> sentMidway;

private:
    // The editor's own entry in the main menu; nullptr for an editor without one.
    const char* menuEntry() const {
        const QString form = e_.form();
        if (form == forms::frm_chann)
            return "Channel_edit";
        if (form == forms::frm_option)
            return "Optional_edit";
        if (form == forms::frm_dtmf)
            return "Dtmf_edit";
        return nullptr;
    }

    // Write or Save, as the editor offers it, from where the edits left the window.
    void sendMidway(bool write) {
        say(QLatin1String(write ? "Write" : "Save"));
        Form* w = w_;
        const bool done = write ? writeRadio(p_, e_, w) : fileWork(p_, e_, w, true, midFile_);
        if (!done)
            say(QStringLiteral("  (not done: %1)").arg(p_.lastPrompt()));
        else if (write)
            sentMidway = radio_.memory();
        if (w != nullptr && w != w_) {
            w_ = w;
            last_ = nullptr;
        }
        if (w_ != nullptr)
            p_.backTo(w_);
    }

    // The editor's menu entry while it is open: a fresh window, once what is pending is kept.
    void reopenFromTheMenu(const char* entry) {
        say(QStringLiteral("its menu entry %1").arg(QLatin1String(entry)));
        p_.main->findChild<QAction*>(QLatin1String(entry))->trigger();
        deleteClosedWindows();
        Form* now = p_.main->host().form(e_.form());
        if (now == nullptr) {
            ADD_FAILURE() << "the menu entry left no window";
            return;
        }
        if (now == w_) {
            say(QStringLiteral("  (it stays)"));
        } else {
            say(QStringLiteral("  opened afresh"));
            w_ = now;
            last_ = nullptr;
        }
        p_.backTo(w_);
    }

    void say(const QString& what) { steps.push_back(what.toStdString()); }

    // An edit of a control that shows the current record reaches that record.
    Touch touchOf(const QString& control) const { return {control, e_.currentRecord(*w_), -1}; }

    void editControl(const std::vector<QWidget*>& controls) {
        // Fields that depend on each other are mostly neighbours: edit one of the last one's
        // frame again, often. A grid stands for many fields.
        QWidget* c = nullptr;
        if (last_ != nullptr && rng_.chance(20) &&
            std::find(controls.begin(), controls.end(), last_) != controls.end()) {
            c = last_;
        } else if (last_ != nullptr && rng_.chance(45)) {
            std::vector<QWidget*> near;
            for (QWidget* x : controls)
                if (x->parentWidget() == last_->parentWidget())
                    near.push_back(x);
            if (!near.empty())
                c = rng_.pick(near);
        }
        if (c == nullptr) {
            std::vector<QWidget*> weighted;
            for (QWidget* x : controls)
                for (int k = 0; k < (qobject_cast<Grid*>(x) != nullptr ? 12 : 1); ++k)
                    weighted.push_back(x);
            c = rng_.pick(weighted);
        }
        last_ = c;
        if (auto* g = qobject_cast<Grid*>(c))
            editCell(g);
        else if (auto* t = qobject_cast<TextBox*>(c))
            typeInto(t);
        else if (auto* l = qobject_cast<ComboBox*>(c))
            pickIn(l);
        else if (auto* x = qobject_cast<CheckBox*>(c))
            clickButton(x, false);
        else if (auto* o = qobject_cast<OptionButton*>(c))
            clickButton(o, true);
    }

    // The user closes the window, by Ctrl+F4, its close box or its Close button, and opens it
    // again. A close whose commit of what he typed shows a message (a refused or corrected
    // value) leaves the window open, showing what its check left.
    void closeAndOpenAgain() {
        static const char* const Ways[] = {"Ctrl+F4", "its close box", "its Close button"};
        const int way = rng_.below(3);
        say(QStringLiteral("close the window by %1").arg(QLatin1String(Ways[way])));
        const std::size_t before = p_.prompts.shown().size();
        if (way == 0) {
            QTest::keySequence(focusOrMain(p_), QKeySequence(Qt::CTRL | Qt::Key_F4));
        } else if (way == 1) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w_->parentWidget()))
                sub->close();
        } else if (CommandButton* b = button(w_, "Command_close")) {
            QTest::mouseClick(b, Qt::LeftButton);
        }
        deleteClosedWindows();
        const bool said = p_.prompts.shown().size() > before;
        if (w_ != nullptr && p_.main->host().form(e_.form()) == w_) {
            say(QStringLiteral("  (it stays open)"));
            p_.backTo(w_);
            return;
        }
        if (said)
            ADD_FAILURE() << "the window closed after its commit said \""
                          << p_.lastPrompt().toStdString() << "\"";
        w_ = p_.open(e_);
        if (w_ == nullptr || !p_.backTo(w_)) {
            ADD_FAILURE() << "the editor does not open again";
            return;
        }
        say(QStringLiteral("  opened again"));
        last_ = nullptr;
    }

    // A click on a row's title (the current record of the signalling windows), or a double
    // click (which empties the row there).
    void clickTitle(Grid* g, bool twice) {
        const int r = rng_.between(g->FixedRows(), g->Rows() - 1);
        say(QStringLiteral("%1 %2 row %3 title")
                .arg(twice ? "double-click" : "click", g->objectName())
                .arg(r));
        g->scrollTo(g->model()->index(r - g->FixedRows(), 0));
        if (twice) {
            doubleClickCode(g, r);
            touched.push_back({g->objectName(), r, -1});
        } else {
            clickCode(g, r);
        }
    }

    std::vector<QWidget*> candidates() const {
        std::vector<QWidget*> out;
        for (QWidget* c : w_->boundControls()) {
            if (!usable(c))
                continue;
            if (const auto* t = qobject_cast<const TextBox*>(c); t != nullptr && t->Locked())
                continue;
            out.push_back(c);
        }
        return out;
    }

    // Tab, Shift+Tab, a click into another box, or nothing (the next action moves on).
    void leave() {
        const int how = rng_.below(100);
        if (how < 45) {
            say(QStringLiteral("  Tab"));
            key(Qt::Key_Tab);
        } else if (how < 60) {
            say(QStringLiteral("  Shift+Tab"));
            key(Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (how < 90) {
            std::vector<TextBox*> boxes;
            for (QWidget* c : candidates())
                if (auto* t = qobject_cast<TextBox*>(c); t != nullptr && !t->hasFocus())
                    boxes.push_back(t);
            if (boxes.empty()) {
                say(QStringLiteral("  Tab"));
                key(Qt::Key_Tab);
                return;
            }
            TextBox* other = rng_.pick(boxes);
            say(QStringLiteral("  click into %1").arg(other->objectName()));
            clickInto(other);
        } else {
            say(QStringLiteral("  (stays)"));
        }
    }

    // A text from the control's pool; nothing at all often, since emptying a field is what
    // other fields depend on most.
    QString typed(const QWidget& control, int col) {
        const QStringList pool = e_.pool(control, col);
        if (pool.contains(QString()) && rng_.chance(15))
            return {};
        return rng_.pick(pool);
    }

    bool isBound(const QWidget* c) const {
        const std::vector<QWidget*> bound = w_->boundControls();
        return std::find(bound.begin(), bound.end(), c) != bound.end();
    }

    void typeInto(TextBox* t) {
        QString text = typed(*t, -1);
        say(QStringLiteral("type \"%1\" into %2").arg(text, t->objectName()));
        if (!clickInto(t)) {
            // A check keeps the focus in a box whose value it refused: the user mends that one.
            auto* held = qobject_cast<TextBox*>(QApplication::focusWidget());
            if (held == nullptr || !isBound(held)) {
                const QWidget* f = QApplication::focusWidget();
                say(QStringLiteral("  (the focus stayed elsewhere: %1)")
                        .arg(f != nullptr ? f->objectName() : QStringLiteral("none")));
                return;
            }
            t = held;
            text = typed(*t, -1);
            say(QStringLiteral("  the focus stayed in %1: type \"%2\" there")
                    .arg(t->objectName(), text));
        }
        touched.push_back(touchOf(t->objectName()));
        typeOver(text);
        leave();
    }

    void pickIn(ComboBox* l, const QString& owner = {}, int col = -1) {
        const QString name = owner.isEmpty() ? l->objectName() : owner;
        // A cell's editor: the cell is the caller's to count.
        auto touch = [&] {
            if (owner.isEmpty())
                touched.push_back(touchOf(name));
        };
        const int how = rng_.below(100);
        const int n = l->ListCount();
        if (how < 45 && n > 0) {
            const int item = rng_.below(n);
            say(QStringLiteral("pick \"%1\" in %2").arg(l->List(item), name));
            touch();
            if (!chooseInPopup(l, item))
                say(QStringLiteral("  (no list opened)"));
        } else if (how < 60) {
            say(QStringLiteral("pick the item %1 shows").arg(name));
            touch();
            if (!pickTheShownItem(l))
                say(QStringLiteral("  (no list opened)"));
        } else if (how < 68) {
            say(QStringLiteral("open %1 and Escape").arg(name));
            openAndEscape(l);
        } else if (how < 85 || !l->isEditable()) {
            // Keys on the closed list.
            if (!l->hasFocus() && !openAndEscape(l)) {
                say(QStringLiteral("keys on %1: no focus").arg(name));
                return;
            }
            QString keys;
            const int count = rng_.between(1, 3);
            touch();
            for (int i = 0; i < count; ++i) {
                static const std::vector<std::pair<Qt::Key, const char*>> Keys = {
                    {Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"},   {Qt::Key_PageDown, "PgDn"},
                    {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}, {Qt::Key_Down, "Down"}};
                const auto& [k, label] = rng_.pick(Keys);
                keys += QLatin1String(label) + QLatin1Char(' ');
                QTest::keyClick(l, k);
            }
            say(QStringLiteral("keys %1on %2").arg(keys, name));
            if (owner.isEmpty())
                leave();
        } else {
            const QString text = typed(*l, col);
            say(QStringLiteral("type \"%1\" into %2").arg(text, name));
            if (!l->hasFocus() && !clickInto(l->lineEdit())) {
                say(QStringLiteral("  (the focus stayed elsewhere)"));
                return;
            }
            touch();
            typeOver(text);
            if (owner.isEmpty())
                leave();
        }
    }

    void clickButton(QAbstractButton* b, bool radio) {
        say(QStringLiteral("click %1").arg(b->objectName()));
        touched.push_back(touchOf(b->objectName()));
        QTest::mouseClick(b, Qt::LeftButton, {}, indicatorCentre(b, radio));
    }

    void editCell(Grid* g) {
        const int rows = g->Rows() - g->FixedRows();
        const int cols = g->Cols() - g->FixedCols();
        if (rows <= 0 || cols <= 0)
            return;
        // Often the last cell again, its row, or the cell beside it.
        int r = rng_.between(g->FixedRows(), g->Rows() - 1);
        int c = rng_.between(g->FixedCols(), g->Cols() - 1);
        if (lastCell_.first >= g->FixedRows() && lastCell_.first < g->Rows() && rng_.chance(60)) {
            r = lastCell_.first;
            if (rng_.chance(70))
                c = std::clamp(lastCell_.second + rng_.between(-1, 1), g->FixedCols(),
                               g->Cols() - 1);
        }
        lastCell_ = {r, c};
        const QString at = QStringLiteral("%1(%2,%3)").arg(g->objectName()).arg(r).arg(c);
        QWidget* editor = openCellEditor(g, r, c);
        if (editor == nullptr) {
            say(QStringLiteral("click %1: no editor").arg(at));
        } else if (auto* t = qobject_cast<TextBox*>(editor)) {
            const QString text = typed(*g, c);
            say(QStringLiteral("type \"%1\" into %2").arg(text, at));
            touched.push_back({g->objectName(), r, c});
            if (!t->hasFocus())
                clickInto(t);
            typeOver(text);
        } else if (auto* l = qobject_cast<ComboBox*>(editor)) {
            pickIn(l, at, c);
            touched.push_back({g->objectName(), r, c});
        }
        // Then on: another cell, Enter, Tab, an arrow key once the grid has the keyboard, or
        // nothing yet.
        const int how = rng_.below(100);
        if (how < 40) {
            const int r2 = std::clamp(r + rng_.between(-2, 2), g->FixedRows(), g->Rows() - 1);
            const int c2 = rng_.between(g->FixedCols(), g->Cols() - 1);
            say(QStringLiteral("  click cell (%1,%2)").arg(r2).arg(c2));
            lastCell_ = {r2, c2};
            clickCell(g, r2, c2);
        } else if (how < 55) {
            say(QStringLiteral("  Enter"));
            key(Qt::Key_Return);
        } else if (how < 65) {
            say(QStringLiteral("  Tab"));
            key(Qt::Key_Tab);
        } else if (how < 85) {
            static const std::vector<std::pair<Qt::Key, const char*>> Arrows = {
                {Qt::Key_Down, "Down"},
                {Qt::Key_Up, "Up"},
                {Qt::Key_Left, "Left"},
                {Qt::Key_Right, "Right"}};
            const auto& [k, label] = rng_.pick(Arrows);
            if (g->hasFocus()) {
                say(QStringLiteral("  %1 on the grid").arg(label));
                QTest::keyClick(g, k);
            } else {
                say(QStringLiteral("  %1").arg(label));
                key(k);
            }
        } else {
            say(QStringLiteral("  (stays)"));
        }
    }

    Program& p_;
    const EditorCase& e_;
    QPointer<Form> w_;
    Rng& rng_;
    const emulator::EmulatedRadio& radio_;
    const QString midFile_;
    QWidget* last_ = nullptr;
    std::pair<int, int> lastCell_{-1, -1};
};

// ---- The property ----

class EditSequences : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }

    QString path(const char* name) const { return temp.filePath(QLatin1String(name)); }

    void runSeed(const EditorCase& e, std::uint32_t seed);
    void checkSeed(const EditorCase& e, std::uint32_t seed, std::ostringstream& story);

    int partsBefore_ = 0;

    emulator::EmulatedRadio radio;
    emulator::VirtualClock clock;
    QTemporaryDir temp;
};

void EditSequences::runSeed(const EditorCase& e, std::uint32_t seed) {
    std::ostringstream story;
    checkSeed(e, seed, story);
    // Whatever failed, the seed and the sequence that led there, to replay it.
    const ::testing::TestResult* result =
        ::testing::UnitTest::GetInstance()->current_test_info()->result();
    if (result->total_part_count() > partsBefore_)
        ADD_FAILURE() << story.str();
    partsBefore_ = result->total_part_count();
}

void EditSequences::checkSeed(const EditorCase& e, std::uint32_t seed, std::ostringstream& story) {
    Rng rng(seed * 7919u + static_cast<std::uint32_t>(qHash(QLatin1String(e.name()))));
    Memory m0 = emulator::sampleMemory();
    e.randomize(m0, rng);
    radio = emulator::EmulatedRadio(m0);
    radio.altIdent = e.ident();

    const int how = rng.below(100);
    const bool fromFile = how < 40;
    const bool neverRead = how >= 85;
    const std::vector<FileSlot> places = e.fileSlots();
    const QString startFile = path("start") + QLatin1String(e.fileSuffix());
    writeDataFile(e, m0, startFile);
    // Drawn whatever ZEPHA_EDIT_STEPS says, so that a cut sequence is the start of the whole.
    const int drawn = rng.between(8, 22);
    const int stepCount = envInt("ZEPHA_EDIT_STEPS", 0) > 0 ? envInt("ZEPHA_EDIT_STEPS", 0) : drawn;
    story << e.name() << ", seed " << seed << " (ZEPHA_EDIT_SEED=" << seed << "): "
          << (fromFile    ? "file loaded"
              : neverRead ? "nothing read"
                          : "radio read")
          << ", " << stepCount << " steps:";
    auto tell = [&story](const std::vector<std::string>& steps) {
        int n = 0;
        for (const std::string& s : steps)
            story << "\n  " << (s.rfind("  ", 0) == 0 ? "   " : std::to_string(++n) + ". ") << s;
    };

    Snapshot edited;
    std::vector<Touch> touched;
    bool written = false;
    bool saved = false;
    Memory sent{};
    std::optional<Memory> sentMidway;
    const QString savedFile = path("saved") + QLatin1String(e.fileSuffix());
    {
        Program p(radio, clock);
        ASSERT_TRUE(p.ok);
        Form* w = startEditor(p, e,
                              fromFile    ? From::File
                              : neverRead ? From::Nothing
                                          : From::Radio,
                              startFile);
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(w->boundControls().empty()) << "the editor binds no control";

        Editing editing(p, e, w, rng, radio, path("midway") + QLatin1String(e.fileSuffix()));
        for (int i = 0; i < stepCount; ++i) {
            editing.step();
            w = editing.window();
            if (w == nullptr)
                break;
            EXPECT_TRUE(editorsOverTheirCells(*w)) << "after step " << i + 1;
            // The offscreen platform has no window manager to give the activation back when a
            // popup closed over a message: the user would click the window.
            if (QApplication::activeWindow() != p.main.get() ||
                QApplication::focusWidget() == nullptr) {
                editing.steps.push_back("  (the main window made active again)");
                p.backTo(w);
            }
            if (p.main->host().form(e.form()) != w) {
                ADD_FAILURE() << "the editor closed";
                break;
            }
            EXPECT_TRUE(showsItsBytes(e, *w)) << "after step " << i + 1;
        }
        touched = editing.touched;
        sentMidway = editing.sentMidway;
        tell(editing.steps);
        ASSERT_NE(w, nullptr);
        // Write, then save (or the other way round); each as the user chooses it, from where the
        // sequence left the window.
        const bool writeFirst = rng.chance(50);
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == writeFirst) {
                written = writeRadio(p, e, w);
                story << "\n  then Write: "
                      << (written ? "written" : "not written: " + p.lastPrompt().toStdString());
                sent = radio.memory();
            } else {
                const QPointer<Form> kept = w;
                Form* same = w;
                saved = fileWork(p, e, same, true, savedFile);
                EXPECT_TRUE(kept != nullptr && same == kept) << "a save opened the editor afresh";
                story << "\n  then Save: "
                      << (saved ? "saved" : "not saved: " + p.lastPrompt().toStdString());
            }
            // What the window shows once its commit has gone out, before the user comes back to
            // it: what it shows then is the commit's own doing, not a later show's.
            if (k == 0)
                edited = everyView(e, *w);
            p.backTo(w);
        }
    }
    if (envInt("ZEPHA_EDIT_VERBOSE", 0) != 0)
        std::cout << story.str() << "\n";

    // What the radio got, shown afresh.
    if (written) {
        EXPECT_TRUE(showsAfresh(radio, clock, e, From::Radio, {}, edited))
            << "after the Write and a new read";
    } else {
        EXPECT_TRUE(sent == sentMidway.value_or(m0))
            << "a Write that did not complete changed the radio";
    }
    // What the file got, shown afresh.
    if (saved) {
        radio = emulator::EmulatedRadio(m0);
        radio.altIdent = e.ident();
        EXPECT_TRUE(showsAfresh(radio, clock, e, From::File, savedFile, edited))
            << "after the Save and a new load";
    }

    // Every byte no edit reached is as it came. A window that started from nothing sends its own
    // bytes, which the radio never held.
    if (neverRead)
        return;
    std::set<int> reach;
    for (const Touch& t : touched)
        e.footprint(t.control, t.row, t.col, reach);
    const Expectations data = e.data(m0, fromFile);
    if (written) {
        std::ostringstream out;
        int differ = 0;
        for (int a = 0; a < emulator::Memory_Bytes; ++a) {
            if (reach.count(a) != 0)
                continue;
            const int got = sent[static_cast<std::size_t>(a)];
            const bool fine = e.writes(a) ? data[static_cast<std::size_t>(a)].allows(got)
                                          : got == m0[static_cast<std::size_t>(a)];
            if (!fine && differ++ < 12)
                out << std::hex << "\n  0x" << a << ": " << got << " not "
                    << (e.writes(a) ? data[static_cast<std::size_t>(a)].value
                                    : m0[static_cast<std::size_t>(a)]);
        }
        EXPECT_EQ(differ, 0) << "radio bytes no edit reached changed:" << out.str();
    }
    if (saved) {
        const std::vector<int> values = fileValues(savedFile.toStdString());
        ASSERT_EQ(values.size(), places.size()) << "values in the saved file";
        std::ostringstream out;
        int differ = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const FileSlot& s = places[i];
            if (s.address >= 0 && reach.count(s.address) != 0)
                continue;
            const bool fine = s.address >= 0
                                  ? data[static_cast<std::size_t>(s.address)].allows(values[i])
                                  : values[i] == s.filler;
            if (!fine && differ++ < 12)
                out << "\n  value " << i << " (address 0x" << std::hex << s.address << std::dec
                    << "): " << values[i] << " not "
                    << (s.address >= 0 ? data[static_cast<std::size_t>(s.address)].value
                                       : s.filler);
        }
        EXPECT_EQ(differ, 0) << "file values no edit reached changed:" << out.str();
    }
}

TEST_P(EditSequences, WhatTheWindowShowsIsWhatItSendsAndTheRestIsAsItCame) {
    const EditorCase& e = *GetParam().editor;
    for (const std::uint32_t seed : seeds()) {
        runSeed(e, seed);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, EditSequences, ::testing::ValuesIn(params()), paramName);

// The cases walk what the program registers: every other window it registers is an editor, binds
// its controls to the program's data in its table, and has its case here, so a new editor cannot
// be left out, nor one whose table binds nothing pass the walks unwalked.
TEST(EditSequenceCases, EveryEditorOfTheRegistryHasACase) {
    PromptRecorder prompts;
    ProgramState state;
    MDImain main(state, prompts);
    main.startUp(QSize(1024, 768));
    // The registered windows that show none of the program's data: the port and model dialogs,
    // the about box, the whole-radio read and write windows and the file dialogs.
    const QStringList notEditors = {
        forms::Form_setup,      forms::Form_type,       forms::frmAbout,
        forms::Form_Comm_Read,  forms::Form_Comm_Write, forms::Form_open_chann,
        forms::Form_save_chann, forms::Form_open_menu,  forms::Form_save_menu,
        forms::Form_open_sig,   forms::Form_save_sig,   forms::Form_open_adj,
        forms::Form_save_adj,
    };
    const QStringList registered = main.host().registeredNames();
    for (const QString& name : notEditors)
        EXPECT_TRUE(registered.contains(name)) << name.toStdString() << " is not registered";
    QStringList editors;
    for (const QString& name : registered) {
        Form* w = main.host().Load(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        const bool editor = !notEditors.contains(name);
        if (editor)
            editors << name;
        EXPECT_EQ(!w->boundControls().empty(), editor)
            << name.toStdString()
            << (editor ? ", an editor, binds no control" : ", named as no editor, binds controls");
        main.host().Unload(name);
        deleteClosedWindows();
    }
    QStringList cases;
    for (const auto& e : editorCases())
        cases << e->form();
    editors.sort();
    cases.sort();
    EXPECT_EQ(editors, cases);
}

} // namespace
} // namespace zepha::test::edits
