// The built program run from a script with "-t" and "-p": it does its work,
// never shows its window, asks about saving only a project the run changed,
// ends whatever that question is answered, and ends with an exit code that
// says whether anything was done.
#include "TestEnvironment.h"

#include "setup/Setup.h"
#include "unitsim/SimulatedUnit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct ProgramRun {
    bool ended = false;
    int exitCode = -1;
    QString standardError;
};

// A folder of its own for the program's settings and files.
class ProgramFolder {
public:
    ProgramFolder() : m_folder(testenv::makeTempDir())
    {
        QDir().mkpath(configFolder() + "/Skarvenor");
        // A setup the unit takes: it needs a pickup.
        setup::Setup setup;
        EXPECT_TRUE(setup.loadFile(testenv::dataDir() + "/current.pwf3"));
        EXPECT_TRUE(setup.speedSensorSettings().SetPickupSource(0, 1));
        EXPECT_TRUE(setup.saveFile(project()));
    }

    QString configFolder() const { return m_folder + "/config"; }
    QString settingsFile() const { return configFolder() + "/Skarvenor/Parvel R3.conf"; }
    QString project() const { return m_folder + "/ship.pwf3"; }
    // COM1 is the device.
    void setPort(const QString &device) const
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue("CommPort", "1");
        settings.setValue("CommDevice1", device);
    }
    QString path(const QString &name) const { return m_folder + "/" + name; }

    ProgramRun run(const QStringList &arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No one sees a box on this platform: the program writes each
        // message to standard error and answers it with the button that
        // changes nothing (Cancel for the save question).
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", configFolder());
        environment.insert("HOME", m_folder);
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PARVEL_PROGRAM), arguments);
        ProgramRun result;
        // A bound that only means "does not end by itself".
        result.ended = process.waitForFinished(120000);
        if (!result.ended) {
            process.kill();
            process.waitForFinished();
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.standardError = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

private:
    QString m_folder;
};

const QString kSaveQuestion = QStringLiteral("Do you want to save the changes?");

} // namespace

// A transmit records in the project when and to which firmware it went, so
// the project has changed: the shut-down asks whether to save it. No one
// answers on this platform (the question is answered Cancel), and the
// program ends all the same, leaving the file as it was.
TEST(ProgramRun, TransmitToTheUnitAsksToSaveTheRecordAndEndsWithZero)
{
    unitsim::SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << "no pseudo-terminal";
    ProgramFolder folder;
    folder.setPort(unit.devicePath());
    const QByteArray before = testenv::readAll(folder.project());

    const ProgramRun run = folder.run({"-q", "-t", folder.project()});
    ASSERT_TRUE(run.ended) << "the program waited after its transmit\n" << run.standardError.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_GT(unit.bytesReceived(), 0u);
    EXPECT_EQ(run.standardError.count("The file ship.pwf3 has changed.\n" + kSaveQuestion + ". [answered 2]"),
              1)
        << run.standardError.toStdString();
    EXPECT_EQ(testenv::readAll(folder.project()), before) << "the project file was written";
}

// Nothing went to the unit, so nothing changed the project: the run ends
// without a question.
TEST(ProgramRun, TransmitWithoutAUnitEndsWithOne)
{
    ProgramFolder folder;
    folder.setPort(folder.path("no-port"));
    const QByteArray before = testenv::readAll(folder.project());

    const ProgramRun run = folder.run({"-q", "-t", folder.project()});
    ASSERT_TRUE(run.ended) << "the program waited after its transmit\n" << run.standardError.toStdString();
    EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
    EXPECT_FALSE(run.standardError.contains(kSaveQuestion)) << run.standardError.toStdString();
    EXPECT_EQ(testenv::readAll(folder.project()), before);
}

// A settings file that is a pipe would hang the start; the run goes on with
// the default settings, says so once, and leaves the pipe alone.
TEST(ProgramRun, APipeAsTheSettingsFileIsSaidOnceAndLeftAlone)
{
    ProgramFolder folder;
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.settingsFile()).constData(), 0600), 0);

    const ProgramRun run = folder.run({"-q", "-t", folder.path("missing.pwf3")});
    ASSERT_TRUE(run.ended) << "the settings file hung the program\n" << run.standardError.toStdString();
    EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
    EXPECT_EQ(run.standardError.count("The settings file"), 1) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains("is not a regular file: it is a pipe (FIFO)."))
        << run.standardError.toStdString();
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder.settingsFile()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}
