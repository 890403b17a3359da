// Every editor of the registry held to the table that binds its controls to its fields
// (Form::boundControls), whether or not its own tests ask:
// - every control of the window that can show a field is bound, but for those its case names
//   with a reason (in-cell editors, a hidden box);
// - a read, and a load of the editor's own file, fill every bound control (every grid cell)
//   with data, on every page and record the case shows;
// - one user edit of each bound control (of each grid column, in a row that holds a value and
//   in one that holds none), in a window freshly filled from the same read, then a Write and a
//   Save: every byte that differs from what an unedited window sends lies in that control's own
//   footprint (the case's, from the editor's byte layout), but for the repairs the program makes
//   of the radio's own state; and where the control then shows another value, a byte of its own
//   changed.
//
// The radio holds random data of seed 1 (ZEPHA_EDIT_SEED=K: of seed K), as the edit sequences
// draw it: values a window cannot show as they are included.
#include "edit_program.h"
#include "edit_sequences.h"

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/grid.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "support/bound_controls.h"
#include "support/grid_clicks.h"
#include "support/qt_test.h"
#include "support/user_mark.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace zepha::test::edits {
namespace {

// One edit of the walk: the control on view `view`, a grid's cell (row, col).
struct Target {
    int view = 0;
    QString control;
    int row = -1;
    int col = -1;

    std::string text() const {
        QString t = control;
        if (row >= 0)
            t += QStringLiteral("(%1,%2)").arg(row).arg(col);
        return (t + QStringLiteral(" on view %1").arg(view)).toStdString();
    }
};

// The user can change it: in view, enabled, and no box he cannot type into.
bool editable(const QWidget* c) {
    const auto* t = qobject_cast<const TextBox*>(c);
    return usable(c) && (t == nullptr || !t->Locked());
}

// What the control (a grid: its cell) shows, as the user reads it; blanks around a text are no
// part of it.
QString shown(const QWidget* c, int row, int col) {
    if (const auto* g = qobject_cast<const Grid*>(c))
        return g->TextMatrix(row, col).trimmed();
    if (const auto* t = qobject_cast<const TextBox*>(c))
        return t->Text().trimmed();
    if (const auto* l = qobject_cast<const ComboBox*>(c))
        return l->Text().trimmed();
    if (const auto* x = qobject_cast<const CheckBox*>(c))
        return QString::number(x->Value());
    if (const auto* o = qobject_cast<const OptionButton*>(c))
        return o->Value() ? QStringLiteral("selected") : QStringLiteral("-");
    return {};
}

// Every bound control the user's from now on, so that only a fill makes it hold data again; but
// for the one with the focus, which leaving the window would store.
void markUsersChange(const Form& w) {
    const QWidget* focus = QApplication::focusWidget();
    for (QWidget* c : w.boundControls())
        if (auto* state = dynamic_cast<FillState*>(c);
            state != nullptr && c != focus && !c->isAncestorOf(focus))
            UserMark::set(*state);
}

// A byte the program may rewrite of itself (a repair of the radio's own state), to this value.
bool repaired(const Expect& x, int got) {
    return x.any || (x.orElse >= 0 && x.allows(got));
}

// What the window sent: the radio after the Write, the values of the saved file.
struct Sent {
    bool written = false;
    bool saved = false;
    Memory radio{};
    std::vector<int> file;
    QString said;
};

class BoundWalk : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        seed = static_cast<std::uint32_t>(envInt("ZEPHA_EDIT_SEED", 1));
        m0 = seededMemory(e(), seed);
        data = e().data(m0, false);
        startFile = temp.filePath(QStringLiteral("start") + QLatin1String(e().fileSuffix()));
        savedFile = temp.filePath(QStringLiteral("saved") + QLatin1String(e().fileSuffix()));
        writeDataFile(e(), m0, startFile);
    }

    const EditorCase& e() const { return *GetParam().editor; }

    void resetRadio() {
        radio = emulator::EmulatedRadio(m0);
        radio.altIdent = e().ident();
    }

    // The editor opened, then filled by a read of the radio or a load of the start file.
    Form* start(Program& p, bool fromFile) {
        Form* w = p.open(e());
        if (w == nullptr || !p.backTo(w))
            return nullptr;
        markUsersChange(*w);
        const bool started =
            fromFile ? fileWork(p, e(), w, false, startFile) : readRadio(p, e(), w);
        if (!started) {
            ADD_FAILURE() << "the start failed: " << p.lastPrompt().toStdString();
            return nullptr;
        }
        return p.backTo(w) ? w : nullptr;
    }

    // Write, then Save, as the user sends what the window shows.
    Sent send(Program& p, Form* w) {
        Sent s;
        s.written = writeRadio(p, e(), w);
        s.said = p.lastPrompt();
        s.radio = radio.memory();
        p.backTo(w);
        Form* same = w;
        s.saved = fileWork(p, e(), same, true, savedFile);
        if (s.saved)
            s.file = fileValues(savedFile.toStdString());
        else
            s.said = p.lastPrompt();
        p.backTo(w);
        return s;
    }

    std::vector<Target> targets(Form& w);
    std::string edit(QWidget* c, const Target& t, int attempt);
    void walkOne(Program& p, const Target& t, const Sent& base);

    std::uint32_t seed = 1;
    Memory m0{};
    Expectations data;
    QString startFile;
    QString savedFile;
    emulator::EmulatedRadio radio;
    emulator::VirtualClock clock;
    QTemporaryDir temp;
};

