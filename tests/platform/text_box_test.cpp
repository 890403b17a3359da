/*
 * Exercises TextBox from the keyboard and from code. Change runs only when the text really
 * differs, including a nested run started by the handler itself. KeyPress gets each typed
 * character code by reference: the filter may refuse it by setting 0, or replace it. Delete and
 * the cursor keys never reach the filter, while Backspace, Enter and Escape do. textKeptByTyping
 * and setMaxLength both count the text left after the selection is removed. The refused flag
 * clears on a user change, fill or showCommitted.
 */
#include "platform/text_box.h"

#include "platform/check_box.h"

#include "support/qt_test.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zepha {
namespace {

// The repeated setText calls add nothing, so the handler sees three texts: "136.02500",
// Backspace's "136.0250", then "".
TEST(TextBoxChange, RunsOnceForEveryChangeOfTheTextAndNeverForTheSameText) {
    TextBox box("Text_Freq_a");
    std::vector<QString> seen;
    box.Change = [&] { seen.push_back(box.Text()); };

    box.setText("136.02500");
    box.setText("136.02500");
    QTest::keyClick(&box, Qt::Key_Backspace);
    box.setText("");
    box.setText("");

    EXPECT_EQ(seen, (std::vector<QString>{"136.02500", "136.0250", ""}));
}

// A change check that puts a fixed text back (as a range check does) ends after one nested run.
TEST(TextBoxChange, HandlerThatSetsTheTextAgainEnds) {
    TextBox box("Text_chann_total");
    int runs = 0;
    box.Change = [&] {
        ++runs;
        // "129" fails the check and is replaced by "128". That value passes, so the nested run
        // writes nothing and the chain stops.
        if (box.Text().toInt() < 1 || box.Text().toInt() > 128) {
            box.setText("128");
        }
    };

    box.setText("12");
    QTest::keyClick(&box, '9');

    EXPECT_EQ(box.Text(), "128");
    EXPECT_EQ(runs, 3); // "12", "129", and the "128" the check wrote
}

struct KeyCase {
    std::string name;
    KeyPressHandler handler;
    QString typed;        // characters typed one by one
    Qt::Key key;          // then this key, unless Qt::Key_unknown
    QString expectedText; // text of the box afterwards
    std::vector<int> expectedCodes;

    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

class TextBoxKeyPress : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TextBoxKeyPress, FiltersEachTypedCharacter) {
    const KeyCase& c = GetParam();
    TextBox box("Text1");
    std::vector<int> codes;
    // The code is recorded before the filter runs, so expectedCodes list the keys as typed, not as
    // filtered.
    box.KeyPress = [&](int& key) {
        codes.push_back(key);
        c.handler(key);
    };

    QTest::keyClicks(&box, c.typed);
    if (c.key != Qt::Key_unknown) {
        QTest::keyClick(&box, c.key);
    }

