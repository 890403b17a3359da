// The port error box of every window that talks to the radio, over the real serial port: the
// window's own message, then the device it tried and why it could not be opened.
#include "support/main_window_fixture.h"

#include "editors/channels/frm_chann.h"
#include "editors/fm/frm_fm.h"
#include "editors/options/frm_option.h"
#include "editors/two_tone/frm_2tone.h"
#include "link/form_comm_read.h"
#include "support/pty_radio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace zepha::test {
namespace {

// Opens a window as the user does and presses its Read (or Write) button.
struct PortWindow {
    const char* name;
    std::function<void(MDImain&)> start;
    const char* en; // the window's own message
    const char* cn;
    const char* titleEn;
};

const PortWindow Windows[] = {
    {"read window",
     [](MDImain& m) {
         m.Prog_read_Click();
         m.host().form<Form_Comm_Read>(forms::Form_Comm_Read)->Command_read->click();
     },
     "Communication port is error, please setting right communication port . ！",
     "通讯端口打开错误，请正确设置通讯端口 ！", "Operate prompt"},
    {"write window",
     [](MDImain& m) {
         m.Prog_write_Click();
         m.host().form<Form_Comm_Write>(forms::Form_Comm_Write)->Command_Write->click();
     },
     "Communication port is error, please setting right communication port . ！",
     "通讯端口打开错误，请正确设置通讯端口 ！", "Operate prompt"},
    {"channel editor's own read",
     [](MDImain& m) {
         m.Channel_edit_Click();
         m.host().form<frm_chann>(forms::frm_chann)->Command_read_Click();
     },
     "Communication port is error, please setting right communication port . ！",
     "通讯端口打开错误，请正确设置通讯端口 ！", "Operate prompt"},
    {"options editor's own read",
     [](MDImain& m) {
         m.Optional_edit_Click();
         m.host().form<frm_option>(forms::frm_option)->Command_read_Click();
     },
     "Communication Port Open Error ！", "通讯端口打开错误，请正确设置通讯端口 ！",
     "Operate Prompt"},
    {"FM editor",
     [](MDImain& m) {
         m.Open_FM_Editor();
         m.host().form<frm_FM>(forms::frm_FM)->Command_read->click();
     },
     "Communication port is error, please setting right communication port . ！",
     "通讯端口打开错误，请正确设置通讯端口 ！", "Operate prompt"},
    {"two-tone editor",
     [](MDImain& m) {
         m.Open_2Tone_Editor();
         m.host().form<frm_2tone>(forms::frm_2tone)->Command_read->click();
     },
     "Communication Port Open Error ！", "通讯端口打开错误，请正确设置通讯端口 ！",
     "Operate Prompt"},
};

class PortError : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        main->setLinkServices({[] { return std::make_unique<platform::QtSerialLine>(); }, &timers});
    }

    QTemporaryDir dir;
    platform::QtTimerSource timers;
};

TEST_F(PortError, EveryWindowNamesTheMissingDeviceInBothLanguages) {
    const std::string missing = dir.filePath("ttyUSB0").toStdString();
    zepha::testing::EnvVar com1("ZEPHA_COM1", QByteArray::fromStdString(missing));
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        for (const PortWindow& w : Windows) {
            SCOPED_TRACE(std::string(w.name) + (chinese ? ", Chinese" : ", English"));
            prompts.clear();
            w.start(*main);
            deleteClosedWindows();
            const QString second =
                QString::fromStdString(chinese ? "设备 " + missing + "：没有这个设备。"
                                               : "Device " + missing + ": no such device.");
            const Prompt expected{QString::fromUtf8(chinese ? w.cn : w.en) + "\n" + second,
                                  chinese ? QStringLiteral("操作提示")
                                          : QString::fromLatin1(w.titleEn),
                                  PromptIcon::Warning};
            EXPECT_EQ(prompts.shown(), std::vector<Prompt>{expected});
        }
    }
}

// A port whose path is there but is no serial device is named as what it is, in the program's
// own words: not the system's "Inappropriate ioctl for device" or "Is a directory".
TEST_F(PortError, PathThatIsNoSerialDeviceIsNamedAsSuch) {
    const QString file = dir.filePath("channels.dat");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1,2,3\n");
    }
    const QString folder = dir.filePath("radio");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString folderLink = dir.filePath("ttyUSB0");
    ASSERT_TRUE(QFile::link(folder, folderLink));
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        const char *en, *cn;
    } cases[] = {
        {file, "a plain file, not a serial device.", "这是普通文件，不是串口设备。"},
        {folder, "a folder, not a serial device.", "这是文件夹，不是串口设备。"},
        // A link is named as the user named it, and judged by where it leads.
        {folderLink, "a folder, not a serial device.", "这是文件夹，不是串口设备。"},
        {"/dev/null", "not a serial device.", "这不是串口设备。"},
        {fifo, "not a serial device.", "这不是串口设备。"},
    };
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path.toStdString() + (chinese ? ", Chinese" : ", English"));
            zepha::testing::EnvVar com1("ZEPHA_COM1", QFile::encodeName(c.path));
            prompts.clear();
            Windows[0].start(*main); // the read window's Read
            deleteClosedWindows();
            const QString expected =
                chinese ? QString::fromUtf8(Windows[0].cn) + "\n设备 " + c.path + "：" +
                              QString::fromUtf8(c.cn)
                        : QString::fromUtf8(Windows[0].en) + "\nDevice " + c.path + ": " + c.en;
            ASSERT_EQ(prompts.shown().size(), 1u);
            EXPECT_EQ(prompts.shown().front().text, expected);
        }
    }
    // Nothing was written into the file the port named.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "1,2,3\n");
}

// The whole-radio read holds the port; the FM editor, a second window on it, is told so.
TEST_F(PortError, SecondWindowOnThePortFindsItInUse) {
    PtyRadio pty;
    ASSERT_TRUE(pty.start(emulator::Memory{}, *main));
    const QByteArray com1 = qgetenv("ZEPHA_COM1");
    main->Prog_read_Click();
    auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
    reader->Command_read->click();
    ASSERT_TRUE(reader->busy());

    main->Open_FM_Editor();
    main->host().form<frm_FM>(forms::frm_FM)->Command_read->click();

    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown().front().text,
              "Communication port is error, please setting right communication port . ！\n"
              "Device " +
                  QString::fromLocal8Bit(com1) + ": in use by another window or program.");
    ASSERT_TRUE(waitForPrompt(prompts)) << "the read goes on to its end";
}

} // namespace
} // namespace zepha::test