// Each bound control the user can change on some view, on one of them; each column of a grid in
// a row that shows a value and in one that shows none.
std::vector<Target> BoundWalk::targets(Form& w) {
    std::map<QString, std::vector<int>> where;
    for (int v = 0; v < e().views(); ++v) {
        e().showView(w, v);
        for (QWidget* c : w.boundControls())
            if (editable(c))
                where[c->objectName()].push_back(v);
    }
    Rng rng(seed);
    std::vector<Target> out;
    for (QWidget* c : w.boundControls()) {
        const auto views = where.find(c->objectName());
        if (views == where.end())
            continue;
        const int view = rng.pick(views->second);
        auto* g = qobject_cast<Grid*>(c);
        if (g == nullptr) {
            out.push_back({view, c->objectName()});
            continue;
        }
        e().showView(w, view);
        for (int col = g->FixedCols(); col < g->Cols(); ++col) {
            std::vector<int> filled, empty;
            for (int r = g->FixedRows(); r < g->Rows(); ++r)
                (g->TextMatrix(r, col).trimmed().isEmpty() ? empty : filled).push_back(r);
            for (const std::vector<int>* rows : {&filled, &empty})
                if (!rows->empty())
                    out.push_back({view, c->objectName(), rng.pick(*rows), col});
        }
    }
    return out;
}

// The texts of the pool that would change what the control shows, in an order of the target's
// own.
QStringList changing(QStringList pool, const QString& before, Rng& rng) {
    pool.removeIf([&](const QString& s) { return s.trimmed() == before; });
    for (qsizetype i = pool.size() - 1; i > 0; --i)
        pool.swapItemsAt(i, rng.below(static_cast<int>(i + 1)));
    return pool;
}

// An item of the list other than the one shown; -1 when there is none.
int otherItem(const ComboBox* l, const QString& before, Rng& rng, int attempt) {
    std::vector<int> items;
    for (int i = 0; i < l->ListCount(); ++i)
        if (l->List(i).trimmed() != before)
            items.push_back(i);
    if (items.empty())
        return -1;
    const int first = rng.below(static_cast<int>(items.size()));
    return items[static_cast<std::size_t>(first + attempt) % items.size()];
}

