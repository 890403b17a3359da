// Every value of every pool, in every editor, typed as a user types it, beside the random
// sequences: the pools (EditorCase::pool) hold the values at and past the edges and the wrong
// ones, and a random sequence draws only a few of them.
//
// The editor starts from a read of the radio and, in a second case, from a load of its own file
// (what a typed value is checked against may come from the read). Then, control after control
// (every text box and every list with a text part the user can reach, every grid column whose
// cells open an editor to type into), every value of the control's pool goes into it: a click into
// the box, its text selected, the value typed, Tab; a grid cell through its editor, left so that
// no editor stays open (see EditorCase::cellLeave), in a row whose first cells the walk fills
// first where no row has the values the column's editor needs beside it. After each value the
// window shows what a fresh show of its bytes gives, unless an edit is pending (a refused value
// stands: the next value of the pool goes into it, as the user mends it). Once a control's pool is
// through, a Write and a Save, and a new window shows what the radio got and what the file got as
// the edited window showed. The log names what the walk could not type into (a control no view lets
// the user reach, a column whose cells open no editor to type into) and a value after which an edit
// stayed pending, so that the check waited.
//
// The radio holds the random data of seed 1 (ZEPHA_EDIT_SEED=K: of seed K), as the random
// sequences draw it.
#include "edit_program.h"
#include "edit_sequences.h"
#include "shown_checks.h"

#include "platform/combo_box.h"
#include "platform/grid.h"
#include "platform/text_box.h"
#include "support/grid_clicks.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <set>
#include <sstream>

namespace zepha::test::edits {
namespace {

struct WalkParam {
    std::shared_ptr<const EditorCase> editor;
    From from = From::Radio;
};

void PrintTo(const WalkParam& p, std::ostream* os) {
    *os << p.editor->name() << (p.from == From::Radio ? " after a read" : " after a load");
}

std::string walkName(const ::testing::TestParamInfo<WalkParam>& info) {
    return std::string(info.param.editor->name()) +
           (info.param.from == From::Radio ? "_after_read" : "_after_load");
}

std::vector<WalkParam> walkParams() {
    std::vector<WalkParam> all;
    for (const Param& p : params())
        for (const From from : {From::Radio, From::File})
            all.push_back({p.editor, from});
    return all;
}

// A control the walk types into: a box or a list with a text part (col -1), or a column of a
// grid; on the first view that lets the user reach it.
struct PoolControl {
    int view = 0;
    QString name;
    int col = -1;

    std::string text() const {
        QString t = name;
        if (col >= 0)
            t += QStringLiteral(" column %1").arg(col);
        return (t + QStringLiteral(" (view %1)").arg(view)).toStdString();
    }
};

// A control the user types into: a box he can change, or a list with a text part.
bool takesTyping(const QWidget* c) {
    if (const auto* t = qobject_cast<const TextBox*>(c))
        return !t->Locked();
    const auto* l = qobject_cast<const ComboBox*>(c);
    return l != nullptr && l->isEditable();
}

// Where the control takes the keys: the box, or the text part of the list.
QWidget* typingPart(QWidget* c) {
    if (auto* l = qobject_cast<ComboBox*>(c))
        return l->lineEdit();
    return c;
}

bool isRefused(const QWidget* c) {
    const auto* state = dynamic_cast<const FillState*>(c);
    return state != nullptr && state->refused();
}

// Where a box's check kept the keyboard after it corrected the value (with a message), or Tab
// went on into a box the user changed before, the user goes on with Tab: that box holds no text
// he has not left. A value refused stands, for the next one to mend.
void moveOn(const Form& w) {
    for (int i = 0; i < 4 && editPending(w) && w.refusedControl() == nullptr; ++i)
        key(Qt::Key_Tab);
}

// The offscreen platform has no window manager to give the activation back when a list's popup
// closed over a message: the user would click the window.
void backToWindow(Program& p, Form& w) {
    if (QApplication::activeWindow() != p.main.get() || QApplication::focusWidget() == nullptr)
        p.backTo(&w);
}

class PoolWalk : public ::testing::TestWithParam<WalkParam> {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        const Memory m0 =
            seededMemory(e(), static_cast<std::uint32_t>(envInt("ZEPHA_EDIT_SEED", 1)));
        radio = emulator::EmulatedRadio(m0);
        radio.altIdent = e().ident();
        startFile = temp.filePath(QStringLiteral("start") + QLatin1String(e().fileSuffix()));
        savedFile = temp.filePath(QStringLiteral("saved") + QLatin1String(e().fileSuffix()));
        writeDataFile(e(), m0, startFile);
    }

