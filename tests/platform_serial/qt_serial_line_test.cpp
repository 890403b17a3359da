/*
 * Tests the Qt serial line against the environment's port mapping and an emulated radio on a
 * pseudo-terminal: how a port number becomes a device path, how received bytes reach the handler,
 * that a port is held by one line at a time, and how a failed open becomes a reason and then the
 * bilingual port error text. Each test sets its ZEPHA_COMn variables through EnvVar, so a mapping
 * lasts only for its scope. The RadioOnPty fixture starts the emulator on a link in a temporary
 * directory and maps it to COM1 before any line opens. The permission test opens the device in a
 * forked child, which gives up root first when run as root, and reads the error text back through
 * a pipe.
 */
#include "app/startup.h"
#include "emulator/radio_process.h"
#include "link/link_engine.h"
#include "link/port_error.h"
#include "link/whole_radio.h"
#include "platform/qt_serial_line.h"
#include "platform/qt_timer_source.h"
#include "platform_serial/env_var.h"
#include "platform_serial/qt_app.h"
#include "shell/handshake.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace zepha;
using zepha::platform::QtSerialLine;
using zepha::testing::EnvVar;
using Bytes = std::vector<std::uint8_t>;

// Variable that maps a port to a device; for example, port 3 gives ZEPHA_COM3.
QByteArray envName(int port) {
    return "ZEPHA_COM" + QByteArray::number(port);
}

TEST(QtSerialLineDevice, EnvironmentNamesTheDeviceElseTheUsbTtyOfThePort) {
    struct Case {
        int port;
        QByteArray env; // null: not set
        QString device;
    };
    // Unset, port n falls back to /dev/ttyUSB(n-1): 1 gives ttyUSB0 and 8 gives ttyUSB7. A
    // non-empty value is the path itself.
    const Case cases[] = {
        {1, {}, "/dev/ttyUSB0"},
        {8, {}, "/dev/ttyUSB7"},
        {3, "/tmp/my-radio", "/tmp/my-radio"},
        {3, "", "/dev/ttyUSB2"}, // set but empty names no device
    };
    for (const Case& c : cases) {
        EnvVar var(envName(c.port).constData(), c.env);
        // The next port's variable names a wrong path, so a lookup that read the neighbour's
        // variable would show. Both variables are put back at the end of each pass.
        EnvVar neighbour(envName(c.port + 1).constData(), "/tmp/not-this-one");
        EXPECT_EQ(QtSerialLine::devicePath(c.port), c.device) << "COM" << c.port;
    }
}

// The emulated radio on a pseudo-terminal, mapped to COM1.
class RadioOnPty : public ::testing::Test {
protected:
    void SetUp() override {
        zepha::testing::ensureQtApp();
        ASSERT_TRUE(dir.isValid());
        linkPath = dir.filePath("radio");
        // The radio must be running on linkPath before COM1 is mapped to it. com1 is a pointer
        // only because the path is known no earlier than here; it restores the variable when the
        // fixture is destroyed.
        ASSERT_TRUE(radio.start(ZEPHA_RADIO_PATH, linkPath.toStdString()));
        com1 = std::make_unique<EnvVar>("ZEPHA_COM1", linkPath.toLocal8Bit());
    }

    QTemporaryDir dir;
    QString linkPath;
    emulator::RadioProcess radio;
    std::unique_ptr<EnvVar> com1;
};

TEST_F(RadioOnPty, BytesArriveThroughTheHandlerAndDiscardEmptiesTheInput) {
    QtSerialLine line;
    ASSERT_TRUE(line.open(1));
    bool writing = false;
    bool calledInsideWrite = false;
    bool take = true;
    int arrivals = 0;
    Bytes got;
    // Records whether the handler ever ran during write(), which the test requires never to
    // happen. While take is false the bytes are left unread in the line.
    line.setReceiveHandler([&] {
        ++arrivals;
        calledInsideWrite = calledInsideWrite || writing;
        if (take) {
            const Bytes b = line.readAll();
            got.insert(got.end(), b.begin(), b.end());
        }
    });
    auto send = [&](Bytes b) {
        writing = true;
        line.write(b);
        writing = false;
    };

    send({Comm_Entry_Code.begin(), Comm_Entry_Code.end()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !got.empty(); }, 5000));
    EXPECT_EQ(got, Bytes{Pkt_Ack});

    // The identification is left waiting, then thrown away: the next answer comes alone.
    // The radio sends it in one write, so it is here whole once the line hears of it.
    take = false;
    // Arrivals are counted rather than bytes, because with take false the handler reads nothing.
    const int heard = arrivals;
    send({Pkt_Ident_Req});
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrivals > heard; }, 10000));
    // Drops the unread identification, so readAll must come back empty.
    line.discardInput();
    EXPECT_TRUE(line.readAll().empty());
    take = true;
    got.clear();
    send({Pkt_Ack});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !got.empty(); }, 5000));
    // Gives any late piece of the discarded answer time to arrive, so that got holding only the
    // ack proves it is gone.
    QTest::qWait(50);
    EXPECT_EQ(got, Bytes{Pkt_Ack});
    EXPECT_FALSE(calledInsideWrite);

    // After close, the line is not open and readAll gives nothing.
    line.close();
    EXPECT_FALSE(line.isOpen());
    EXPECT_TRUE(line.readAll().empty());
}

