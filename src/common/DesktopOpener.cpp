#include "DesktopOpener.h"

#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <memory>

namespace common {

namespace {

// The openers that run. A QProcess that is destroyed kills its program, so
// these are never destroyed while it runs: one that outlives the program
// (a browser in the foreground) stays open for the user.
QSet<QProcess *> &runningOpeners()
{
    static auto *running = new QSet<QProcess *>;
    return *running;
}

} // namespace

void runOpener(const QString &program, const QStringList &arguments, QObject *context,
               std::function<void(const OpenerOutcome &)> ended, int takeOverMs)
{
    auto *process = new QProcess;
    runningOpeners().insert(process);
    process->setProgram(program);
    process->setArguments(arguments);
    // What an opener prints is for a terminal, not for the user of a window.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());

    const bool hasContext = context != nullptr;
    const QPointer<QObject> guard(context);
    auto pending = std::make_shared<std::function<void(const OpenerOutcome &)>>(std::move(ended));
    const auto report = [pending, guard, hasContext](const OpenerOutcome &outcome) {
        std::function<void(const OpenerOutcome &)> call = std::move(*pending);
        *pending = nullptr;
        if (call && (!hasContext || guard))
            call(outcome);
    };
    const auto release = [process] {
        runningOpeners().remove(process);
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [report, release](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash ends with finished() too
                         report({OpenerOutcome::Kind::NotStarted, -1});
                         release();
                     });
    QObject::connect(
        process, &QProcess::finished, process, [report, release](int exitCode, QProcess::ExitStatus status) {
            if (status == QProcess::NormalExit && exitCode == 0)
                report({OpenerOutcome::Kind::Handed, 0});
            else
                report({OpenerOutcome::Kind::Failed, status == QProcess::NormalExit ? exitCode : -1});
            release();
        });
    QTimer::singleShot(takeOverMs, process, [report] { report({OpenerOutcome::Kind::Handed, 0}); });
    process->start();
}

} // namespace common