    const EditorCase& e() const { return *GetParam().editor; }

    std::vector<PoolControl> poolControls(Form& w);
    // The control in view, as the user can reach it; nullptr when he cannot.
    QWidget* reach(Form& w, const PoolControl& c);
    void walkBox(Program& p, Form& w, const PoolControl& c, std::ostringstream& typed);
    void walkColumn(Program& p, Form& w, const PoolControl& c, std::ostringstream& typed);
    // A value typed into the cell's editor, the cell then left; false when no editor to type into
    // opened (the value is then typed nowhere).
    bool typeIntoCell(Program& p, Form& w, Grid* g, int col, const QString& value, int k);
    int rowReadied(Program& p, Form& w, Grid* g, int col);
    void leaveCell(Program& p, Form& w, Grid* g, int row);
    // What the window shows after the value is what a fresh show of its bytes gives; where an
    // edit stays pending but for a refused value, the check waits and the walk says so.
    void check(Form& w, const PoolControl& c, const QString& value, bool refused) {
        if (!refused && editPending(w)) {
            const QWidget* f = QApplication::focusWidget();
            unchecked.push_back(c.text() + " after \"" + value.toStdString() +
                                "\" (an edit stays pending: the keyboard is in " +
                                (f != nullptr ? f->objectName().toStdString() : "nothing") + ")");
        }
        EXPECT_TRUE(showsItsBytes(e(), w))
            << c.text() << " after \"" << value.toStdString() << "\"";
    }
    void sendAndCompare(Program& p, Form*& w, const PoolControl& c, const std::string& typed);

