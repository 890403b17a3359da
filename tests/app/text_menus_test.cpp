// Every box of every editor whose check speaks on a change (on each change of its text, not on
// leaving it), changed the other ways a user has at hand: each entry of its right-click menu that
// changes the text, and a drop. The check's message is a real message box, answered as a user
// answers it, whose event loop runs while the entry or the drop is still being dispatched: the
// program runs on, the menu lasts until its entry has run, and the box shows what the check
// left, as when the same text comes by the keyboard. Run on Xvfb, with a window manager.
#include "edit_program.h"
#include "edit_sequences.h"

#include "emulator/sample_memory.h"
#include "emulator/virtual_clock.h"
#include "platform/combo_box.h"
#include "platform/grid.h"
#include "platform/text_box.h"
#include "support/answered_boxes.h"
#include "support/grid_clicks.h"
#include "support/qt_test.h"
#include "support/text_menus.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace zepha::test::edits {
namespace {

// A text line of the window: a text box, the text part of a list, or a grid column's cell editor.
struct Line {
    QString name; // as a failure names it
    QWidget* control;
    int view; // the page or record it is on
    int col;  // a grid's column; -1 for a box or a list
    // Brings the line up with the keyboard in it (a cell editor opened over its cell); nullptr
    // when it does not come.
    std::function<QLineEdit*()> open;
};

QLineEdit* lineOf(QWidget* w) {
    if (auto* box = qobject_cast<TextBox*>(w))
        return box;
    if (auto* list = qobject_cast<ComboBox*>(w))
        return list->isEditable() ? list->lineEdit() : nullptr;
    return nullptr;
}

// Shows the text as data gave it: no handler runs.
void restore(QLineEdit* line, const QString& text) {
    for (QWidget* w = line; w != nullptr; w = w->parentWidget()) {
        if (auto* box = qobject_cast<TextBox*>(w)) {
            box->fill(text);
            return;
        }
        if (auto* list = qobject_cast<ComboBox*>(w)) {
            list->fillText(text);
            return;
        }
    }
}

// What a user may put on the clipboard or drag into a box: the editor's own pool of typed values
// and a few that no check of a short number takes.
QStringList probes(const EditorCase& e, const Line& l) {
    QStringList all = e.pool(*l.control, l.col);
    all << QString() << QStringLiteral("999") << QStringLiteral("1234567890123")
        << QStringLiteral("1234567890123456789012345678");
    all.removeDuplicates();
    return all;
}

class TextMenus : public ::testing::TestWithParam<Param> {
protected:
    const EditorCase& e() const { return *GetParam().editor; }

    std::vector<Line> lines(Form& w) {
        std::vector<Line> out;
        std::set<QString> families;
        for (int view = 0; view < e().views(); ++view) {
            e().showView(w, view);
            for (QWidget* c : w.boundControls()) {
                if (auto* g = qobject_cast<Grid*>(c)) {
                    if (!usable(g) || g->Rows() <= g->FixedRows())
                        continue;
                    for (int col = g->FixedCols(); col < g->Cols(); ++col) {
                        const QString name =
                            QStringLiteral("%1 column %2").arg(g->objectName()).arg(col);
                        if (!families.insert(name).second)
                            continue;
                        const int row = g->FixedRows();
                        out.push_back(
                            {name, g, view, col, [this, &w, g, view, row, col]() -> QLineEdit* {
                                 e().showView(w, view);
                                 clickCell(g, row, col);
                                 if (g->overlay() == nullptr) {
                                     const QModelIndex i = g->model()->index(row - g->FixedRows(),
                                                                             col - g->FixedCols());
                                     QTest::mouseDClick(g->viewport(), Qt::LeftButton, {},
                                                        g->visualRect(i).center());
                                 }
                                 QLineEdit* line = lineOf(g->overlay());
                                 if (line == nullptr || !line->isVisible())
                                     return nullptr;
                                 if (!line->hasFocus())
                                     clickInto(line);
                                 return line;
                             }});
                    }
                    continue;
                }
                QLineEdit* line = lineOf(c);
                if (line == nullptr || !usable(c) || line->isReadOnly())
                    continue;
                // One of a row of boxes alike stands for them all.
                if (!families.insert(member(c->objectName()).first).second)
                    continue;
                out.push_back({c->objectName(), c, view, -1, [this, &w, c, view]() -> QLineEdit* {
                                   e().showView(w, view);
                                   QLineEdit* line = lineOf(c);
                                   if (!usable(c) || !clickInto(line))
                                       return nullptr;
                                   return line;
                               }});
            }
        }
        return out;
    }

    std::vector<QString> saidSince(std::size_t from) const {
        std::vector<QString> texts;
        for (std::size_t i = from; i < p->prompts.shown().size(); ++i)
            texts.push_back(p->prompts.shown()[i].text);
        return texts;
    }

