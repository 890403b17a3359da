// The FM editor with a real window system (run on Xvfb): focus moves run the leave rules of the
// band-limit boxes, and a switch to another window commits the open cell editor. There is no
// window manager, so the tests activate windows where one would.
#include "fm_window_fixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

namespace zepha::test {
namespace {

class FmWindowSystem : public FmWindowTest {
protected:
    void SetUp() override {
        FmWindowTest::SetUp();
        identify(); // bands 136 to 174 MHz
        reopen();
        ASSERT_TRUE(showActive(*main));
        ASSERT_EQ(main->host().activeForm(), w);
        prompts.clear();
    }

    // Clicks into a box and types over its text, as the user does.
    static void typeOver(TextBox* box, const QString& keys) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
};

TEST_F(FmWindowSystem, AnotherWindowTakingActivationCommitsTheOpenEditor) {
    click(3, 1);
    ASSERT_EQ(QApplication::focusWidget(), text);
    QTest::keyClicks(text, "99.9");
    main->Open_Model_Dialog();
    Form* dialog = main->host().form(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    EXPECT_EQ(cells(3), (std::vector<QString>{"99.90000", ""}));
    EXPECT_EQ(w->stage()(2, 1), 9);
    EXPECT_FALSE(text->isVisible());

    // Coming back commits nothing more.
    ASSERT_TRUE(main->host().Unload(forms::Form_type));
    ASSERT_TRUE(showActive(*main));
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(cells(3), (std::vector<QString>{"99.90000", ""}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FmWindowSystem, ComingBackPutsTheCurrentCellOnTheLastChannelsNumber) {
    click(3, 2);
    ASSERT_EQ(grid->Col(), 2);
    main->proc_setup_Click(); // another child window becomes the active one
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
    auto* area = main->findChild<QMdiArea*>("MDIArea");
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == w; }));
    EXPECT_EQ(grid->Row(), 16);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Text(), "16");

    // From the row's title the keys go on to its cells, the frequency first.
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->Row(), 16);
    EXPECT_EQ(grid->Col(), 1);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 2);

    // From there a click opens the editor on the cell clicked, also on the row's first cell.
    click(16, 1);
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(grid->overlayRow(), 16);
    EXPECT_EQ(grid->overlayCol(), 1);
    EXPECT_EQ(text->Text(), "105.90000");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FmWindowSystem, ALimitBoxIsCheckedWhenAnotherWindowTakesActivation) {
    typeOver(w->Text_pvfo2_A, "200");
    main->Open_Model_Dialog();
    Form* dialog = main->host().form(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Over the range of A band upper limit frequency ."});
    EXPECT_EQ(w->Text_pvfo2_A->Text(), "174.00000");
    EXPECT_EQ(main->host().activeForm(), dialog);
}

TEST_F(FmWindowSystem, LimitBoxesAreCheckedWhenLeft) {
    const char* const aLow = "Over the range of A band lower limit frequency .";
    const char* const aHigh = "Over the range of A band upper limit frequency .";
    const char* const order = "The lower limit frequency can not bigger than the upper limit .";
    const struct {
        const char* name;
        std::function<TextBox*(frm_FM*)> box;
        const char* typed;
        std::vector<QString> limits; // all four boxes afterwards
        const char* message;
    } cases[] = {
        {"in range",
         [](frm_FM* f) { return f->Text_pvfo1_A; },
         "150.4",
         {"150.00000", "174.00000", "136.00000", "174.00000"},
         nullptr},
        {"below the band",
         [](frm_FM* f) { return f->Text_pvfo1_A; },
         "135",
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         aLow},
        {"above the band",
         [](frm_FM* f) { return f->Text_pvfo2_A; },
         "175",
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         aHigh},
        {"letters",
         [](frm_FM* f) { return f->Text_pvfo1_A; },
         "abc",
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         aLow},
        {"emptied",
         [](frm_FM* f) { return f->Text_pvfo2_B; },
         "",
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         "Over the range of B band upper limit frequency ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        ASSERT_TRUE(showActive(*main));
        prompts.clear();
        TextBox* box = c.box(w);
        typeOver(box, c.typed);
        if (QString(c.typed).isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        tab();
        EXPECT_EQ(limits(), c.limits);
        EXPECT_EQ(promptTexts(),
                  c.message ? std::vector<QString>{c.message} : std::vector<QString>{});
    }

    // A lower limit above the upper one goes back to the band's own lower limit.
    prompts.clear();
    typeOver(w->Text_pvfo2_A, "150");
    tab();
    typeOver(w->Text_pvfo1_A, "160");
    tab();
    EXPECT_EQ(limits(), (std::vector<QString>{"136.00000", "150.00000", "136.00000", "174.00000"}));
    EXPECT_EQ(promptTexts(), std::vector<QString>{order});
}

TEST_F(FmWindowSystem, ARadiosLimitLeftAsItWasStaysWhateverTheIdentificationSays) {
    // The identification's one range, 136-174, would refuse band B's 400 and 479.
    radio.faults.identFrame = {0xAA, 1, 3, 6, 1, 7, 4, 0xBB};
    putRadio(0x3F80, {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9});
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    prompts.clear();
    const std::vector<QString> read = {"136.00000", "174.00000", "400.00000", "479.00000"};
    ASSERT_EQ(limits(), read);

    // Through both band B boxes with the keyboard, then into one and away to another window.
    QTest::mouseClick(w->Text_pvfo1_B, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), w->Text_pvfo1_B);
    tab();
    ASSERT_EQ(QApplication::focusWidget(), w->Text_pvfo2_B);
    tab();
    QTest::mouseClick(w->Text_pvfo1_B, Qt::LeftButton);
    main->Open_Model_Dialog();
    Form* dialog = main->host().form(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    EXPECT_EQ(limits(), read);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FmWindowSystem, TooLongALimitIsToldAndKeepsTheFocus) {
    typeOver(w->Text_pvfo1_B, "136.000001");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"The availability range of  B band frequency is "
                                                  "from  136.00000MHZ to 174.00000MHZ   "});
    EXPECT_EQ(QApplication::focusWidget(), w->Text_pvfo1_B);
    EXPECT_EQ(w->Text_pvfo1_B->Text(), "136.000001");
    tab();
    EXPECT_EQ(w->Text_pvfo1_B->Text(), "136.00000");
}

TEST_F(FmWindowSystem, WriteFromALimitBoxChecksTheBoxFirst) {
    typeOver(w->Text_pvfo2_A, "200");
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(promptTexts(),
              (std::vector<QString>{"Over the range of A band upper limit frequency .",
                                    "Complete writing FM Radio parameters to the transceiver."}));
    const auto& m = radio.memory();
    EXPECT_EQ(std::vector<int>(m.begin() + 0x3F80, m.begin() + 0x3F8C),
              (std::vector<int>{1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4}));
}

} // namespace
} // namespace zepha::test
