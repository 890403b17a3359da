// What a signalling editor read or loaded goes back as it came when the user only looked at it:
// every page, cell, box and list, another window and back. Run on Xvfb (see zepha_add_xvfb_test)
// with real focus moves, window switches and message boxes, for both editors.
#include "editors/five_tone_ui/five_tone_rows.h"
#include "editors/two_tone_ui/two_tone_rows.h"
#include "support/file_requests.h"
#include "support/file_text.h"
#include "support/focus_window_fixture.h"
#include "support/grid_clicks.h"
#include "support/temp_folder.h"

#include "app/mdi_main.h"
#include "editors/five_tone/frm_5tone.h"
#include "editors/two_tone/frm_2tone.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

namespace zepha::test {
namespace {

// What each editor gives these tests: its window, its area, the rows a radio may hold there, and
// a cell that shows whether they were read.
struct TwoTone {
    using Window = frm_2tone;
    static constexpr int Area = 0x2D00;
    static constexpr int Rows = 48;
    static Window* open(MDImain& main) {
        main.Open_2Tone_Editor();
        return main.host().form<Window>(forms::frm_2tone);
    }
    // The other signalling editor, to go to and come back from.
    static void openOther(MDImain& main) { main.Open_5Tone_Editor(); }
    static QString other() { return forms::frm_5tone; }
    static SignalRows oddRows() { return twoToneOddRows(); }
    // What a Write or a Save sends of rows read or loaded, untouched.
    static SignalRows sent(const SignalRows& rows) { return rows; }
    // Encode code 2's second tone: 300 Hz in the odd rows, none in erased ones.
    static QString probe(const Window& w) { return w.MSF_Encode->TextMatrix(2, 2); }
    static constexpr const char* Odd_Probe = "300.0";
};

struct FiveTone {
    using Window = frm_5tone;
    static constexpr int Area = 0x2000;
    static constexpr int Rows = 144;
    static Window* open(MDImain& main) {
        main.Open_5Tone_Editor();
        return main.host().form<Window>(forms::frm_5tone);
    }
    static void openOther(MDImain& main) { main.Open_2Tone_Editor(); }
    static QString other() { return forms::frm_2tone; }
    static SignalRows oddRows() { return fiveToneOddRows(); }
    // The tone tables are the program's, whatever the radio or the file held.
    static SignalRows sent(const SignalRows& rows) { return withToneTables(rows); }
    // Encode code 1's frame 1: a digit above 15, 2, no more in the odd rows; none in erased ones.
    static QString probe(const Window& w) { return w.MSF_Encode->TextMatrix(1, 1); }
    static constexpr const char* Odd_Probe = " 2   ";
};

template <class Editor> class SignalEditorUntouched : public FocusWindowTest, protected TempFolder {
protected:
    using Window = typename Editor::Window;

    void SetUp() override {
        FocusWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        radio.altIdent = emulator::AltIdent::Ident50;
        w = Editor::open(*main);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));
        ASSERT_TRUE(dir.isValid());
    }

    static void clickCells(Grid* g, std::initializer_list<std::pair<int, int>> cells) {
        for (auto [r, c] : cells)
            clickCell(g, r, c); // each opens its editor over the cell
    }

    // What a user does who only looks: every page, the cells, boxes and lists, another window and
    // back.
    void lookEverywhere() {
        lookAtPages();
        Editor::openOther(*main);
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
        backToEditor(w);
        main->host().Unload(Editor::other());
        for (int tab : {2, 1, w->TabStrip1->Count()})
            clickTab(w->TabStrip1, tab);
        EXPECT_TRUE(std::all_of(boxes.shown.begin(), boxes.shown.end(), [](const QString& t) {
            return t.startsWith("Complete") || t.startsWith("Succeed");
        })) << "looking says nothing";
    }
    // Every page of the editor, each cell, box and list on it opened, entered and left.
    void lookAtPages();

    Window* w = nullptr;
};

