// The alternative option editor on a real window system (run on Xvfb): the field checks run when
// the user leaves a box with the keyboard, and when another window takes the activation; every
// control's change is stored at once.
#include "alt_window_fixture.h"

#include "support/bound_controls.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace zepha::test {
namespace {

class AltFocus : public AltWindowTest {
protected:
    void SetUp() override {
        AltWindowTest::SetUp();
        ASSERT_TRUE(showActive(*main));
        ASSERT_EQ(main->host().activeForm(), w);
        prompts.clear();
    }

    // Clicks into a box and types over its text, as the user does.
    static void typeOver(TextBox* box, const QString& keys) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        box->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, keys);
    }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
};

TEST_F(AltFocus, FrequencyBoxesAreCheckedWhenLeft) {
    const struct {
        TextBox* AltOptionForm::*box;
        const char* typed;
        const char* text;
        Prompt prompt;
    } cases[] = {
        {&AltOptionForm::Text_Freq_a,
         "471.01",
         "470.62500",
         {"当前工作频率超出范围 ！", "操作提示", PromptIcon::Warning}},
        {&AltOptionForm::Text_Freq_b,
         "399.99",
         "400.02500",
         {"Over the range of Work frequency .", "Operate prompt", PromptIcon::Warning}},
        {&AltOptionForm::Text_Freq_b,
         "",
         "400.02500",
         {"Over the range of Work frequency .", "Operate prompt", PromptIcon::Warning}},
        {&AltOptionForm::Text_Freq_a, "435.0124", "435.01225", {}},
        {&AltOptionForm::Text_Freq_b, "471", "471.00000", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        TextBox* box = w->*c.box;
        typeOver(box, c.typed);
        tab();
        EXPECT_EQ(box->Text(), c.text);
        if (c.prompt.text.isEmpty()) {
            EXPECT_TRUE(prompts.shown().empty());
            EXPECT_NE(QApplication::focusWidget(), box);
        } else {
            EXPECT_EQ(prompts.shown(), std::vector<Prompt>{c.prompt});
            EXPECT_EQ(QApplication::focusWidget(), box) << "the focus stays in the box";
        }
    }
}

TEST_F(AltFocus, ChannelCountIsCheckedWhileTypedAndWhenLeft) {
    typeOver(w->Text_chann_total, "");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Channel select from 1 to 128 ."});
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(state->Chann_Total, 128);

    prompts.clear();
    typeOver(w->Text_chann_total, "64");
    tab();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(state->Chann_Total, 64);
    typeOver(w->Text_chann_total, "129");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Channel select from 1 to 128 ."});
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(state->Chann_Total, 64) << "only a leave with an accepted count sets it";
}

// Default is the user's choice of every value it sets, the channel count too, also where the box
// showed that count already: like a count the user typed, it takes the program's count that
// another window set, and a write sends what the box shows.
TEST_F(AltFocus, ACountDefaultSetFollowsTheProgramsCount) {
    read(); // the sample radio: 128 channels
    ASSERT_EQ(w->Text_chann_total->Text(), "128");
    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    ASSERT_EQ(w->Text_chann_total->Text(), "128");

    // The other alternative editor's count, typed: the program's count is 64 now.
    AltOptionForm* tune = open("alt-tune", forms::frm_Adj_Tune);
    ASSERT_NE(tune, nullptr);
    ASSERT_EQ(main->host().activeForm(), tune);
    typeOver(tune->Text_chann_total, "64");
    tab();
    ASSERT_EQ(state->Chann_Total, 64);

    // Back in the first window, with a click.
    QTest::mouseClick(w->Text_menu_pwd, Qt::LeftButton);
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(w->Text_chann_total->Text(), "64");
    prompts.clear();
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Complete writing optional parameters to the transceiver."});
    // The count is option byte 46, radio 0x0E20 + 46.
    EXPECT_EQ(radio.memory()[0x0E20 + 46], 64);
}

TEST_F(AltFocus, PasswordNeedsSixDigits) {
    const struct {
        const char* typed;
        const char* message;
        const char* shown;
    } cases[] = {
        {"12345", "Password length is 6 digit.", "12345"},
        {"12345a", "  Available Password from 000000 to 999999 ", "12345a"},
        {"123456", nullptr, "123456"},
        // No password stores six zeros, and the box shows what is stored.
        {"", nullptr, "000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        typeOver(w->Text_menu_pwd, c.typed);
        tab();
        if (c.message == nullptr) {
            EXPECT_TRUE(prompts.shown().empty());
            EXPECT_NE(QApplication::focusWidget(), w->Text_menu_pwd);
        } else {
            EXPECT_EQ(promptTexts(), std::vector<QString>{c.message});
            EXPECT_EQ(QApplication::focusWidget(), w->Text_menu_pwd);
        }
        EXPECT_EQ(w->Text_menu_pwd->Text(), c.shown) << "a refused text stays as typed";
    }
}

TEST_F(AltFocus, LimitsPullEachOtherAlong) {
    typeOver(w->Text_pvfo_d0, "450");
    tab();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(w->Text_pvfo_t0->Text(), "450");

    typeOver(w->Text_pvfo_t1, "475");
    tab();
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Transmit frequency of upper limit can't more than receive "
                                   "frequency of upper limit."});
    EXPECT_EQ(w->Text_pvfo_t1->Text(), "470");
    EXPECT_EQ(QApplication::focusWidget(), w->Text_pvfo_t1);
    prompts.clear();
    tab();
    EXPECT_TRUE(prompts.shown().empty()) << "the value put back passes";

    typeOver(w->Text_pvfo_d1, "480");
    tab();
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Receive frequency of upper limit can't more than the highest "
                                   "of work frequency. "});
    EXPECT_EQ((std::vector<QString>{w->Text_pvfo_d0->Text(), w->Text_pvfo_d1->Text(),
                                    w->Text_pvfo_t0->Text(), w->Text_pvfo_t1->Text()}),
              (std::vector<QString>{"400", "470", "450", "470"}));
    EXPECT_EQ(QApplication::focusWidget(), w->Text_pvfo_d1);
}

