#include "platform/combo_box.h"

#include "support/qt_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zepha {

static void PrintTo(ComboStyle style, std::ostream* out) {
    *out << (style == ComboStyle::DropdownCombo ? "DropdownCombo" : "DropdownList");
}

namespace {

// Records which handlers ran, in order, as "Click 2" (with the index then selected) and
// "Change <text>".
struct Recorder {
    explicit Recorder(ComboBox& combo) {
        combo.Click = [&] { events.push_back("Click " + std::to_string(combo.ListIndex())); };
        combo.Change = [&] { events.push_back("Change " + combo.Text().toStdString()); };
    }
    std::vector<std::string> events;
};

void fill(ComboBox& combo) {
    for (const char* item : {"VHF", "UHF", "OFF"}) {
        combo.AddItem(item);
    }
}

class ComboBoxBothStyles : public ::testing::TestWithParam<ComboStyle> {};

TEST_P(ComboBoxBothStyles, FillingRunsNothingAndLeavesNoSelection) {
    ComboBox combo("Combo_Band_A", nullptr, GetParam());
    Recorder recorder(combo);

    fill(combo);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(combo.currentText(), ""); // what the user sees
    EXPECT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.List(1), "UHF");

    combo.setListIndex(1);
    combo.Clear();
    fill(combo);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(combo.currentText(), "");

    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Click 1"}));
}

TEST_P(ComboBoxBothStyles, SettingListIndexRunsClickOnlyWhenItChanges) {
    ComboBox combo("Combo_Band_A", nullptr, GetParam());
    fill(combo);
    Recorder recorder(combo);

    combo.setListIndex(1);
    EXPECT_EQ(combo.Text(), "UHF");
    combo.setListIndex(1);
    combo.setListIndex(3);  // no such item
    combo.setListIndex(-2); // no such item
    EXPECT_EQ(combo.ListIndex(), 1);
    combo.setListIndex(-1);
    EXPECT_EQ(combo.Text(), "");
    combo.setListIndex(0);

    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Click 1", "Click 0"}));
}

TEST_P(ComboBoxBothStyles, ArrowKeySelectionRunsClickAndNoChange) {
    ComboBox combo("Combo_sql", nullptr, GetParam());
    fill(combo);
    combo.setListIndex(0);
    Recorder recorder(combo);

    QTest::keyClick(&combo, Qt::Key_Down);

    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.Text(), "UHF");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Click 1"}));
}

