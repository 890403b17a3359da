#include "emulator/radio_process.h"
#include "link/link_engine.h"
#include "link/whole_radio.h"
#include "platform/qt_serial_line.h"
#include "platform/qt_timer_source.h"
#include "platform_serial/env_var.h"
#include "platform_serial/qt_app.h"
#include "shell/handshake.h"
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using namespace zepha;
using zepha::platform::QtSerialLine;
using zepha::testing::EnvVar;
using Bytes = std::vector<std::uint8_t>;

QByteArray envName(int port) {
    return "ZEPHA_COM" + QByteArray::number(port);
}

TEST(QtSerialLineDevice, EnvironmentNamesTheDeviceElseTheUsbTtyOfThePort) {
    struct Case {
        int port;
        QByteArray env; // null: not set
        QString device;
    };
    const Case cases[] = {
        {1, {}, "/dev/ttyUSB0"},
        {8, {}, "/dev/ttyUSB7"},
        {3, "/tmp/my-radio", "/tmp/my-radio"},
        {3, "", "/dev/ttyUSB2"}, // set but empty names no device
    };
    for (const Case& c : cases) {
        EnvVar var(envName(c.port).constData(), c.env);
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
    Bytes got;
    line.setReceiveHandler([&] {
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
    take = false;
    send({Pkt_Ident_Req});
    QTest::qWait(300);
    line.discardInput();
    EXPECT_TRUE(line.readAll().empty());
    take = true;
    got.clear();
    send({Pkt_Ack});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !got.empty(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(got, Bytes{Pkt_Ack});
    EXPECT_FALSE(calledInsideWrite);

    line.close();
    EXPECT_FALSE(line.isOpen());
    EXPECT_TRUE(line.readAll().empty());
}

TEST_F(RadioOnPty, APortIsOpenedByOneLineAtATime) {
    // The second line names the port by the same link, or by the device behind it.
    const QString device = QFileInfo(linkPath).canonicalFilePath();
    ASSERT_FALSE(device.isEmpty());
    for (const QString& second : {linkPath, device}) {
        EnvVar com2("ZEPHA_COM2", second.toLocal8Bit());
        QtSerialLine first, other;
        ASSERT_TRUE(first.open(1));
        EXPECT_FALSE(other.open(2)) << second.toStdString();
        EXPECT_FALSE(other.isOpen());
        first.close();
        EXPECT_TRUE(other.open(2)) << second.toStdString();
    }
}

TEST_F(RadioOnPty, OnlyPortsOneToEightOpen) {
    EnvVar com0("ZEPHA_COM0", linkPath.toLocal8Bit());
    EnvVar com9("ZEPHA_COM9", linkPath.toLocal8Bit());
    QtSerialLine line;
    EXPECT_FALSE(line.open(0));
    EXPECT_FALSE(line.open(9));
    EXPECT_TRUE(line.open(1));
}

TEST_F(RadioOnPty, EngineReportsThePortErrorForAMissingOrBusyPort) {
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
        link::LinkEngine engine(s, line, timers, link::wholeReadProfile(), ev);

        EXPECT_FALSE(engine.startRead()) << c.what;
        EXPECT_EQ(portErrors, 1) << c.what;
        EXPECT_EQ(s.Port_Err, True_Flag) << c.what;
        EXPECT_FALSE(engine.busy()) << c.what;
        EXPECT_FALSE(line.isOpen()) << c.what;
        QTest::qWait(100); // nothing was started that could report later
        EXPECT_EQ(others, 0) << c.what;
    }
}

} // namespace