template <> void SignalEditorUntouched<TwoTone>::lookAtPages() {
    clickTab(w->TabStrip1, 1);
    clickCells(w->MSF_Encode, {{1, 1}, {1, 2}, {2, 1}, {3, 2}, {15, 1}});
    ASSERT_TRUE(w->Text_Encode->isVisible());
    for (QWidget* list : {w->Combo_Enc_ys1, w->Combo_Enc_ys2, w->Combo_enc_ys3})
        focusAndLeave(w, list);

    clickTab(w->TabStrip1, 2);
    for (int code : {1, 2, 8}) {
        clickCode(w->MSF_Decode, code);
        for (TextBox* box : {w->Text_A, w->Text_B, w->Text_C, w->Text_D})
            focusAndLeave(w, box);
    }
    clickCells(w->MSF_Decode,
               {{1, 1}, {1, 2}, {1, 3}, {1, 7}, {1, 8}, {1, 9}, {1, 10}, {1, 11}, {2, 2}, {4, 12}});
    ASSERT_TRUE(w->Combo_Decode->isVisible());
    focusAndLeave(w, w->Combo_Dec_Res_Time);
}

template <> void SignalEditorUntouched<FiveTone>::lookAtPages() {
    clickTab(w->TabStrip1, 1);
    clickCells(w->MSF_Chann, {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {15, 1}});
    ASSERT_TRUE(w->Combo_edit->isVisible());
    focusAndLeave(w, w->Combo_stxh);

    clickTab(w->TabStrip1, 2);
    clickCells(w->MSF_Encode, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 5}, {3, 1}, {3, 4}});
    for (QWidget* list : {w->Combo_Enc_ys1, w->Combo_Enc_ys2, w->Combo_enc_ys3, w->Combo_Enc_ys4})
        focusAndLeave(w, list);

    clickTab(w->TabStrip1, 3);
    clickCells(w->MSF_Decode,
               {{1, 1}, {1, 2}, {1, 3}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {2, 3}, {3, 1}, {3, 4}});
    for (int code : {1, 2, 9})
        clickCode(w->MSF_Decode, code);
    focusAndLeave(w, w->Combo_Dec_Res_Time);
}

struct EditorNames {
    template <class Editor> static std::string GetName(int) {
        return std::is_same_v<Editor, TwoTone> ? "TwoTone" : "FiveTone";
    }
};
using Editors = ::testing::Types<TwoTone, FiveTone>;
TYPED_TEST_SUITE(SignalEditorUntouched, Editors, EditorNames);

TYPED_TEST(SignalEditorUntouched, ReadLookWriteGivesTheRadioEveryByteBack) {
    constexpr int Area = TypeParam::Area;
    constexpr int Rows = TypeParam::Rows;
    const struct {
        const char* name;
        SignalRows rows;
        QString probe; // as the window shows it
    } cases[] = {
        {"odd values", TypeParam::oddRows(), TypeParam::Odd_Probe},
        {"erased", SignalRows(Rows, filledRow(0xFF)), ""},
    };
    auto& memory = this->radio.memory();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putRows(memory, Area, c.rows);
        const emulator::Memory held = memory;
        this->press(this->w->Command_read);
        ASSERT_EQ(this->boxes.shown.back(), "Complete reading the data from transceiver.");
        ASSERT_EQ(TypeParam::probe(*this->w), c.probe);

        this->lookEverywhere();
        std::fill(memory.begin() + Area, memory.begin() + Area + 16 * Rows, 0x5A);
        this->press(this->w->Command_Write);
        ASSERT_EQ(this->boxes.shown.back(),
                  "Complete writing Signal parameters to the transceiver.");
        EXPECT_EQ(radioRows(memory, Area, Rows), TypeParam::sent(c.rows));
        EXPECT_TRUE(std::equal(held.begin(), held.begin() + Area, memory.begin()));
        EXPECT_TRUE(std::equal(held.begin() + Area + 16 * Rows, held.end(),
                               memory.begin() + Area + 16 * Rows))
            << "nothing else written";
    }
}

TYPED_TEST(SignalEditorUntouched, LoadLookSaveGivesTheFileEveryValueBack) {
    const SignalRows rows = TypeParam::oddRows();
    writeAll(this->path("in.dat"), fileText(rows));
    raiseFor(this->state, FileRequest::Open, this->path("in.dat"), this->w);
    this->w->Timer4_Timer();
    ASSERT_EQ(this->boxes.shown.back(), "Succeed fold the Signal parameters from file.");
    ASSERT_TRUE(waitActive(*this->main));
    ASSERT_EQ(TypeParam::probe(*this->w), TypeParam::Odd_Probe);

    this->lookEverywhere();
    raiseFor(this->state, FileRequest::Save, this->path("out.dat"), this->w);
    this->w->Timer4_Timer();
    ASSERT_EQ(this->boxes.shown.back(), "Complete storing Signal parameters.");
    EXPECT_EQ(readAll(this->path("out.dat")), fileText(TypeParam::sent(rows)));
}

} // namespace
} // namespace zepha::test
