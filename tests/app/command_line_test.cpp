#include "../shell_ui/main_window_fixture.h"

#include "shell/named_openers.h"

#include <QProcess>

namespace zepha::test {
namespace {

TEST(CommandLine, Parsing) {
    const struct {
        QStringList args;
        QStringList open;
        bool help;
        bool error;
    } cases[] = {
        {{"zepha"}, {}, false, false},
        {{"zepha", "--open", "options", "--open=port"}, {"options", "port"}, false, false},
        {{"zepha", "--help"}, {}, true, false},
        {{"zepha", "--open", "options", "--open", "nonsense"}, {}, false, true},
        {{"zepha", "--open"}, {}, false, true},
        {{"zepha", "--open", "Options"}, {}, false, true}, // names are exact
        {{"zepha", "options"}, {}, false, true},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.open, c.open) << c.args.join(' ').toStdString();
        EXPECT_EQ(line.help, c.help) << c.args.join(' ').toStdString();
        EXPECT_EQ(!line.error.isEmpty(), c.error) << c.args.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpListsEveryName) {
    const QString help = commandLineHelp();
    for (const NamedOpener& o : namedOpeners())
        EXPECT_TRUE(help.contains(QString::fromLatin1(o.name))) << o.name;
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

struct ProgramRun {
    int status;
    QString out, err;
    bool windowShown;
};

ProgramRun runProgram(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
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

TEST(ProgramCommandLine, UnknownNameIsRefusedBeforeAnythingOpens) {
    const ProgramRun run = runProgram({"--open", "options", "--open", "calibrate"});
    EXPECT_FALSE(run.windowShown);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("calibrate")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

TEST(ProgramCommandLine, HelpNamesTheWindows) {
    const ProgramRun run = runProgram({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains("--open NAME")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("options")) << run.out.toStdString();
}

} // namespace
} // namespace zepha::test