// A file with its receive range the wrong way round: no transmit limit can lie inside it, and
// the transmit boxes still let the user through to the receive boxes that are wrong.
TEST_F(AltFocus, TransmitLimitsDoNotHoldTheFocusWhileTheReceiveRangeIsOutOfOrder) {
    // Receive 470 to 400, transmit 400 to 470.
    loadRows(rowsWith(
        {{53, 4}, {54, 0x70}, {55, 4}, {56, 0x00}, {57, 4}, {58, 0x00}, {59, 4}, {60, 0x70}}));
    ASSERT_EQ(w->Text_pvfo_d0->Text(), "470");
    ASSERT_EQ(w->Text_pvfo_d1->Text(), "400");
    prompts.clear();
    typeOver(w->Text_pvfo_t0, "400");
    tab();
    EXPECT_EQ(QApplication::focusWidget(), w->Text_pvfo_t1);
    typeOver(w->Text_pvfo_t1, "470");
    tab();
    EXPECT_NE(QApplication::focusWidget(), w->Text_pvfo_t1);
    EXPECT_TRUE(prompts.shown().empty()) << promptTexts().front().toStdString();

    // The receive box that is wrong says so when left, and puts the range back in order.
    typeOver(w->Text_pvfo_d1, "400");
    tab();
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Receive frequency of upper limit can't less than receive "
                                   "frequency of lower limit."});
    EXPECT_EQ((std::vector<QString>{w->Text_pvfo_d0->Text(), w->Text_pvfo_d1->Text(),
                                    w->Text_pvfo_t0->Text(), w->Text_pvfo_t1->Text()}),
              (std::vector<QString>{"400", "470", "400", "470"}));
}

