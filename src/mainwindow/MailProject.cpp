/*
 * Saves the current project and hands its file to the desktop mail client as an attachment.
 * mailProject runs in a fixed order: page check, question, save, second look at the file, launch.
 * An early stop answers at once through the ended callback, while the client's outcome comes back
 * through a callback that passes it to reportMailEnd. Messages, status texts and project access go
 * through hooks, and the constructor fills in the message and status hooks when they are empty.
 */
#include "MailProject.h"

#include "common/ui/HourglassPointer.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "setup/Setup.h"

#include <QDir>
#include <QFileInfo>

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

// The desktop mail client's exit code when no mail program is set up.
constexpr int kClientFoundNoMailProgram = 3;

// Shows how a mail ended: the status text, and for a failure (but not for
// the user's cancelling in the mail client) one message with the file, the
// reason and what the user can do.
bool reportMailEnd(const ProjectMailer::Hooks &hooks, const QString &filePath, const MailClientResult &result)
{
    if (result.kind == MailClientResult::Kind::Handed) {
        hooks.showStatus(kStatusSent, {});
        return true;
    }
    // Shown for a cancelled mail too; only the message below is left out then.
    hooks.showStatus(kStatusNotSent, {});
    if (result.kind != MailClientResult::Kind::Cancelled)
        hooks.showMessage(kMailNotCreated, common::messages::OkOnly | common::messages::Exclamation,
                          {QDir::toNativeSeparators(filePath), result.reason});
    return false;
}

} // namespace

MailProjectFile mailProjectFileOf(const setup::Setup &setup)
{
    return {setup.hasFile(), setup.changed(), setup.fileName(), setup.filePath()};
}

void launchDesktopMailClient(const QString &program, const QStringList &arguments, MailClientEnded ended,
                             int takeOverMs)
{
    // The callback owns copies of program and ended, because it can run after this function has
    // returned.
    common::runOpener(
        program, arguments, nullptr,
        [program, ended = std::move(ended)](const common::OpenerOutcome &outcome) {
            using Kind = common::OpenerOutcome::Kind;
            // Starts as a failure without a reason, and the first test that fits completes it.
            // Exit code 3 is tested before the general cases; a negative code is reported as an
            // unexpected stop, and code 1 gives a text that finishes with "ended with code 1".
            MailClientResult result{MailClientResult::Kind::Failed, QString()};
            if (outcome.kind == Kind::Handed)
                result.kind = MailClientResult::Kind::Handed;
            else if (outcome.kind == Kind::NotStarted)
                result.reason = QStringLiteral("%1 could not be started").arg(program);
            else if (outcome.exitCode == kClientFoundNoMailProgram)
                result.reason = QStringLiteral("%1 found no mail program").arg(program);
            else if (outcome.exitCode < 0)
                result.reason = QStringLiteral("%1 stopped unexpectedly").arg(program);
            else
                result.reason = QStringLiteral("%1 ended with code %2").arg(program).arg(outcome.exitCode);
            if (ended)
                ended(result);
        },
        takeOverMs);
}

ProjectMailer::ProjectMailer(Hooks hooks) : m_hooks(std::move(hooks))
{
    // Only empty hooks are replaced. mailProject and reportMailEnd call these two without a test,
    // so they must be set from here on.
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

void ProjectMailer::mailProject(std::function<void(bool handed)> ended)
{
    // Refers to the ended parameter, so it may be used only until mailProject returns; the
    // client's callback takes its own copy of ended instead.
    const auto finish = [&ended](bool handed) {
        if (ended)
            ended(handed);
    };
    // Comes first, so a refused page stops the mail before any question or save. A missing hook
    // counts as passed.
    if (m_hooks.pageChecked && !m_hooks.pageChecked())
        return finish(false);
    const MailProjectFile before = m_hooks.projectFile ? m_hooks.projectFile() : MailProjectFile{};
    const std::uint32_t question = common::messages::YesNo | common::messages::Question;
    // A file without changes needs no question. A changed one asks by name, and a project without
    // a file asks with another text; an answer other than Yes ends with false.
    if (before.hasFile) {
        if (before.changed &&
            m_hooks.showMessage(kAskSaveChangedProject, question, {before.fileName}) != common::messages::Yes)
            return finish(false);
    } else if (m_hooks.showMessage(kAskSaveNewProject, question, {}) != common::messages::Yes) {
        return finish(false);
    }

    {
        common::ui::HourglassPointer busy;
        m_hooks.showStatus(kStatusPreparing, {});
        // Saved even when unchanged, so that the mail carries what is shown.
        if (!m_hooks.saveProjectFile || !m_hooks.saveProjectFile()) {
            m_hooks.showStatus(kStatusCancelled, {});
            return finish(false);
        }
    }

    common::ui::HourglassPointer busy;
    m_hooks.showStatus(kStatusCreating, {});
    // Read again, since a project that had no file before gets its path only through the save.
    const MailProjectFile saved = m_hooks.projectFile ? m_hooks.projectFile() : MailProjectFile{};
    if (saved.filePath.isEmpty())
        return finish(reportMailEnd(
            m_hooks, before.filePath,
            {MailClientResult::Kind::Failed, QStringLiteral("the project has no file after saving")}));

    // Set before the launch, so an outcome reported at once is not overwritten by this text.
    m_hooks.showStatus(kStatusSending, {});
    // The client answers later; the mailer may be gone by then.
    m_hooks.launchClient(kClientProgram, clientArguments(saved.filePath),
                         [hooks = m_hooks, path = saved.filePath, ended](const MailClientResult &result) {
                             const bool handed = reportMailEnd(hooks, path, result);
                             if (ended)
                                 ended(handed);
                         });
}

} // namespace mainwindow