    std::vector<std::string> notTyped;
    std::vector<std::string> unchecked;
    emulator::EmulatedRadio radio;
    emulator::VirtualClock clock;
    QTemporaryDir temp;
    QString startFile;
    QString savedFile;
};

// Every bound control that takes typing, and every column of every grid, on the first view that
// shows it to the user. A control no view lets him reach is named as not typed.
std::vector<PoolControl> PoolWalk::poolControls(Form& w) {
    std::vector<PoolControl> out;
    std::set<QString> seen;
    for (int v = 0; v < e().views(); ++v) {
        e().showView(w, v);
        for (QWidget* c : w.boundControls()) {
            if (!usable(c) || seen.count(c->objectName()) != 0)
                continue;
            if (auto* g = qobject_cast<Grid*>(c)) {
                seen.insert(c->objectName());
                for (int col = g->FixedCols(); col < g->Cols(); ++col)
                    out.push_back({v, c->objectName(), col});
            } else if (takesTyping(c)) {
                seen.insert(c->objectName());
                out.push_back({v, c->objectName()});
            }
        }
    }
    for (QWidget* c : w.boundControls())
        if ((qobject_cast<Grid*>(c) != nullptr || takesTyping(c)) &&
            seen.count(c->objectName()) == 0)
            notTyped.push_back(c->objectName().toStdString() + " (on no view the user reaches)");
    return out;
}

QWidget* PoolWalk::reach(Form& w, const PoolControl& c) {
    QWidget* control = boundNamed(w, c.name);
    if (!usable(control)) {
        e().showView(w, c.view);
        control = boundNamed(w, c.name);
    }
    return usable(control) ? control : nullptr;
}

// Every value of the box's pool: a click into it, the text selected, the value typed, Tab. A
// value its check refuses stands there, and the next one mends it; the last one refused is mended
// by the first of the pool taken.
void PoolWalk::walkBox(Program& p, Form& w, const PoolControl& c, std::ostringstream& typed) {
    QWidget* control = reach(w, c);
    ASSERT_NE(control, nullptr) << c.text() << ": the user cannot reach it";
    const QStringList pool = e().pool(*control, -1);
    auto typeOne = [&](const QString& value) {
        backToWindow(p, w);
        QWidget* part = typingPart(control);
        if (!part->hasFocus() && !clickInto(part)) {
            const QWidget* f = QApplication::focusWidget();
            ADD_FAILURE() << c.text() << ": the keyboard stays in "
                          << (f != nullptr ? f->objectName().toStdString() : "nothing") << " and \""
                          << value.toStdString() << "\" goes nowhere";
            return false;
        }
        typeOver(value);
        key(Qt::Key_Tab);
        moveOn(w);
        const bool refused = isRefused(control);
        typed << " \"" << value.toStdString() << "\"" << (refused ? " (refused)" : "");
        check(w, c, value, refused);
        return true;
    };
    for (const QString& value : pool) {
        if (!reach(w, c) || !typeOne(value))
            return;
    }
    for (const QString& value : pool) {
        if (!isRefused(control))
            return;
        typed << " then";
        if (!typeOne(value))
            return;
    }
    EXPECT_FALSE(isRefused(control)) << c.text() << ": no value of its pool is taken";
}

bool PoolWalk::typeIntoCell(Program& p, Form& w, Grid* g, int col, const QString& value, int k) {
    int row = -1;
    QWidget* editor = nullptr;
    if (g->overlayOpen()) {
        // A value its check refused stands in the cell's editor: the user mends it there.
        row = g->overlayRow();
        col = g->overlayCol();
        editor = g->overlay();
    } else {
        // By turns a row whose cell shows a value and one whose cell shows none, the next of
        // each kind each time; then the others of that kind and of the other, until one opens
        // an editor to type into.
        std::vector<int> filled, empty;
        for (int r = g->FixedRows(); r < g->Rows(); ++r)
            (g->TextMatrix(r, col).trimmed().isEmpty() ? empty : filled).push_back(r);
        std::vector<int> rows;
        for (const std::vector<int>* kind :
             {k % 2 == 0 ? &filled : &empty, k % 2 == 0 ? &empty : &filled})
            for (std::size_t i = 0; i < kind->size(); ++i)
                rows.push_back((*kind)[(static_cast<std::size_t>(k / 2) + i) % kind->size()]);
        for (const int r : rows) {
            editor = openCellEditor(g, r, col);
            if (takesTyping(editor)) {
                row = r;
                break;
            }
            editor = nullptr;
        }
        if (editor == nullptr) {
            row = rowReadied(p, w, g, col);
            if (row < 0)
                return false;
            editor = g->overlay();
        }
    }
    backToWindow(p, w);
    QWidget* part = typingPart(editor);
    if (!part->hasFocus())
        clickInto(part);
    typeOver(value);
    leaveCell(p, w, g, row);
    return true;
}

// A row whose cell of the column opens an editor to type into, made as the user makes it: the
// cells of a row open their editors only beside a value in the cells before them (a band, a
// standard, a first code), so he gives an empty row those first, a cell after another: the first
// item of its list picked, or the first value of its pool the cell keeps. The row, with the
// column's editor open; -1 when none opens.
int PoolWalk::rowReadied(Program& p, Form& w, Grid* g, int col) {
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        for (int before = g->FixedCols(); before < col; ++before) {
            if (!g->TextMatrix(r, before).trimmed().isEmpty())
                continue;
            QWidget* editor = openCellEditor(g, r, before);
            if (auto* l = qobject_cast<ComboBox*>(editor); l != nullptr && l->ListCount() > 0) {
                chooseInPopup(l, 0);
                leaveCell(p, w, g, r);
            } else if (takesTyping(editor)) {
                for (const QString& value : e().pool(*g, before)) {
                    if (value.trimmed().isEmpty())
                        continue;
                    QWidget* part = typingPart(g->overlay() != nullptr ? g->overlay() : editor);
                    if (!part->hasFocus())
                        clickInto(part);
                    typeOver(value);
                    leaveCell(p, w, g, r);
                    if (!g->overlayOpen() && !g->TextMatrix(r, before).trimmed().isEmpty())
                        break;
                }
            }
            if (g->overlayOpen())
                return -1; // the first cells take none of the values: the row cannot be made
            if (takesTyping(openCellEditor(g, r, col)))
                return r;
        }
    }
    return -1;
}

void PoolWalk::leaveCell(Program& p, Form& w, Grid* g, int row) {
    switch (e().cellLeave()) {
    case CellLeave::RowTitle:
        clickCode(g, row);
        return;
    case CellLeave::FirstCell:
        clickCell(g, row, g->FixedCols());
        return;
    case CellLeave::AnotherWindow:
        toAnotherWindowAndBack(p, &w);
        return;
    }
}

