// A control filled from data runs no handler and stays unedited until the user (or code acting
// on the user's change) changes it.
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/frame.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

#include "support/qt_test.h"
#include "support/user_mark.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace zepha {
namespace {

// One kind of control, driven the same way for every case.
struct Driven {
    std::unique_ptr<QWidget> holder;
    FillState* state = nullptr;
    std::function<void()> fillOne;  // fills the value "1" (or its kind's equivalent)
    std::function<void()> fillTwo;  // fills another value
    std::function<void()> userEdit; // the user changes the value
    std::function<void()> codeSet;  // code sets another value outside a fill
    int handlerRuns = 0;
};

struct KindCase {
    std::string name;
    std::function<std::unique_ptr<Driven>()> make;
    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

std::unique_ptr<Driven> textBox() {
    auto d = std::make_unique<Driven>();
    auto* box = new TextBox("Text_Freq_a");
    d->holder.reset(box);
    d->state = box;
    box->Change = [p = d.get()] { ++p->handlerRuns; };
    d->fillOne = [box] { box->fill("136.02500"); };
    d->fillTwo = [box] { box->fill("145.52500"); };
    d->userEdit = [box] { QTest::keyClick(box, Qt::Key_Backspace); };
    d->codeSet = [box] { box->setText("174.00000"); };
    return d;
}

std::unique_ptr<Driven> comboList() {
    auto d = std::make_unique<Driven>();
    auto* combo = new ComboBox("Combo_sql", nullptr, ComboStyle::DropdownList);
    combo->AddItems({"0", "1", "2", "3"});
    d->holder.reset(combo);
    d->state = combo;
    combo->Click = [p = d.get()] { ++p->handlerRuns; };
    d->fillOne = [combo] { combo->fill(1); };
    d->fillTwo = [combo] { combo->fill(2); };
    d->userEdit = [combo] {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
    };
    d->codeSet = [combo] { combo->setListIndex(0); };
    return d;
}

std::unique_ptr<Driven> comboText() {
    auto d = std::make_unique<Driven>();
    auto* combo = new ComboBox("Combo_r_ctdcs_a");
    combo->AddItems({"OFF", "67.0"});
    d->holder.reset(combo);
    d->state = combo;
    combo->Change = [p = d.get()] { ++p->handlerRuns; };
    d->fillOne = [combo] { combo->fillText("67.1"); };
    d->fillTwo = [combo] { combo->fillText("67.2"); };
    d->userEdit = [combo] { QTest::keyClick(combo->lineEdit(), '5'); };
    d->codeSet = [combo] { combo->setText("88.5"); };
    return d;
}

std::unique_ptr<Driven> checkBox() {
    auto d = std::make_unique<Driven>();
    auto* box = new CheckBox("Check_Beep");
    box->show();
    d->holder.reset(box);
    d->state = box;
    box->Click = [p = d.get()] { ++p->handlerRuns; };
    d->fillOne = [box] { box->fill(1); };
    d->fillTwo = [box] { box->fill(0); };
    d->userEdit = [box] { QTest::mouseClick(box, Qt::LeftButton); };
    d->codeSet = [box] { box->setValue(box->Value() == 1 ? 0 : 1); };
    return d;
}

class FillStateTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(FillStateTest, AFillRunsNoHandlerAndOnlyAChangeAfterItIsAnEdit) {
    const std::unique_ptr<Driven> d = GetParam().make();
    // What it shows before any fill is the window's own: no data, and not the user's.
    EXPECT_EQ(d->state->shows(), Shows::NoData);

    d->fillOne();
    EXPECT_EQ(d->handlerRuns, 0);
    EXPECT_EQ(d->state->shows(), Shows::Data);

    d->userEdit();
    EXPECT_GE(d->handlerRuns, 1);
    EXPECT_EQ(d->state->shows(), Shows::UsersChange);

    // Filled again, also with the value it shows already: the data's again.
    const int runs = d->handlerRuns;
    d->fillTwo();
    d->fillTwo();
    EXPECT_EQ(d->handlerRuns, runs);
    EXPECT_EQ(d->state->shows(), Shows::Data);

    d->codeSet();
    EXPECT_EQ(d->handlerRuns, runs + 1);
    EXPECT_EQ(d->state->shows(), Shows::UsersChange);

    // The user's mark, on a value shown as data: his, and nothing runs.
    d->fillTwo();
    test::UserMark::set(*d->state);
    EXPECT_EQ(d->handlerRuns, runs + 1);
    EXPECT_TRUE(d->state->edited());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FillStateTest,
                         ::testing::Values(KindCase{"text_box", textBox},
                                           KindCase{"drop_down_list", comboList},
                                           KindCase{"drop_down_combo_text", comboText},
                                           KindCase{"check_box", checkBox}),
                         [](const auto& info) { return info.param.name; });

// A text of the window's own that no data gave (what it opens with) runs no Change and leaves
// the box holding no data, whatever it held before; the user's change of it is his.
TEST(TextBoxNoData, ShowsTheWindowsOwnTextAsNoData) {
    TextBox box("Text_pvfo1_A");
    int changes = 0;
    box.Change = [&] { ++changes; };

    box.showNoData("136.00000");
    EXPECT_EQ(box.Text(), "136.00000");
    EXPECT_EQ(box.shows(), Shows::NoData);
    box.fill("140.00000");
    box.showNoData("");
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.shows(), Shows::NoData);
    box.setText("150");
    EXPECT_EQ(box.shows(), Shows::UsersChange);
    box.showNoData("136.00000");
    EXPECT_EQ(box.shows(), Shows::NoData);
    EXPECT_EQ(changes, 1);
}

// What Clear sets is the user's, also where the box showed it already (a box holding data or
// no data that was empty); Change runs only for a text that changes.
TEST(TextBoxByUser, ClearOfAnEmptyBoxIsTheUsersToo) {
    TextBox box("Text_pvfo2_B");
    int changes = 0;
    box.Change = [&] { ++changes; };

    box.fill("");
    box.setTextByUser("");
    EXPECT_EQ(box.shows(), Shows::UsersChange);
    EXPECT_EQ(changes, 0);
    box.fill("479.00000");
    box.setTextByUser("");
    EXPECT_EQ(box.shows(), Shows::UsersChange);
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(changes, 1);
}

// Filling one button of a group leaves the whole group as the data gave it; the user's pick
// edits the button he picked.
TEST(OptionButtonFill, FillsTheGroupWithoutClicksAndAPickIsAnEdit) {
    Frame frame("Frame_band");
    OptionButton a("Option_band_a", &frame);
    OptionButton b("Option_band_b", &frame);
    frame.show();
    int clicks = 0;
    for (OptionButton* button : {&a, &b})
        button->Click = [&] { ++clicks; };

    a.fill(true);
    EXPECT_TRUE(a.Value());
    EXPECT_EQ(clicks, 0);

    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(b.edited());
    EXPECT_FALSE(a.edited());

    a.fill(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(a.edited());
    EXPECT_FALSE(b.edited());
}

} // namespace
} // namespace zepha