// Filling in one pass leaves the list exactly as filling item by item does, whatever the box
// showed before: the items, the selection, the text part, and no handler run.
TEST_P(ComboBoxBothStyles, FillingInOnePassEqualsFillingItemByItem) {
    const std::vector<QString> items = {"0.000", "0.050", "99.950"};
    const struct {
        const char* name;
        std::function<void(ComboBox&)> before;
    } cases[] = {
        {"empty", [](ComboBox&) {}},
        {"item selected",
         [](ComboBox& c) {
             fill(c);
             c.setListIndex(2);
         }},
        {"text set", [](ComboBox& c) { c.setText("UHF"); }},
        {"selected, then emptied",
         [](ComboBox& c) {
             fill(c);
             c.setListIndex(1);
             c.Clear();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComboBox byItem("Combo_Offset_A", nullptr, GetParam());
        ComboBox inOnePass("Combo_Offset_A", nullptr, GetParam());
        c.before(byItem);
        c.before(inOnePass);
        Recorder byItemEvents(byItem);
        Recorder inOnePassEvents(inOnePass);

        for (const QString& item : items)
            byItem.AddItem(item);
        inOnePass.AddItems(QStringList(items.begin(), items.end()));

        ASSERT_EQ(inOnePass.ListCount(), byItem.ListCount());
        for (int i = 0; i < byItem.ListCount(); ++i)
            EXPECT_EQ(inOnePass.List(i), byItem.List(i));
        EXPECT_EQ(inOnePass.ListIndex(), byItem.ListIndex());
        EXPECT_EQ(inOnePass.Text(), byItem.Text());
        EXPECT_EQ(inOnePass.currentText(), byItem.currentText());
        EXPECT_EQ(inOnePass.minimumSizeHint(), byItem.minimumSizeHint());
        EXPECT_TRUE(byItemEvents.events.empty());
        EXPECT_TRUE(inOnePassEvents.events.empty());
    }
}

// The Qt warnings said while it lives, kept instead of failing the test.
class QtWarnings {
public:
    QtWarnings() { previous_ = qInstallMessageHandler(keep); }
    ~QtWarnings() {
        qInstallMessageHandler(previous_);
        said_.clear();
    }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;
    const std::vector<QString>& said() const { return said_; }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            said_.push_back(message);
    }
    static inline std::vector<QString> said_;
    QtMessageHandler previous_ = nullptr;
};

// A fill takes an item of the list or -1: the window maps what data holds to one first (or to a
// text). Any other index is the window's fault: the list shows what it showed, runs nothing and
// says which list was filled with what.
TEST_P(ComboBoxBothStyles, AFillOutsideTheListChangesNothingAndIsReported) {
    const struct {
        const char* name;
        bool withItems;
        int selected; // before the fill
        int index;
        bool fault;
    } cases[] = {
        {"past the last item", true, 1, 3, true}, {"far past the last item", true, -1, 255, true},
        {"below -1", true, 2, -2, true},          {"into an empty list", false, -1, 0, true},
        {"the last item", true, 1, 2, false},     {"no item", true, 1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComboBox combo("Combo_Band_A", nullptr, GetParam());
        if (c.withItems)
            fill(combo);
        combo.setListIndex(c.selected);
        const QString textBefore = combo.Text();
        Recorder recorder(combo);
        QtWarnings warnings;

        combo.fill(c.index);

        EXPECT_TRUE(recorder.events.empty());
        if (c.fault) {
            EXPECT_EQ(combo.ListIndex(), c.selected);
            EXPECT_EQ(combo.Text(), textBefore);
            EXPECT_EQ(warnings.said(),
                      (std::vector<QString>{
                          QString("ComboBox Combo_Band_A: filled with item %1 of a list of %2; "
                                  "nothing changed")
                              .arg(c.index)
                              .arg(combo.ListCount())}));
        } else {
            EXPECT_EQ(combo.ListIndex(), c.index);
            EXPECT_TRUE(warnings.said().empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, ComboBoxBothStyles,
                         ::testing::Values(ComboStyle::DropdownCombo, ComboStyle::DropdownList),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// A tone shown as text selects no item, even when the text is an item's: only a choice does.
TEST(ComboBoxText, SettingTheTextRunsChangeAndLeavesNoSelection) {
    ComboBox combo("Combo_r_ctdcs_a");
    fill(combo);
    combo.setListIndex(2);
    Recorder recorder(combo);

    combo.setText("88.5");
    combo.setText("88.5");
    combo.setText("UHF");

    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Change 88.5", "Change UHF"}));
}

TEST(ComboBoxText, DropdownListTextSelectsTheItemOfThatText) {
    ComboBox combo("Combo_type", nullptr, ComboStyle::DropdownList);
    fill(combo);
    Recorder recorder(combo);

    combo.setText("OFF");
    combo.setText("OFF");
    combo.setText("off");

    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Click 2"}));
}

TEST(ComboBoxTyping, EditLeavesNoSelectionBeforeChangeRuns) {
    ComboBox combo("Combo_Band_A");
    fill(combo);
    combo.setListIndex(1);
    Recorder recorder(combo);
    int indexSeenByChange = 99;
    combo.Change = [&] { indexSeenByChange = combo.ListIndex(); };

    QTest::keyClick(&combo, Qt::Key_Backspace);

    EXPECT_EQ(combo.Text(), "UH");
    EXPECT_EQ(indexSeenByChange, -1);
    EXPECT_EQ(combo.ListIndex(), -1);
}

// The band list's guard: an edit that leaves no item selected selects the first item, which runs
// Click; the Change that selection could cause must not start the guard over.
TEST(ComboBoxTyping, GuardThatSelectsAnItemFromChangeEnds) {
    ComboBox combo("Combo_Band_A");
    fill(combo);
    combo.setListIndex(1);
    combo.KeyPress = [](int& key) { key = 0; };
    Recorder recorder(combo);
    combo.Change = [&] {
        recorder.events.push_back("Change " + combo.Text().toStdString());
        if (combo.ListIndex() < 0) {
            combo.setListIndex(0);
        }
    };

    QTest::keyClick(&combo, 'x'); // refused
    combo.lineEdit()->setCursorPosition(0);
    QTest::keyClick(&combo, Qt::Key_Delete); // still edits

    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(combo.Text(), "VHF");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Change HF", "Click 0"}));
}

TEST(ComboBoxTyping, KeyPressCanReplaceTheTypedCharacter) {
    ComboBox combo("Combo_r_ctdcs_a");
    combo.KeyPress = [](int& key) {
        if (key == 'd' || key == 'n') {
            key -= 'a' - 'A';
        }
    };

    QTest::keyClicks(&combo, "d023n");

    EXPECT_EQ(combo.Text(), "D023N");
}

// A change tells what the user types (a key that gives a character, Backspace included, and an
// input method's text) from every other edit of the text part: Delete, a paste, code.
TEST(ComboBoxTyping, AChangeTellsWhetherItWasTyped) {
    ComboBox combo("Combo_r_ctdcs_a");
    fill(combo);
    std::vector<std::string> seen;
    combo.Change = [&] {
        seen.push_back(combo.Text().toStdString() + (combo.typedChange() ? " typed" : ""));
    };
    QApplication::clipboard()->setText("9");
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"7 typed", [&] { QTest::keyClick(&combo, '7'); }},
        {"7. typed", [&] { QTest::keyClick(&combo, '.'); }},
        {"7 typed", [&] { QTest::keyClick(&combo, Qt::Key_Backspace); }},
        {"67", [&] { combo.setText("67"); }},
        {"7",
         [&] {
             combo.lineEdit()->setCursorPosition(0);
             QTest::keyClick(&combo, Qt::Key_Delete);
         }},
        {"97", [&] { QTest::keyClick(&combo, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"987 typed",
         [&] {
             QInputMethodEvent composed;
             composed.setCommitString("8");
             QApplication::sendEvent(&combo, &composed);
         }},
    };
    for (const auto& [expected, edit] : edits) {
        SCOPED_TRACE(expected);
        seen.clear();
        edit();
        EXPECT_EQ(seen, std::vector<std::string>{expected});
        EXPECT_FALSE(combo.typedChange()) << "only while the change runs";
    }
}

// Typing an item's text and pressing Enter or leaving the box is not a choice.
TEST(ComboBoxTyping, TypedTextOfAnItemSelectsNothing) {
    ComboBox combo("Combo_r_ctdcs_a");
    fill(combo);
    Recorder recorder(combo);

    QTest::keyClicks(&combo, "OFF");
    QTest::keyClick(&combo, Qt::Key_Return);
    emit combo.lineEdit()->editingFinished();

    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "OFF");
    EXPECT_EQ(recorder.events.back(), "Change OFF");
}

// After typing, choosing from the list the item that was selected before is a new selection.
TEST(ComboBoxTyping, ChoosingTheFormerItemAfterAnEditRunsClick) {
    ComboBox combo("Combo_sql");
    fill(combo);
    combo.setListIndex(1);
    QTest::keyClick(&combo, 'x');
    Recorder recorder(combo);

    combo.showPopup();
    QTest::keyClick(combo.view(), Qt::Key_Return);

    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.Text(), "UHF");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Click 1"}));
}

} // namespace
} // namespace zepha