// Every value of the column's pool, each into a cell of the column through its editor, the cell
// left as the case says. A column whose cells open no editor to type into has no pool: it is
// named as not typed.
void PoolWalk::walkColumn(Program& p, Form& w, const PoolControl& c, std::ostringstream& typed) {
    auto* g = qobject_cast<Grid*>(reach(w, c));
    ASSERT_NE(g, nullptr) << c.text() << ": the user cannot reach it";
    const QStringList pool = e().pool(*g, c.col);
    int k = 0;
    for (const QString& value : pool) {
        g = qobject_cast<Grid*>(reach(w, c));
        ASSERT_NE(g, nullptr) << c.text() << ": the user cannot reach it";
        if (!typeIntoCell(p, w, g, c.col, value, k)) {
            if (k == 0) {
                notTyped.push_back(c.text() + " (no cell opens an editor to type into)");
                return;
            }
            ADD_FAILURE() << c.text() << ": no cell opens an editor to type \""
                          << value.toStdString() << "\" into";
            continue;
        }
        ++k;
        const bool kept = g->overlayOpen();
        typed << " \"" << value.toStdString() << "\"" << (kept ? " (refused)" : "");
        check(w, c, value, kept);
    }
    for (const QString& value : pool) {
        if (!g->overlayOpen())
            return;
        typed << " then \"" << value.toStdString() << "\"";
        typeIntoCell(p, w, g, c.col, value, k);
        check(w, c, value, g->overlayOpen());
    }
    EXPECT_FALSE(g->overlayOpen()) << c.text() << ": no value of its pool is taken";
}

// A Write and a Save of what the window shows now, and a new window of each shows it alike.
void PoolWalk::sendAndCompare(Program& p, Form*& w, const PoolControl& c,
                              const std::string& typed) {
    const std::string after = c.text() + " after" + typed;
    const bool written = writeRadio(p, e(), w);
    EXPECT_TRUE(written) << after
                         << ": the Write did not complete: " << p.lastPrompt().toStdString();
    const Snapshot edited = everyView(e(), *w);
    p.backTo(w);
    const QPointer<Form> kept = w;
    Form* same = w;
    const bool saved = fileWork(p, e(), same, true, savedFile);
    EXPECT_TRUE(saved) << after << ": the Save did not complete: " << p.lastPrompt().toStdString();
    EXPECT_TRUE(kept != nullptr && same == kept) << after << ": a save opened the editor afresh";
    w = same;
    if (written) {
        EXPECT_TRUE(showsAfresh(radio, clock, e(), From::Radio, {}, edited))
            << after << ", the Write and a new read";
    }
    if (saved) {
        EXPECT_TRUE(showsAfresh(radio, clock, e(), From::File, savedFile, edited))
            << after << ", the Save and a new load";
    }
    p.backTo(w);
}

TEST_P(PoolWalk, EveryValueShowsWhatItStoresAndGoesOutAsShown) {
    Program p(radio, clock);
    ASSERT_TRUE(p.ok);
    Form* w = startEditor(p, e(), GetParam().from, startFile);
    ASSERT_NE(w, nullptr);
    const QPointer<Form> editor = w;
    const std::vector<PoolControl> controls = poolControls(*w);
    ASSERT_FALSE(controls.empty()) << "no control takes typing";
    for (const PoolControl& c : controls) {
        ASSERT_TRUE(editor != nullptr && p.main->host().form(e().form()) == editor)
            << "the editor closed";
        std::ostringstream typed;
        if (c.col < 0)
            walkBox(p, *w, c, typed);
        else
            walkColumn(p, *w, c, typed);
        if (HasFatalFailure())
            return;
        if (!typed.str().empty())
            sendAndCompare(p, w, c, typed.str());
    }
    // What the walk could not do, for the log.
    for (const auto& [what, items] : {std::pair{"Not typed into:", &notTyped},
                                      std::pair{"Not checked after the value:", &unchecked}}) {
        if (items->empty())
            continue;
        std::cout << what;
        for (const std::string& n : *items)
            std::cout << "\n  " << n;
        std::cout << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, PoolWalk, ::testing::ValuesIn(walkParams()), walkName);

} // namespace
} // namespace zepha::test::edits