    EXPECT_EQ(box.Text(), c.expectedText);
    EXPECT_EQ(codes, c.expectedCodes);
}

// Zero refuses the character: "1a.2" leaves "12".
void digitsOnly(int& key) {
    if (key < '0' || key > '9') {
        key = 0;
    }
}

// 'a' - 'A' is 32, so 'd' (100) becomes 'D' (68).
void upperCase(int& key) {
    if (key >= 'a' && key <= 'z') {
        key -= 'a' - 'A';
    }
}

void refuseLetters(int& key) {
    if (QChar(key).isLetter()) {
        key = 0;
    }
}

void refuseBackspace(int& key) {
    // 8 is the code Backspace reaches the filter with; refusing it keeps "45".
    if (key == 8) {
        key = 0;
    }
}

// Shows which keys reach the filter at all: Enter as 13, Escape as 27, and Delete not at all.
void refuseAll(int& key) {
    key = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxKeyPress,
    ::testing::Values(
        KeyCase{"refused", digitsOnly, "1a.2", Qt::Key_unknown, "12", {'1', 'a', '.', '2'}},
        KeyCase{"replaced", upperCase, "d0n", Qt::Key_unknown, "D0N", {'d', '0', 'n'}},
        KeyCase{"backspace_refused", refuseBackspace, "45", Qt::Key_Backspace, "45", {'4', '5', 8}},
        KeyCase{
            "backspace_passed", refuseLetters, "4x5", Qt::Key_Backspace, "4", {'4', 'x', '5', 8}},
        // Delete and the cursor keys type nothing: the filter never sees them.
        KeyCase{"delete_unseen", refuseAll, "", Qt::Key_Delete, "", {}},
        KeyCase{"enter_seen", refuseAll, "", Qt::Key_Return, "", {13}},
        KeyCase{"escape_seen", refuseAll, "", Qt::Key_Escape, "", {27}}),
    [](const auto& info) { return info.param.name; });

TEST(TextBoxKeyPress, DeleteStillEditsWhenEveryTypedKeyIsRefused) {
    TextBox box("Text1");
    box.setText("145");
    box.KeyPress = refuseAll;
    int changes = 0;
    box.Change = [&] { ++changes; };

    box.setCursorPosition(0);
    // The cursor is at 0, so the plain Delete turns "145" into "45". The second event carries the
    // character "\x7f" and must still delete, not be filtered, leaving "5". Each deletion runs
    // Change once.
    QTest::keyClick(&box, Qt::Key_Delete);
    QKeyEvent x11Delete(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QCoreApplication::sendEvent(&box, &x11Delete);

    EXPECT_EQ(box.Text(), "5");
    EXPECT_EQ(changes, 2);
}

TEST(TextBoxKeyPress, FiltersTextCommittedByAnInputMethod) {
    TextBox box("Text_menu_pwd");
    box.KeyPress = digitsOnly;

    QInputMethodEvent commit;
    // The committed string is filtered one character at a time: the non-digit is dropped and "13"
    // is left.
    commit.setCommitString(QStringLiteral("1二3"));
    QCoreApplication::sendEvent(&box, &commit);

    EXPECT_EQ(box.Text(), "13");
}

// A rule that refuses a character at a length limit counts what the character leaves of the
// text: typed over a selection, the text without it. Selections are made with the keys.
TEST(TextBoxKeyPress, ALengthRuleCountsTheTextTheKeyLeaves) {
    TextBox box("Text_Freq_a");
    std::vector<QString> seen;
    // Nine characters at most, as a frequency box holds them.
    box.KeyPress = [&](int& key) {
        // Control codes such as Backspace (8) skip the length rule, so a full box can still be
        // edited.
        if (key < ' ')
            return;
        seen.push_back(box.textKeptByTyping());
        // A kept text of more than 8 characters refuses the key, which caps the text at nine. "7"
        // typed at the end of the full "146.52500" sees all nine and is refused. With "00"
        // selected, "7" sees "146.525" (7) and "5" sees "146.5257" (8), so both pass.
        if (box.textKeptByTyping().size() > 8)
            key = 0;
    };
    box.setText("146.52500");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, "7");
    EXPECT_EQ(box.Text(), "146.52500") << "full, and nothing selected";

    QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(&box, "146.55");
    EXPECT_EQ(box.Text(), "146.55");

    box.setText("146.52500");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(&box, "75");
    EXPECT_EQ(box.Text(), "146.52575") << "the second 5 finds the box full again";
    EXPECT_EQ(seen, (std::vector<QString>{"146.52500", "", "1", "14", "146", "146.", "146.5",
                                          "146.525", "146.5257"}));
}

TEST(TextBoxMaxLength, ATypedCharacterReplacesTheSelectionFirst) {
    TextBox box("Text_PON_MSG_U");
    box.setMaxLength(6);
    box.setText("ABCDEF");
    QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
    // With everything selected, "X" replaces the whole text and "Y" follows it, giving "XY" within
    // the limit of 6.
    QTest::keyClicks(&box, "XY");
    EXPECT_EQ(box.Text(), "XY");

    box.setText("ABCDEF");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    // "EF" is selected, so "1" replaces it to give "ABCD1" and "2" fills the sixth place. "3" is
    // then cut off by the limit.
    QTest::keyClicks(&box, "123");
    EXPECT_EQ(box.Text(), "ABCD12");
}

// A value a check refused stands until the user changes it, or a show or a commit replaces it.
TEST(TextBoxRefused, StandsUntilTheValueChangesOrIsShownAfresh) {
    TextBox box("Text_Ani");
    CheckBox check("Check_Ptt_P");
    box.fill("987");
    QTest::keyClicks(&box, "6");
    EXPECT_FALSE(box.refused()) << "typed, not yet checked";
    // refuse marks the box's current value. Only the changes checked below clear the mark.
    refuse(box);
    EXPECT_TRUE(box.refused());
    QTest::keyClicks(&box, "5");
    EXPECT_FALSE(box.refused()) << "changed since";
    refuse(box);
    box.fill("9876");
    EXPECT_FALSE(box.refused()) << "shown afresh";
    refuse(box);
    box.showCommitted("12");
    EXPECT_FALSE(box.refused()) << "a commit taken";
    refuse(check);
    EXPECT_TRUE(check.refused());
    // A check box's mark clears the same way, when its value is set.
    check.setValue(1);
    EXPECT_FALSE(check.refused());
}

TEST(TextBoxMaxLength, ZeroMeansNoLimit) {
    TextBox box("Text1");
    box.setMaxLength(3);
    QTest::keyClicks(&box, "12345");
    EXPECT_EQ(box.Text(), "123");

    // Zero lifts the limit, so the typed "45" is added in full and MaxLength reads back 0.
    box.setMaxLength(0);
    QTest::keyClicks(&box, "45");
    EXPECT_EQ(box.Text(), "12345");
    EXPECT_EQ(box.MaxLength(), 0);
}

} // namespace
} // namespace zepha