// One edit of the control as the user makes it, the attempt-th of those the walk tries; what he
// did, for the report, or empty when the control offered nothing to change.
std::string BoundWalk::edit(QWidget* c, const Target& t, int attempt) {
    Rng rng(seed + static_cast<std::uint32_t>(qHash(QString::fromStdString(t.text()))));
    const QString before = shown(c, t.row, t.col);
    std::ostringstream did;
    if (auto* g = qobject_cast<Grid*>(c)) {
        clickCell(g, t.row, t.col);
        if (g->overlay() == nullptr) {
            const QModelIndex index =
                g->model()->index(t.row - g->FixedRows(), t.col - g->FixedCols());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
        }
        QWidget* editor = g->overlay();
        if (editor == nullptr || !editor->isVisible())
            return {};
        if (auto* box = qobject_cast<TextBox*>(editor)) {
            const QStringList texts = changing(e().pool(*g, t.col), before, rng);
            if (attempt >= texts.size())
                return {};
            if (!box->hasFocus())
                clickInto(box);
            typeOver(texts.at(attempt));
            did << "type \"" << texts.at(attempt).toStdString() << "\" into the cell";
        } else if (auto* list = qobject_cast<ComboBox*>(editor)) {
            const int item = otherItem(list, before, rng, attempt);
            if (item < 0)
                return {};
            did << "pick \"" << list->List(item).toStdString() << "\" in the cell";
            if (!chooseInPopup(list, item))
                did << " (no list opened)";
        }
        return did.str();
    }
    if (auto* box = qobject_cast<TextBox*>(c)) {
        // A check keeps the focus in a box whose value it refused: the user mends it with the
        // next text, until one is taken. Another attempt starts from another text.
        const QStringList texts = changing(e().pool(*box, -1), before, rng);
        for (const QString& text : texts.mid(attempt)) {
            if (!box->hasFocus() && !clickInto(box))
                return did.str() + " (the focus stayed elsewhere)";
            typeOver(text);
            key(Qt::Key_Tab);
            did << "type \"" << text.toStdString() << "\", Tab";
            if (!box->hasFocus())
                return did.str();
            did << " (refused); ";
        }
        return did.str() + " (nothing taken)";
    }
    if (auto* list = qobject_cast<ComboBox*>(c)) {
        const int item = otherItem(list, before, rng, attempt);
        if (item < 0)
            return {};
        did << "pick \"" << list->List(item).toStdString() << "\"";
        if (!chooseInPopup(list, item))
            did << " (no list opened)";
        return did.str();
    }
    const bool option = qobject_cast<OptionButton*>(c) != nullptr;
    auto* button = qobject_cast<QAbstractButton*>(c);
    if (button == nullptr)
        return {};
    QTest::mouseClick(button, Qt::LeftButton, {}, indicatorCentre(button, option));
    return "click";
}

// One edit of the control in a window freshly filled from the read, then what the window sends
// compared with what it sends unedited.
void BoundWalk::walkOne(Program& p, const Target& t, const Sent& base) {
    // The window may refuse what was typed: the user tries another value of the pool.
    constexpr int Attempts = 6;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        resetRadio();
        // A fresh window: the one the last edit left closed first.
        ASSERT_TRUE(p.main->host().Unload(e().form()));
        deleteClosedWindows();
        Form* w = start(p, false);
        ASSERT_NE(w, nullptr);
        e().showView(*w, t.view);
        QWidget* c = boundNamed(*w, t.control);
        ASSERT_TRUE(editable(c)) << "the control cannot be edited there";
        const int record = e().currentRecord(*w);
        const QString before = shown(c, t.row, t.col);
        const std::string did = edit(c, t, attempt);
        if (did.empty())
            return; // nothing offered to change: a cell with no editor, say
        const Sent sent = send(p, w);
        if ((!sent.written || !sent.saved) && attempt + 1 < Attempts)
            continue;
        ASSERT_TRUE(sent.written) << "after " << did << ": " << sent.said.toStdString();
        ASSERT_TRUE(sent.saved) << "after " << did << ": " << sent.said.toStdString();
        const QString after = shown(c, t.row, t.col);

        std::set<int> reach;
        e().footprint(t.control, t.row >= 0 ? t.row : record, t.col, reach);
        std::ostringstream stray;
        int strays = 0;
        bool own = false;
        for (int a = 0; a < emulator::Memory_Bytes; ++a) {
            const auto i = static_cast<std::size_t>(a);
            const int got = sent.radio[i];
            if (got == base.radio[i])
                continue;
            if (reach.count(a) != 0) {
                own = true;
            } else if (!(e().writes(a) && repaired(data[i], got)) && strays++ < 12) {
                stray << std::hex << "\n  0x" << a << ": 0x" << int(base.radio[i]) << " -> 0x"
                      << got;
            }
        }
        EXPECT_EQ(strays, 0) << "the Write changed bytes no edit of the control reaches, after "
                             << did << stray.str();
        const std::vector<FileSlot> places = e().fileSlots();
        ASSERT_EQ(sent.file.size(), places.size()) << "values in the saved file";
        std::ostringstream fileStray;
        int fileStrays = 0;
        bool fileOwn = false;
        for (std::size_t k = 0; k < places.size(); ++k) {
            const int got = sent.file[k];
            const int address = places[k].address;
            if (got == base.file[k])
                continue;
            if (address >= 0 && reach.count(address) != 0) {
                fileOwn = true;
            } else if (!(address >= 0 && repaired(data[static_cast<std::size_t>(address)], got)) &&
                       fileStrays++ < 12) {
                fileStray << "\n  value " << k << " (address 0x" << std::hex << address << std::dec
                          << "): " << base.file[k] << " -> " << got;
            }
        }
        EXPECT_EQ(fileStrays, 0) << "the Save changed values no edit of the control reaches, after "
                                 << did << fileStray.str();
        if (after != before) {
            EXPECT_TRUE(own) << "it shows \"" << after.toStdString() << "\" where it showed \""
                             << before.toStdString() << "\" after " << did
                             << ", and the Write sent none of its bytes changed";
            EXPECT_TRUE(fileOwn) << "it shows \"" << after.toStdString() << "\" where it showed \""
                                 << before.toStdString() << "\" after " << did
                                 << ", and the Save wrote none of its bytes changed";
        }
        return;
    }
}