    emulator::EmulatedRadio radio{emulator::sampleMemory()};
    emulator::VirtualClock clock;
    std::unique_ptr<Program> p;
    AnsweredBoxes real{AnsweredBoxes::Press::Enter};
};

enum class Way { Cut, Delete, Paste, Drop };

const char* wayName(Way w) {
    switch (w) {
    case Way::Cut:
        return "Cut";
    case Way::Delete:
        return "Delete";
    case Way::Paste:
        return "Paste";
    case Way::Drop:
        break;
    }
    return "a drop";
}

TEST_P(TextMenus, AMessageOverAMenuEntryOrADropLeavesTheProgramRunningAndTheBoxAsItsCheckLeftIt) {
    radio.altIdent = e().ident();
    p = std::make_unique<Program>(radio, clock);
    ASSERT_TRUE(p->ok);
    Form* w = p->open(e());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(p->backTo(w));
    ASSERT_TRUE(readRadio(*p, e(), w));
    ASSERT_TRUE(p->backTo(w));

    int spoke = 0;
    int entries = 0;
    QStringList spokeIn;
    for (const Line& l : lines(*w)) {
        QLineEdit* line = l.open();
        if (line == nullptr || line->isReadOnly())
            continue;
        const QString original = line->text();
        int speaking = 0;
        for (const QString& v : probes(e(), l)) {
            if (speaking == 3)
                break;
            // What the check does with the text when it comes by the keyboard's way (Ctrl+V,
            // typing over the selection), its messages answered at once.
            p->prompts.whileShown = nullptr;
            line = l.open();
            if (line == nullptr)
                break;
            restore(line, original);
            line->selectAll();
            std::size_t before = p->prompts.shown().size();
            line->insert(v);
            if (p->prompts.shown().size() == before)
                continue;
            ++speaking;
            ++spoke;
            spokeIn << QStringLiteral("%1 \"%2\"").arg(l.name, v);
            const std::vector<QString> said = saidSince(before);
            const QString left = line->text();
            // The drop puts its text where it falls, into what the box holds.
            line = l.open();
            restore(line, original);
            line->deselect();
            line->setCursorPosition(line->cursorPositionAt(line->rect().center()));
            before = p->prompts.shown().size();
            line->insert(v);
            const std::vector<QString> saidOnDrop = saidSince(before);
            const QString leftOnDrop = line->text();

            // The same change by the menu and by a drop, the messages on the screen.
            p->prompts.whileShown = [this](const Prompt& shown) { real.show(shown); };
            std::vector<Way> ways;
            if (v.isEmpty())
                ways = {Way::Cut, Way::Delete};
            else
                ways = {Way::Paste};
            if (!saidOnDrop.empty())
                ways.push_back(Way::Drop);
            for (Way way : ways) {
                SCOPED_TRACE(QStringLiteral("%1: %2 of \"%3\" over \"%4\"")
                                 .arg(l.name, QLatin1String(wayName(way)), v, original)
                                 .toStdString());
                line = l.open();
                ASSERT_NE(line, nullptr);
                restore(line, original);
                before = p->prompts.shown().size();
                std::shared_ptr<MenuPick> picked;
                if (way == Way::Drop) {
                    dropText(*line, v);
                } else {
                    if (way == Way::Paste)
                        QGuiApplication::clipboard()->setText(v);
                    line->selectAll();
                    picked = pickFromMenu(*line,
                                          way == Way::Paste ? "Paste"
                                          : way == Way::Cut ? "Cut"
                                                            : "Delete",
                                          entries++ % 2 == 0 ? Pick::Mouse : Pick::Keys);
                }
                // A pick returns once all it ran is done. A drop's check comes from the event
                // loop, which looks for the message only between events: once it is there, the
                // check has run whole, its messages answered.
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return p->prompts.shown().size() > before; }, 10000))
                    << "no message came";
                if (picked) {
                    EXPECT_TRUE(picked->chosen);
                    EXPECT_FALSE(picked->goneTooEarly) << "the menu was freed while its entry ran";
                }
                EXPECT_EQ(saidSince(before), way == Way::Drop ? saidOnDrop : said);
                EXPECT_EQ(line->text(), way == Way::Drop ? leftOnDrop : left);
            }
        }
        if (line = l.open(); line != nullptr) {
            p->prompts.whileShown = nullptr;
            restore(line, original);
        }
    }
    RecordProperty("checks_that_spoke", spokeIn.join(QStringLiteral(", ")).toStdString());
    p.reset();
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, TextMenus, ::testing::ValuesIn(params()), paramName);

} // namespace
} // namespace zepha::test::edits
