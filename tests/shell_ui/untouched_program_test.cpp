// The whole program as a user meets it, with every editor that shows the image open: a radio
// read, every window looked at, and written back with no edit holds what it held; a hand-made
// file opened, looked at and saved holds the same values. Only the repairs the program makes of
// the radio's own state may differ.
#include "support/focus_window_fixture.h"

#include "emulator/sample_memory.h"
#include "support/file_text.h"
#include "support/untouched.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace zepha::test {
namespace {

// A programmed radio with what a radio may hold in the DTMF, option and VFO areas (0x0B00 to
// 0x0F3F): every byte there from a fixed pseudo-random run, but for the current channels, which
// name channels the radio has (the write's repair leaves them so).
emulator::Memory oddRadio() {
    emulator::Memory m = emulator::sampleMemory();
    std::uint32_t x = 0x2545F491;
    for (int a = 0x0B00; a <= 0x0F3F; ++a) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        m[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(x >> 24);
    }
    m[0x0E71] = 0;
    m[0x0E76] = 0;
    m[0x0E77] = 1;
    return m;
}

class UntouchedProgram : public FocusWindowTest {
protected:
    void openEditors() {
        main->findChild<QAction*>("Optional_edit")->trigger();
        main->findChild<QAction*>("Dtmf_edit")->trigger();
        ASSERT_TRUE(waitActive(*main));
    }
    // Each editor in turn made the active window, the keyboard taken through its controls.
    void lookAtEveryEditor() {
        QMdiArea* area = main->findChild<QMdiArea*>();
        ASSERT_NE(area, nullptr);
        for (int round = 0; round < 2; ++round)
            for (QMdiSubWindow* sub : area->subWindowList()) {
                area->setActiveSubWindow(sub);
                QTest::qWait(20);
                for (int k = 0; k < 30; ++k)
                    keyHere(Qt::Key_Tab);
            }
    }
};

TEST_F(UntouchedProgram, ReadLookEverywhereWriteLeavesTheRadioAsItWas) {
    radio.memory() = oddRadio();
    const emulator::Memory before = radio.memory();
    openEditors();

    ASSERT_TRUE(wholeRadio(*main, clock, false));
    lookAtEveryEditor();
    ASSERT_TRUE(wholeRadio(*main, clock, true));

    EXPECT_TRUE(sameRadio(radio.memory(), untouchedAfterWrite(before)));
}

TEST_F(UntouchedProgram, AFileOpenedLookedAtAndSavedHoldsTheSameValues) {
    const emulator::Memory image = oddRadio();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeAll(dir.filePath("hand-made.dat").toStdString(), dataFileText(image, 481));
    openEditors();

    chooseFile("File_Open", forms::Form_open_chann, dir.path(), "hand-made.dat");
    lookAtEveryEditor();
    chooseFile("File_save", forms::Form_save_chann, dir.path(), "saved.dat");

    // The empty channels of the sample are saved with their record and name empty.
    emulator::Memory want = image;
    for (int n = 0; n < 128; ++n)
        if (image[static_cast<std::size_t>(16 * n)] == 0xFF)
            for (int a : {16 * n, 0x1000 + 16 * n})
                std::fill_n(want.begin() + a, 16, 0xFF);
    EXPECT_EQ(dataFileValues(readAll(dir.filePath("saved.dat").toStdString())),
              memoryValues(want, 481));
}

} // namespace
} // namespace zepha::test
