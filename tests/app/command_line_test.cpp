#include "support/main_window_fixture.h"

#include "app/named_openers.h"

#include <QProcess>
#include <QRegularExpression>

namespace zepha::test {
namespace {

TEST(CommandLine, Parsing) {
    const struct {
        QStringList args;
        QStringList open;
        bool chinese;
        bool help;
        bool error;
    } cases[] = {
        {{"zepha"}, {}, false, false, false},
        {{"zepha", "--open", "options", "--open=port"}, {"options", "port"}, false, false, false},
        {{"zepha", "--help"}, {}, false, true, false},
        {{"zepha", "--chinese", "--open", "fm"}, {"fm"}, true, false, false},
        {{"zepha", "--open", "fm", "--chinese"}, {"fm"}, true, false, false},
        {{"zepha", "--open", "options", "--open", "nonsense"}, {}, false, false, true},
        {{"zepha", "--open"}, {}, false, false, true},
        {{"zepha", "--open", "Options"}, {}, false, false, true}, // names are exact
        {{"zepha", "options"}, {}, false, false, true},
        {{"zepha", "--chinses"}, {}, false, false, true},
        // Qt's own options, with their values, are Qt's business.
        {{"zepha", "-platform", "offscreen", "--open", "fm"}, {"fm"}, false, false, false},
        {{"zepha", "--platform", "xcb", "-reverse", "-style=fusion"}, {}, false, false, false},
        {{"zepha", "-display", ":1", "-geometry", "800x600", "--chinese"}, {}, true, false, false},
        {{"zepha", "-platform"}, {}, false, false, true},
        {{"zepha", "-platform=offscreen"}, {}, false, false, false},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.open, c.open) << c.args.join(' ').toStdString();
        EXPECT_EQ(line.chinese, c.chinese) << c.args.join(' ').toStdString();
        EXPECT_EQ(line.help, c.help) << c.args.join(' ').toStdString();
        EXPECT_EQ(!line.error.isEmpty(), c.error) << c.args.join(' ').toStdString();
    }
}

// Every name opens a window of the program, and the same one its opener routine opens.
TEST_F(MainWindowTest, EveryNameOpensItsWindow) {
    for (const NamedOpener& o : namedOpeners()) {
        const QStringList before = main->host().loadedNames();
        openNamed(*main, {QString::fromLatin1(o.name)});
        deleteClosedWindows();
        const QStringList after = main->host().loadedNames();
        bool opened = false;
        for (const QString& name : after)
            opened = opened || (!before.contains(name) && name != "frm_chann");
        // The channel editor is open from the start; its entry opens it afresh.
        if (QLatin1String(o.name) != QLatin1String("channels")) {
            EXPECT_TRUE(opened) << o.name << " opened nothing";
        }
        EXPECT_TRUE(prompts.shown().empty()) << o.name;
    }
}

// zepha --chinese --open fm: the window opens after the switch, so with its Chinese texts, and
// the main window is in Chinese too.
TEST_F(MainWindowTest, ChineseBeforeTheOpenedWindows) {
    applyCommandLine(*main, parseCommandLine({"zepha", "--chinese", "--open", "fm"}));
    deleteClosedWindows();

    const Form* fm = main->host().form(forms::frm_FM);
    ASSERT_NE(fm, nullptr);
    EXPECT_EQ(fm->Caption(), "FM 收音机频道编辑");
    EXPECT_EQ(fm->findChild<QWidget*>("Command_close")->property("text").toString(), "关  闭");
    EXPECT_EQ(state->Lang_Chn, -1);
    EXPECT_EQ(main->windowTitle(), "VOLTARK  QEX-1 ZEPHA  系列编程软件 ");
    EXPECT_TRUE(prompts.shown().empty());
}

struct ProgramRun {
    int status;
    QString out, err;
    bool windowShown;
};

// The real program, with no window system to connect to: no display, no platform chosen.
ProgramRun runWithoutDisplay(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZEPHA_PROGRAM), args);
    // A program that starts its window does not end by itself: that shows as a time-out.
    const bool ended = p.waitForFinished(5000);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    return {ended ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError()), !ended};
}

TEST(ProgramCommandLine, HelpNamesEveryWindowAndTheLanguageWithoutADisplay) {
    const ProgramRun run = runWithoutDisplay({"--help"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("--open NAME")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("--chinese")) << run.out.toStdString();
    for (const NamedOpener& o : namedOpeners())
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(o.name))) << o.name;
}

// Each port's variable on a line of its own with the device the port is when it is not set.
TEST(ProgramCommandLine, HelpNamesEachPortsVariableAndItsDefault) {
    const ProgramRun run = runWithoutDisplay({"--help"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    for (int n = 1; n <= 8; ++n) {
        const QRegularExpression line(
            QStringLiteral("^ +ZEPHA_COM%1 [^\\n]*\\(default /dev/ttyUSB%2\\)$").arg(n).arg(n - 1),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(run.out).hasMatch()) << "ZEPHA_COM" << n << " in\n"
                                                    << run.out.toStdString();
    }
}

TEST(ProgramCommandLine, WrongArgumentsAreRefusedWithoutADisplay) {
    const struct {
        QStringList args;
        const char* named; // what the message names
    } cases[] = {
        {{"--open", "options", "--open", "calibrate"}, "calibrate"},
        {{"--chinses"}, "--chinses"},
        {{"--open"}, "--open"},
        {{"options"}, "options"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runWithoutDisplay(c.args);
        EXPECT_FALSE(run.windowShown) << c.named;
        EXPECT_EQ(run.status, 2) << c.named << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

} // namespace
} // namespace zepha::test