TEST_P(BoundWalk, EveryFieldControlIsBoundAndAReadAndALoadFillEach) {
    resetRadio();
    Program p(radio, clock);
    ASSERT_TRUE(p.ok);
    Form* w = p.open(e());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(p.backTo(w));
    ASSERT_FALSE(w->boundControls().empty()) << "the editor binds no control";
    QStringList except;
    for (const NoField& n : e().showsNoField()) {
        except << n.control;
        EXPECT_NE(w->findChild<QWidget*>(n.control), nullptr)
            << n.control.toStdString() << " (" << n.why << ") is no control of the window";
    }
    EXPECT_TRUE(everyControlBound(*w, w->boundControls(), except));

    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "after a load of the editor's own file" : "after a read");
        markUsersChange(*w);
        const bool started =
            fromFile ? fileWork(p, e(), w, false, startFile) : readRadio(p, e(), w);
        ASSERT_TRUE(started) << p.lastPrompt().toStdString();
        ASSERT_TRUE(p.backTo(w));
        std::set<const QWidget*> seen;
        for (int v = 0; v < e().views(); ++v) {
            e().showView(*w, v);
            std::vector<QWidget*> inView;
            for (QWidget* c : w->boundControls())
                if (c->isVisible()) {
                    inView.push_back(c);
                    seen.insert(c);
                }
            EXPECT_TRUE(allHoldData(inView)) << "view " << v;
        }
        // Those the window never shows (their bytes go back as they came) hold data all the same.
        std::vector<QWidget*> hidden;
        for (QWidget* c : w->boundControls())
            if (seen.count(c) == 0)
                hidden.push_back(c);
        EXPECT_TRUE(allHoldData(hidden)) << "controls no view shows";
    }
}

TEST_P(BoundWalk, AnEditOfEachControlChangesItsOwnBytesOnly) {
    // What the window sends unedited, and where the walk goes.
    resetRadio();
    Program p(radio, clock);
    ASSERT_TRUE(p.ok);
    Sent base;
    std::vector<Target> all;
    {
        Form* w = start(p, false);
        ASSERT_NE(w, nullptr);
        all = targets(*w);
        base = send(p, w);
        ASSERT_TRUE(base.written) << base.said.toStdString();
        ASSERT_TRUE(base.saved) << base.said.toStdString();
    }
    ASSERT_FALSE(all.empty());
    for (const Target& t : all) {
        SCOPED_TRACE(t.text());
        walkOne(p, t, base);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, BoundWalk, ::testing::ValuesIn(params()), paramName);

} // namespace
} // namespace zepha::test::edits
