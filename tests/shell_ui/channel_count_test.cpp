// The channel editor's rows follow the channel count that a whole-radio read or a loaded file
// brings, whatever set the count before.
#include "support/focus_window_fixture.h"

#include "editors/channels/frm_chann.h"
#include "link/file_dialog.h"
#include "link/form_comm_read.h"
#include "shell/memory_map.h"

#include <QFile>
#include <QTemporaryDir>

namespace zepha::test {
namespace {

// Option byte 46, the channel count: radio 0x0E4E, image row 228, column 14.
constexpr int Count_Address = 0x0E20 + 46;

class ChannelCount : public FocusWindowTest {
protected:
    frm_chann* channels() const { return main->host().form<frm_chann>(forms::frm_chann); }
    // Channel rows the editor shows (the grid's title row aside).
    int shownChannels() const { return channels()->MSF_Chann->Rows() - 1; }

    void readRadio() {
        shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_R));
        auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
        ASSERT_NE(reader, nullptr);
        QTest::mouseClick(reader->Command_read, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_TRUE(waitActive(*main));
        reader->Command_Cancel->click();
        deleteClosedWindows();
    }
    void openFile(const QString& folder, const QString& name) {
        shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_O));
        auto* dialog = main->host().form<FileDialog>(forms::Form_open_chann);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitActive(*dialog));
        dialog->Dir1->setPath(folder);
        dialog->Text1->setText(name);
        QTest::mouseClick(dialog->Command_enter, Qt::LeftButton);
        ASSERT_TRUE(waitActive(*main));
        deleteClosedWindows();
    }
};

TEST_F(ChannelCount, TheChannelEditorShowsTheCountAReadOrAFileBrought) {
    ASSERT_NE(channels(), nullptr);
    // Another editor (an alternative option file, say) left a count of 1.
    state.Chann_Total = 1;
    main->Channel_edit_Click();
    ASSERT_EQ(shownChannels(), 1);
    ASSERT_TRUE(waitActive(*main));

    // A channel data file with a count of 128.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile out(dir.filePath("radio.dat"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (int r = 0; r < memmap::Chann_File_Rows; ++r) {
            QByteArray line;
            for (int c = 0; c < 16; ++c)
                line += r * 16 + c == Count_Address ? " 128 " : " 255 ";
            out.write(line + "\r\n");
        }
    }
    openFile(dir.path(), "radio.dat");
    EXPECT_EQ(boxes.shown, std::vector<QString>{"Succeed fold the parameter from file."});
    EXPECT_EQ(state.Chann_Total, 128);
    EXPECT_EQ(shownChannels(), 128);

    // A radio that holds 20 channels.
    radio.memory()[Count_Address] = 20;
    readRadio();
    EXPECT_EQ(state.Chann_Total, 20);
    EXPECT_EQ(shownChannels(), 20);

    // An erased count is no count: the last one stays.
    radio.memory()[Count_Address] = 0xFF;
    readRadio();
    EXPECT_EQ(state.Chann_Total, 20);
    EXPECT_EQ(shownChannels(), 20);
}

} // namespace
} // namespace zepha::test
