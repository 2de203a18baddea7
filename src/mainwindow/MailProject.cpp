#include "MailProject.h"

#include "common/ui/HourglassPointer.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "setup/Setup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace mainwindow {

namespace {

enum : int {
    kAskSaveNewProject = 132,
    kAskSaveChangedProject = 133,
    kMailNotCreated = 9001,
    kStatusPreparing = 250,
    kStatusCancelled = 251,
    kStatusCreating = 252,
    kStatusSent = 253,
    kStatusNotSent = 254,
    kStatusSending = 257,
};

} // namespace

MailProjectFile mailProjectFileOf(const setup::Setup &setup)
{
    return {setup.hasFile(), setup.changed(), setup.fileName(), setup.filePath()};
}

MailClientResult launchDesktopMailClient(const QString &program, const QStringList &arguments, int waitMs)
{
    // Owned by the application, so that a client that stays in the
    // foreground is not killed when this function returns.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });

    QEventLoop loop;
    bool started = false;
    bool failedToStart = false;
    // The client's time counts from its start: a busy machine may take a
    // while to start it at all.
    QObject::connect(process, &QProcess::started, &loop, [&] {
        started = true;
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    });
    QObject::connect(process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failedToStart = true;
            loop.quit();
        }
    });
    int exitCode = -1;
    bool finished = false;
    bool crashed = false;
    QByteArray errorText;
    QObject::connect(process, &QProcess::finished, &loop, [&](int code, QProcess::ExitStatus status) {
        finished = true;
        exitCode = code;
        crashed = status == QProcess::CrashExit;
        errorText = process->readAllStandardError();
        loop.quit();
    });
    process->start();
    if (!failedToStart && !finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (failedToStart || !started)
        return {MailClientResult::Kind::Failed, QStringLiteral("%1 could not be started").arg(program)};
    if (!finished)
        return {MailClientResult::Kind::Handed, QString()};
    if (crashed || exitCode != 0) {
        const QString reason = QString::fromLocal8Bit(errorText).trimmed();
        return {MailClientResult::Kind::Failed, QStringLiteral("%1 ended with code %2%3")
                                                    .arg(program)
                                                    .arg(exitCode)
                                                    .arg(reason.isEmpty() ? QString() : ": " + reason)};
    }
    return {MailClientResult::Kind::Handed, QString()};
}

ProjectMailer::ProjectMailer(Hooks hooks) : m_hooks(std::move(hooks))
{
    if (!m_hooks.showMessage)
        m_hooks.showMessage = [](int id, std::uint32_t style, const QStringList &args) {
            return common::messages::showMessageArgs(id, style, args);
        };
    if (!m_hooks.showStatus)
        m_hooks.showStatus = [](int id, const QStringList &args) {
            common::messages::showStatusMessageArgs(id, args);
        };
}

QString ProjectMailer::subject()
{
    return QString::fromUtf8(common::program::kTitle) + " Project";
}

QString ProjectMailer::noteText()
{
    return QString::fromUtf8(common::program::kTitle) + " Project file attached";
}

QStringList ProjectMailer::clientArguments(const QString &filePath)
{
    // An absolute path never starts with "-", so the client cannot take the
    // file for one of its options.
    return {QStringLiteral("--utf8"),
            QStringLiteral("--subject"),
            subject(),
            QStringLiteral("--body"),
            noteText(),
            QStringLiteral("--attach"),
            QFileInfo(filePath).absoluteFilePath()};
}

bool ProjectMailer::mailProject()
{
    const MailProjectFile before = m_hooks.projectFile ? m_hooks.projectFile() : MailProjectFile{};
    const std::uint32_t question = common::messages::YesNo | common::messages::Question;
    if (before.hasFile) {
        if (before.changed &&
            m_hooks.showMessage(kAskSaveChangedProject, question, {before.fileName}) != common::messages::Yes)
            return false;
    } else if (m_hooks.showMessage(kAskSaveNewProject, question, {}) != common::messages::Yes) {
        return false;
    }

    {
        common::ui::HourglassPointer busy;
        m_hooks.showStatus(kStatusPreparing, {});
        // Saved even when unchanged, so that the mail carries what is shown.
        if (!m_hooks.saveProjectFile || !m_hooks.saveProjectFile()) {
            m_hooks.showStatus(kStatusCancelled, {});
            return false;
        }
    }

    common::ui::HourglassPointer busy;
    m_hooks.showStatus(kStatusCreating, {});
    const MailProjectFile saved = m_hooks.projectFile ? m_hooks.projectFile() : MailProjectFile{};
    if (saved.filePath.isEmpty())
        return fail({MailClientResult::Kind::Failed, QStringLiteral("the project has no file after saving")});

    m_hooks.showStatus(kStatusSending, {});
    const MailClientResult result = m_hooks.launchClient(kClientProgram, clientArguments(saved.filePath));
    if (result.kind != MailClientResult::Kind::Handed)
        return fail(result);
    m_hooks.showStatus(kStatusSent, {});
    return true;
}

bool ProjectMailer::fail(const MailClientResult &result)
{
    m_hooks.showStatus(kStatusNotSent, {});
    if (result.kind != MailClientResult::Kind::Cancelled)
        m_hooks.showMessage(kMailNotCreated, common::messages::OkOnly | common::messages::Exclamation,
                            {result.reason});
    return false;
}

} // namespace mainwindow
