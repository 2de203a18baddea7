// The built program started without its message library: it explains the
// missing file and ends, and it never takes the library from the system's
// library search path.
#include "MessagesTestPaths.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QString errors;
};

// Runs a copy of the program from a folder of its own, so that nothing of
// the build folder lies beside it.
Outcome runProgramCopy(const QString &libraryPath)
{
    const QString folder = testenv::makeTempDir();
    const QString program = folder + QStringLiteral("/ParvelR3");
    if (!QFile::copy(messagestest::program(), program))
        return {};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    if (!libraryPath.isEmpty())
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), libraryPath);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, {});
    Outcome outcome;
    outcome.finished = process.waitForFinished(60000);
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

TEST(ProgramStart, WithoutTheLibraryExplainsAndEnds)
{
    const QList<QPair<const char *, QString>> cases = {
        {"no library anywhere", QString()},
        // The library lies on the library search path only.
        {"library on the search path", QFileInfo(messagestest::messageLibrary()).absolutePath()},
    };
    for (const auto &[what, searchPath] : cases) {
        const Outcome outcome = runProgramCopy(searchPath);
        ASSERT_TRUE(outcome.finished) << what << ": the program waited instead of ending";
        EXPECT_EQ(outcome.exitCode, 1) << what << "\n" << qPrintable(outcome.errors);
        EXPECT_TRUE(
            outcome.errors.contains(QStringLiteral("Language component libSKVLAN3.so could not be loaded.")))
            << what << "\n"
            << qPrintable(outcome.errors);
        EXPECT_TRUE(outcome.errors.contains(QStringLiteral("Parvel R3 will now exit."))) << what;
    }
}

} // namespace
