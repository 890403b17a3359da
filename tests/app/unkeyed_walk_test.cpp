// Every box and every list with a text part, in every editor, given text the other ways a
// user's desktop has besides the keyboard: pastes from the X selections another program holds (a
// middle click, Shift+Insert) and a drop from another program onto it while the keyboard is
// elsewhere. After each, once the user has left the box or the window, the window shows what a
// fresh show of its bytes gives (a refused value stands for him to mend); at the end a Write and a
// Save, which a new window shows as the edited window showed. Run on Xvfb with a window manager,
// the other program a separate X client (zepha-x-peer).
#include "edit_program.h"
#include "edit_sequences.h"
#include "shown_checks.h"

#include "emulator/sample_memory.h"
#include "platform/combo_box.h"
#include "platform/text_box.h"
#include "support/x_peer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace zepha::test::edits {
namespace {

// What another program selected: a number too long for any box of the program, and a word.
const QString Primary_Text = QStringLiteral("60999");
const QString Clipboard_Text = QStringLiteral("OFFON");

QLineEdit* lineOf(QWidget* c) {
    if (auto* box = qobject_cast<TextBox*>(c))
        return box->Locked() ? nullptr : box;
    if (auto* list = qobject_cast<ComboBox*>(c))
        return list->isEditable() ? list->lineEdit() : nullptr;
    return nullptr;
}

bool isRefused(const QWidget* c) {
    const auto* state = dynamic_cast<const FillState*>(c);
    return state != nullptr && state->refused();
}

class UnkeyedWalk : public ::testing::TestWithParam<Param> {
protected:
    const EditorCase& e() const { return *GetParam().editor; }

    // The boxes and lists with a text part, each on the first view that shows it.
    std::vector<std::pair<int, QString>> lines(Form& w) {
        std::vector<std::pair<int, QString>> out;
        std::set<QString> seen;
        for (int v = 0; v < e().views(); ++v) {
            e().showView(w, v);
            for (QWidget* c : w.boundControls())
                if (usable(c) && lineOf(c) != nullptr && seen.insert(c->objectName()).second)
                    out.emplace_back(v, c->objectName());
        }
        return out;
    }

    // The control of that name in view, as the user can reach it; nullptr when he cannot.
    QWidget* reach(Form& w, int view, const QString& name) {
        QWidget* c = boundNamed(w, name);
        if (!usable(c)) {
            e().showView(w, view);
            c = boundNamed(w, name);
        }
        return usable(c) ? c : nullptr;
    }

    // A value refused stands: the user types back what the control showed, and leaves it.
    void mend(QWidget* c, const QString& original) {
        for (int i = 0; i < 2 && isRefused(c); ++i) {
            if (!clickInto(lineOf(c)))
                return;
            typeOver(original);
            key(Qt::Key_Tab);
        }
    }

    emulator::EmulatedRadio radio{emulator::sampleMemory()};
    emulator::VirtualClock clock;
    std::unique_ptr<Program> p;
    QTemporaryDir temp;
};

TEST_P(UnkeyedWalk, WhatAPasteOrADropLeavesIsWhatTheWindowShowsAndSends) {
    ASSERT_TRUE(temp.isValid());
    radio.altIdent = e().ident();
    p = std::make_unique<Program>(radio, clock);
    ASSERT_TRUE(p->ok);
    Form* w = p->open(e());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(p->backTo(w));
    ASSERT_TRUE(readRadio(*p, e(), w));
    ASSERT_TRUE(p->backTo(w));

    const struct {
        const char* how;
        QClipboard::Mode mode;
        QString text;
    } pastes[] = {
        {"a middle click", QClipboard::Selection, Primary_Text},
        {"Shift+Insert", QClipboard::Clipboard, Clipboard_Text},
    };
    for (const auto& [view, name] : lines(*w)) {
        for (const auto& paste : pastes) {
            const std::string what =
                name.toStdString() + ": " + paste.how + " of \"" + paste.text.toStdString() + "\"";
            QWidget* c = reach(*w, view, name);
            ASSERT_NE(c, nullptr) << what;
            const QString original = lineOf(c)->text();
            const XSelectionOwner owner(paste.mode, paste.text);
            ASSERT_TRUE(owner.ready()) << what;
            p->backTo(w);
            QLineEdit* line = lineOf(c);
            if (!clickInto(line))
                continue;
            if (paste.mode == QClipboard::Selection)
                QTest::mouseClick(line, Qt::MiddleButton);
            else
                key(Qt::Key_Insert, Qt::ShiftModifier);
            // Left with Tab, once more where a check kept the keyboard after it corrected the
            // value.
            key(Qt::Key_Tab);
            if (!isRefused(c) && QApplication::focusWidget() == c)
                key(Qt::Key_Tab);
            EXPECT_TRUE(showsItsBytes(e(), *w)) << what;
            mend(c, original);
        }

        // Dropped while the keyboard is in another control; then the user goes to another
        // window and back.
        const std::string what = name.toStdString() + ": a drop of \"" +
                                 Primary_Text.toStdString() + "\" from another program";
        QWidget* c = reach(*w, view, name);
        ASSERT_NE(c, nullptr) << what;
        const QString original = lineOf(c)->text();
        if (QApplication::focusWidget() == c)
            key(Qt::Key_Tab);
        QLineEdit* line = lineOf(c);
        const XDropOutcome dropped = xDropOutcome(
            line->mapToGlobal(QPoint(line->width() - 4, line->height() / 2)), Primary_Text);
        ASSERT_NE(dropped, XDropOutcome::Failed) << what;
        EXPECT_TRUE(showsItsBytes(e(), *w)) << what;
        toAnotherWindowAndBack(*p, w);
        EXPECT_TRUE(showsItsBytes(e(), *w)) << what << ", the window left";
        mend(c, original);
    }

    // What the window shows now is what it sends.
    ASSERT_TRUE(p->backTo(w));
    const bool written = writeRadio(*p, e(), w);
    EXPECT_TRUE(written) << "the Write did not complete: " << p->lastPrompt().toStdString();
    const Snapshot edited = everyView(e(), *w);
    p->backTo(w);
    const QString file = temp.filePath(QStringLiteral("saved") + QLatin1String(e().fileSuffix()));
    Form* same = w;
    const bool saved = fileWork(*p, e(), same, true, file);
    EXPECT_TRUE(saved) << "the Save did not complete: " << p->lastPrompt().toStdString();
    p.reset();
    if (written) {
        EXPECT_TRUE(showsAfresh(radio, clock, e(), From::Radio, {}, edited)) << "after the Write";
    }
    if (saved) {
        EXPECT_TRUE(showsAfresh(radio, clock, e(), From::File, file, edited)) << "after the Save";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, UnkeyedWalk, ::testing::ValuesIn(params()), paramName);

} // namespace
} // namespace zepha::test::edits
