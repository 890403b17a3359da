// What a window derives from another control follows that control every way it changes: a
// whole-radio read, a channel file loaded through File > Open, the window's Default, and the
// user's own change through the real control. Each step changes the source, so that a follower
// left as it was fails.
#include "support/radio_window_fixture.h"

#include "editors/dtmf/frm_dtmf.h"
#include "editors/options/frm_option.h"
#include "link/file_dialog.h"
#include "link/form_comm_read.h"
#include "link/form_names.h"
#include "support/file_text.h"
#include "support/list_clicks.h"

#include <QAbstractItemView>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zepha::test {
namespace {

class Follow : public RadioWindowTest {
protected:
    void SetUp() override {
        RadioWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    // The radio holds the start-up image but for the bytes given (image row, column, value);
    // Program > Read from radio brings it in.
    void read(const std::vector<std::array<int, 3>>& bytes) {
        for (int r = 0; r <= 495; ++r)
            for (int c = 0; c < 16; ++c)
                radio.memory()[static_cast<std::size_t>(r * 16 + c)] =
                    static_cast<std::uint8_t>(start(r, c) & 0xFF);
        for (const auto& [r, c, v] : bytes)
            radio.memory()[static_cast<std::size_t>(r * 16 + c)] = static_cast<std::uint8_t>(v);
        action("Prog_read")->trigger();
        auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
        ASSERT_NE(reader, nullptr);
        reader->Command_read->click();
        ASSERT_TRUE(clock.runUntilIdle());
        main->host().Unload(forms::Form_Comm_Read);
        deleteClosedWindows();
    }
    // A channel file of the start-up image but for the bytes given, loaded by File > Open.
    void load(const std::vector<std::array<int, 3>>& bytes) {
        std::string text;
        for (int r = 0; r < 481; ++r) {
            for (int c = 0; c < 16; ++c) {
                int v = start(r, c) & 0xFF;
                for (const auto& [br, bc, bv] : bytes)
                    if (br == r && bc == c)
                        v = bv;
                text += " " + std::to_string(v) + " ";
            }
            text += "\r\n";
        }
        writeAll(dir.filePath("f.dat").toStdString(), text);
        action("File_Open")->trigger();
        auto* d = main->host().form<FileDialog>(forms::Form_open_chann);
        ASSERT_NE(d, nullptr);
        d->Dir1->setPath(dir.path());
        d->Text1->setText("f.dat");
        d->Command_enter->click();
        deleteClosedWindows();
        ASSERT_FALSE(main->host().isLoaded(forms::Form_open_chann));
    }
    Int16 start(int r, int c) const { return startImage(r, c); }

    QTemporaryDir dir;
    MemImage startImage;
};

// Picks an item of a list as the user does: the list opened by its arrow, the item reached with
// the keys, Return.
void pick(ComboBox* list, int index) {
    ASSERT_TRUE(openByItsArrow(list));
    QTest::keyClick(list->view(), Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }));
    ASSERT_EQ(list->ListIndex(), index);
}

// Clicks a check box where its tick and caption take a click.
void click(CheckBox* box) {
    QStyleOptionButton opt;
    opt.initFrom(box);
    const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &opt, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, r.center());
}