TEST_F(RadioOnPty, APortIsOpenedByOneLineAtATime) {
    // The second line names the port by the same link, or by the device behind it.
    const QString device = QFileInfo(linkPath).canonicalFilePath();
    ASSERT_FALSE(device.isEmpty());
    // Each pass builds fresh lines and a fresh COM2 mapping, and both are released at the end of
    // the pass, so the second name starts with the port free.
    for (const QString& second : {linkPath, device}) {
        EnvVar com2("ZEPHA_COM2", second.toLocal8Bit());
        QtSerialLine first, other;
        ASSERT_TRUE(first.open(1));
        EXPECT_FALSE(other.open(2)) << second.toStdString();
        EXPECT_FALSE(other.isOpen());
        first.close();
        // Once the first line closes, the port opens under the other port number.
        EXPECT_TRUE(other.open(2)) << second.toStdString();
    }
}

// Ports 0 and 9 are mapped to the same working device, so their refusal comes from the port number
// alone; port 1 opening shows the device itself opens.
TEST_F(RadioOnPty, OnlyPortsOneToEightOpen) {
    EnvVar com0("ZEPHA_COM0", linkPath.toLocal8Bit());
    EnvVar com9("ZEPHA_COM9", linkPath.toLocal8Bit());
    QtSerialLine line;
    EXPECT_FALSE(line.open(0));
    EXPECT_FALSE(line.open(9));
    EXPECT_TRUE(line.open(1));
}

TEST_F(RadioOnPty, EngineReportsThePortErrorForAMissingOrBusyPort) {
    // Holds COM1's device open for the whole test, so the "in use" case, which maps COM3 to the
    // same link, must fail.
    QtSerialLine holder;
    ASSERT_TRUE(holder.open(1));
    struct Case {
        const char* what;
        QString device;
    };
    const Case cases[] = {
        {"missing", dir.filePath("no-such-port")},
        {"in use", linkPath},
    };
    for (const Case& c : cases) {
        EnvVar com3("ZEPHA_COM3", c.device.toLocal8Bit());
        ProgramState s;
        initStartupState(s);
        s.Comm_Port = 3;
        QtSerialLine line;
        platform::QtTimerSource timers;
        int portErrors = 0, others = 0;
        link::LinkEngine::Events ev;
        ev.portError = [&] { ++portErrors; };
        ev.completed = [&] { ++others; };
        ev.failed = [&](link::FailReport) { ++others; };
        // The engine opens Comm_Port 3. Only portError counts as the right report; completed or
        // failed would count as others.
        link::LinkEngine engine(s, line, timers, link::wholeReadProfile(), ev);

        EXPECT_FALSE(engine.startRead()) << c.what;
        EXPECT_EQ(portErrors, 1) << c.what;
        EXPECT_EQ(s.Port_Err, True_Flag) << c.what;
        EXPECT_FALSE(engine.busy()) << c.what;
        EXPECT_FALSE(line.isOpen()) << c.what;
        // Waits so that any timer or read the engine had wrongly started would have time to
        // report.
        QTest::qWait(100); // nothing was started that could report later
        EXPECT_EQ(others, 0) << c.what;
    }
}

using Reason = link::OpenFault::Reason;

// The second line of the port error box, from each reason a line can give, as the user reads it.
TEST(PortErrorText, NamesTheDeviceAndTheReasonInBothLanguages) {
    const Bilingual first = link::Msg_Port_Error;
    const std::string en = first.en;
    const std::string cn = first.cn;
    const struct {
        link::OpenFault fault;
        std::string english, chinese;
    } cases[] = {
        {{Reason::NoDevice, "/dev/ttyUSB2", {}, {}},
         en + "\nDevice /dev/ttyUSB2: no such device.",
         cn + "\n设备 /dev/ttyUSB2：没有这个设备。"},
        {{Reason::NoPermission, "/dev/ttyUSB0", "dialout", {}},
         en + "\nDevice /dev/ttyUSB0: permission denied. Your user must be in the group that owns "
              "it (\"dialout\"); log in again after adding it.",
         cn + "\n设备 /dev/ttyUSB0：没有访问权限。用户须属于拥有该设备的用户组“dialout”，"
              "加入后请重新登录。"},
        // A device of root's group, or one whose group is unknown: the usual group is named.
        {{Reason::NoPermission, "/home/u/radio", "root", {}},
         en + "\nDevice /home/u/radio: permission denied. Your user must be in the group that "
              "owns it (dialout on Debian); log in again after adding it.",
         cn + "\n设备 /home/u/radio：没有访问权限。用户须属于拥有该设备的用户组（Debian 上为 "
              "dialout），加入后请重新登录。"},
        {{Reason::NoPermission, "/dev/ttyS0", {}, {}},
         en + "\nDevice /dev/ttyS0: permission denied. Your user must be in the group that owns "
              "it (dialout on Debian); log in again after adding it.",
         cn + "\n设备 /dev/ttyS0：没有访问权限。用户须属于拥有该设备的用户组（Debian 上为 "
              "dialout），加入后请重新登录。"},
        {{Reason::InUse, "/dev/ttyUSB0", {}, {}},
         en + "\nDevice /dev/ttyUSB0: in use by another window or program.",
         cn + "\n设备 /dev/ttyUSB0：正被其他窗口或程序使用。"},
        {{Reason::Other, "/tmp/x", {}, "Inappropriate ioctl for device"},
         en + "\nDevice /tmp/x: Inappropriate ioctl for device.",
         cn + "\n设备 /tmp/x：Inappropriate ioctl for device。"},
        // A line that cannot tell (the emulated radio's): the message alone.
        {{}, en, cn},
    };
    for (const auto& c : cases) {
        // The third argument picks the language: false gives English and true gives Chinese. The
        // quoted group is named unless it is root or unknown; those get the Debian hint instead.
        // An Other reason uses its detail text, and a default fault gives the message alone.
        EXPECT_EQ(link::portErrorText(first, c.fault, false), c.english);
        EXPECT_EQ(link::portErrorText(first, c.fault, true), c.chinese);
    }
}