// The window has a fixed border and a close box only: dragging its corner and double-clicking
// its title bar do what they do to the channel editor's window, which has neither rule, except
// resize and maximise it; nor does the MDI area maximise it when it takes over from a
// maximised window.
TEST_F(AltFocus, TheWindowCanBeNeitherResizedNorMaximised) {
    const auto frameOf = [](Form* f) { return qobject_cast<QMdiSubWindow*>(f->parentWidget()); };
    // The frame's own mouse handling, as the pointer's events reach it.
    const auto mouse = [](QMdiSubWindow* frame, QEvent::Type type, QPoint at,
                          Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(frame->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(frame, &e);
    };
    const auto dragCorner = [&mouse](QMdiSubWindow* frame) {
        const QPoint corner(frame->width() - 2, frame->height() - 2);
        mouse(frame, QEvent::MouseMove, corner, Qt::NoButton);
        mouse(frame, QEvent::MouseButtonPress, corner, Qt::LeftButton);
        mouse(frame, QEvent::MouseMove, corner - QPoint(40, 40), Qt::LeftButton);
        mouse(frame, QEvent::MouseButtonRelease, corner - QPoint(40, 40), Qt::NoButton);
    };
    const auto doubleClickTitle = [&mouse](QMdiSubWindow* frame) {
        const QPoint title(frame->width() / 2, 8);
        mouse(frame, QEvent::MouseMove, title, Qt::NoButton);
        mouse(frame, QEvent::MouseButtonPress, title, Qt::LeftButton);
        mouse(frame, QEvent::MouseButtonRelease, title, Qt::NoButton);
        mouse(frame, QEvent::MouseButtonDblClick, title, Qt::LeftButton);
        mouse(frame, QEvent::MouseButtonRelease, title, Qt::NoButton);
    };
    Form* channels = main->host().form(forms::frm_chann);
    const struct {
        Form* window;
        bool sizable;
    } cases[] = {{w, false}, {channels, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        QMdiSubWindow* frame = frameOf(c.window);
        c.window->Show();
        const QStringList boxes = {"Mi&nimize", "Ma&ximize", "&Size"};
        for (const QAction* a : frame->systemMenu()->actions()) {
            if (boxes.contains(a->text())) {
                EXPECT_EQ(a->isVisible(), c.sizable) << a->text().toStdString();
            }
        }
        const QSize size = frame->size();
        dragCorner(frame);
        EXPECT_EQ(frame->size() != size, c.sizable);
        doubleClickTitle(frame);
        EXPECT_EQ(frame->isMaximized(), c.sizable);
        frame->showNormal();
    }
    channels->Show();
    frameOf(channels)->showMaximized();
    ASSERT_TRUE(frameOf(channels)->isMaximized());
    QTest::mouseClick(w->Combo_tot, Qt::LeftButton);
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_FALSE(frameOf(w)->isMaximized());
    EXPECT_TRUE(main->host().mdiArea().viewport()->rect().contains(frameOf(w)->geometry()));
}

TEST_F(AltFocus, ATypedFrequencyIsCheckedWhenAnotherWindowTakesActivation) {
    typeOver(w->Text_Freq_b, "500");
    main->Open_Model_Dialog();
    Form* dialog = main->host().form(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Over the range of Work frequency ."});
    EXPECT_EQ(w->Text_Freq_b->Text(), "470.62500");
}

// Every control that shows a field is bound once, in each of the two windows: a read fills it,
// and a change of it alone, as the user makes it, is stored at once.
TEST_F(AltFocus, EveryFieldIsBoundFilledByAReadAndStoredWhenChanged) {
    constexpr int Options = 0x0E20;
    AltOptionForm* tune = open("alt-tune", forms::frm_Adj_Tune);
    ASSERT_NE(tune, nullptr);
    for (AltOptionForm* f : {w, tune}) {
        SCOPED_TRACE(f->objectName().toStdString());
        f->Show();
        ASSERT_EQ(main->host().activeForm(), f);
        const std::vector<QWidget*> bound = f->boundControls();
        EXPECT_TRUE(everyControlBound(*f, bound, {}));
        // The option buttons: each is off in the radio read before its change. Channel mode is
        // option byte 44, band B bit 0x80 of byte 42.
        auto plantOff = [&](QWidget* c) {
            putRadio(Options + 44, {c == f->Option_freq ? 1 : 0});
            const int flags = radio.memory()[Options + 42];
            putRadio(Options + 42, {c == f->Option_band_a ? flags | 0x80 : flags & 0x7F});
        };
        auto readAll = [&] {
            read(f);
            ASSERT_EQ(promptTexts().back(), "Complete reading the data from transceiver.");
        };
        // Receive and transmit limits 136 to 174.
        putRadio(Options + 53, {1, 0x36, 1, 0x74, 1, 0x36, 1, 0x74});
        plantOff(nullptr);
        readAll();
        EXPECT_TRUE(allHoldData(bound));

        // Another value of each, as the user gives it; each passes its check (the radio's range
        // is 136-174 MHz).
        auto other = [](const QString& shown, const char* a, const char* b) {
            return shown == QLatin1String(a) ? QString::fromLatin1(b) : QString::fromLatin1(a);
        };
        const std::pair<TextBox*, std::pair<const char*, const char*>> texts[] = {
            {f->Text_chann_total, {"64", "65"}},
            {f->Text_menu_pwd, {"123456", "654321"}},
            {f->Text_pvfo_d0, {"140", "141"}},
            {f->Text_pvfo_d1, {"170", "171"}},
            {f->Text_pvfo_t0, {"137", "138"}},
            {f->Text_pvfo_t1, {"172", "173"}},
            {f->Text_Freq_a, {"151.11250", "152.22500"}},
            {f->Text_Freq_b, {"151.11250", "152.22500"}},
        };
        for (QWidget* c : bound) {
            SCOPED_TRACE(c->objectName().toStdString());
            plantOff(c);
            readAll();
            prompts.clear();
            const alt::AltStage before = f->stage();
            if (auto* list = qobject_cast<ComboBox*>(c)) {
                list->setListIndex((list->ListIndex() + 1) % list->ListCount());
            } else if (auto* box = qobject_cast<CheckBox*>(c)) {
                box->setValue(1 - box->Value());
            } else if (auto* button = qobject_cast<OptionButton*>(c)) {
                ASSERT_FALSE(button->Value());
                button->setValue(true);
            } else {
                const auto* text = std::find_if(std::begin(texts), std::end(texts),
                                                [c](const auto& t) { return t.first == c; });
                ASSERT_NE(text, std::end(texts));
                typeOver(text->first,
                         other(text->first->Text(), text->second.first, text->second.second));
                tab();
                EXPECT_TRUE(prompts.shown().empty()) << promptTexts().front().toStdString();
            }
            EXPECT_NE(f->stage(), before);
        }
    }
}

} // namespace
} // namespace zepha::test