TEST_F(Follow, WhatAWindowDerivesFollowsEveryWayItsSourceChanges) {
    startImage = state->Mem_Image;
    // One step: how the source changes and whether each follower is then enabled.
    struct Step {
        const char* how;
        std::function<void()> act;
        bool on;
    };
    struct Rule {
        const char* name;
        const char* menu; // the Edit menu's entry that opens the window
        std::function<std::vector<QWidget*>()> followers;
        std::vector<Step> steps;
    };
    auto options = [this] { return main->host().form<frm_option>(forms::frm_option); };
    auto dtmf = [this] { return main->host().form<frm_dtmf>(forms::frm_dtmf); };
    const int al = 226 + 31 / 16, alCol = 31 % 16; // option byte 31: the alarm mode
    const int tdr = 226, tdrCol = 0;               // option byte 0: dual watch
    const int ctrl = 201, ctrlCol = 15;            // the DTMF remote control flag

    // A read, or a file, of the start-up image with one byte changed.
    auto readOf = [this](int r, int c, int v) { return [=, this] { read({{r, c, v}}); }; };
    auto fileOf = [this](int r, int c, int v) { return [=, this] { load({{r, c, v}}); }; };
    const Rule rules[] = {
        {"the alarm sound follows the alarm mode (SITE, TONE, CODE)",
         "Optional_edit",
         [&] { return std::vector<QWidget*>{options()->Check_Alarm_Sound}; },
         {
             {"a read of SITE", readOf(al, alCol, 0), false},
             {"a file of CODE", fileOf(al, alCol, 2), true},
             {"the user picks SITE", [&] { pick(options()->Combo_AL_Mode, 0); }, false},
             {"Default (TONE)", [&] { options()->Command_def->click(); }, true},
             {"the user picks SITE again", [&] { pick(options()->Combo_AL_Mode, 0); }, false},
             {"the user picks TONE", [&] { pick(options()->Combo_AL_Mode, 1); }, true},
             {"a file of SITE", fileOf(al, alCol, 0), false},
             {"a read of TONE", readOf(al, alCol, 1), true},
         }},
        {"the transmit band under dual watch follows dual watch",
         "Optional_edit",
         [&] { return std::vector<QWidget*>{options()->Combo_Tdr_ab}; },
         {
             {"a read with dual watch", readOf(tdr, tdrCol, 1), true},
             // A file opens the window afresh: a box that a show leaves as the window made it
             // leaves its list as the window made it too, enabled.
             {"a file without", fileOf(tdr, tdrCol, 0), true},
             {"the user ticks it", [&] { click(options()->Check_tdr); }, true},
             {"the user clears it", [&] { click(options()->Check_tdr); }, false},
             {"the user ticks it again", [&] { click(options()->Check_tdr); }, true},
             {"Default (off)", [&] { options()->Command_def->click(); }, false},
             {"a file with", fileOf(tdr, tdrCol, 1), true},
             {"the user clears it again", [&] { click(options()->Check_tdr); }, false},
             {"a read with", readOf(tdr, tdrCol, 1), true},
             {"a read without", readOf(tdr, tdrCol, 0), false},
         }},
        {"the master and vice ID and their rights follow the remote control flag",
         "Dtmf_edit",
         [&] {
             frm_dtmf* w = dtmf();
             std::vector<QWidget*> f{w->Text_MID, w->Text_SID};
             f.insert(f.end(), w->Check_M.begin(), w->Check_M.end());
             f.insert(f.end(), w->Check_S.begin(), w->Check_S.end());
             return f;
         },
         {
             {"a read without", readOf(ctrl, ctrlCol, 0), false},
             {"Default (on)", [&] { dtmf()->Command_def->click(); }, true},
             {"a file without", fileOf(ctrl, ctrlCol, 0), false},
             {"a read of 2 (any but 0)", readOf(ctrl, ctrlCol, 2), true},
             {"a read without again", readOf(ctrl, ctrlCol, 0), false},
             {"a file with", fileOf(ctrl, ctrlCol, 1), true},
         }},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        action(rule.menu)->trigger();
        for (const Step& step : rule.steps) {
            SCOPED_TRACE(step.how);
            step.act();
            if (HasFatalFailure())
                return;
            for (QWidget* f : rule.followers())
                EXPECT_EQ(f->isEnabled(), step.on) << f->objectName().toStdString();
        }
        state->Mem_Image = startImage;
        main->host().Unload(forms::frm_option);
        main->host().Unload(forms::frm_dtmf);
        deleteClosedWindows();
    }
}

} // namespace
} // namespace zepha::test