TEST(QtSerialLineFault, MissingDeviceIsNamedAsTried) {
    QTemporaryDir dir;
    const QString path = dir.filePath("no-such-port");
    EnvVar com3("ZEPHA_COM3", path.toLocal8Bit());
    QtSerialLine line;

    EXPECT_FALSE(line.open(3));
    EXPECT_EQ(line.openFault().reason, Reason::NoDevice);
    // The device is reported as the path from the variable.
    EXPECT_EQ(line.openFault().device, path.toStdString());
}

TEST_F(RadioOnPty, SecondLineFindsThePortInUse) {
    QtSerialLine first, second;
    ASSERT_TRUE(first.open(1));
    EXPECT_EQ(first.openFault().reason, Reason::None);

    EXPECT_FALSE(second.open(1));
    EXPECT_EQ(second.openFault().reason, Reason::InUse);
    // InUse names the link as it was mapped, not the canonical device.
    EXPECT_EQ(second.openFault().device, linkPath.toStdString()) << "the path as the user named it";
}

// A device of the dialout group with no rights for others, opened by a user outside the group.
// Root is refused nothing, so a child process gives up root first.
TEST(QtSerialLineFault, DeviceTheUserMayNotOpen) {
    zepha::testing::ensureQtApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Makes the directory readable by the unprivileged child, so that the refusal comes from the
    // file's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString path = dir.filePath("ttyUSB9");
    {
        QFile device(path);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    }
    const QByteArray native = QFile::encodeName(path);
    std::string owner; // the group the message names
    // As root, the file gets group dialout and mode 0660, and the child, with no supplementary
    // groups and uid/gid 65534, is outside the group.
    if (::geteuid() == 0) {
        const group* dialout = ::getgrnam("dialout");
        if (dialout == nullptr)
            GTEST_SKIP() << "no dialout group here";
        ASSERT_EQ(::chown(native.constData(), 0, dialout->gr_gid), 0);
        ASSERT_EQ(::chmod(native.constData(), 0660), 0);
        owner = "dialout";
    } else {
        // Not root: a file of one's own with no rights at all.
        ASSERT_EQ(::chmod(native.constData(), 0), 0);
        // Not root: the owner's rights are gone too, and the group the message quotes is the
        // file's, the user's effective group.
        const group* mine = ::getgrgid(::getegid());
        ASSERT_NE(mine, nullptr);
        owner = mine->gr_name;
    }
    EnvVar com1("ZEPHA_COM1", path.toLocal8Bit());

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child's exit code tells the parent what went wrong: 1 means it opened, 2 a short write,
    // 3 a failed drop of root. _exit skips the atexit handlers and static destructors of the
    // copied process.
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        QtSerialLine line;
        const bool opened = line.open(1);
        const std::string text = link::portErrorText(link::Msg_Port_Error, line.openFault(), false);
        const ssize_t written = ::write(pipeEnds[1], text.data(), text.size());
        ::_exit(opened ? 1 : written == static_cast<ssize_t>(text.size()) ? 0 : 2);
    }
    ::close(pipeEnds[1]);
    // The parent has closed its write end, so read returns 0 once the child exits and the loop
    // ends.
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "1: it opened; 2: no report; 3: could not leave root";

    // The English first line of Msg_Port_Error, then the permission line quoting the owning group.
    EXPECT_EQ(text, "Communication port is error, please setting right communication port . ！\n"
                    "Device " +
                        path.toStdString() +
                        ": permission denied. Your user must be in the group that owns it (\"" +
                        owner + "\"); log in again after adding it.");
}

} // namespace
