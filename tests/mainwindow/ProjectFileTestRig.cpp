#include "ProjectFileTestRig.h"

#include "TestEnvironment.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "mainwindow/ProjectFilePaths.h"

#include <QFile>
#include <QSaveFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace rig {

// A failed open ends only this helper, because ASSERT_TRUE returns from the function it stands in;
// the caller goes on, with the failure recorded. Version "3.0" saved by "Ann" gives the lines "PWF
// 3.0" and "savedby=Ann".
void writeProjectFile(const QString &path, const QString &savedByVersion, const QString &savedBy,
                      bool corrupt)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    QString text = "PWF " + savedByVersion + "\nsavedby=" + savedBy + "\n";
    if (corrupt)
        text += "corrupt\n";
    file.write(text.toUtf8());
}

void writeForeignFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Without the "PWF " start, loadCandidate refuses the file before it sets a format tag or a
    // version.
    file.write("just some text\n");
}

// A file that cannot be opened gives a null string, which compares equal to the text of an empty
// file.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString FakeDocument::fileName() const
{
    return mainwindow::projectfiles::fileNameOf(m_current.filePath);
}

mainwindow::projectfiles::LoadAttempt FakeDocument::loadCandidate(const QString &path)
{
    // Counts attempts, so a load that fails below is counted too.
    ++loads;
    // Dropped before anything can fail, so that adoptCandidate after a failed load finds nothing
    // from an earlier one.
    m_candidate.reset();
    mainwindow::projectfiles::LoadAttempt attempt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        attempt.reason = "The file cannot be read.";
        return attempt;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.value(0).startsWith("PWF ")) {
        attempt.reason = "Not a project file.";
        return attempt;
    }
    // Tag and version are filled in before the damage check, so the caller still learns which
    // version wrote a damaged file.
    attempt.formatTag = "PWF";
    // Skips the four characters of "PWF ": "PWF 3.0" gives "3.0".
    attempt.savedByVersion = lines.value(0).mid(4).trimmed();
    if (lines.contains("corrupt")) {
        attempt.reason = "The project file is damaged.";
        return attempt;
    }
    Project loaded;
    loaded.hasFile = true;
    loaded.filePath = path;
    loaded.savedByVersion = attempt.savedByVersion;
    // value(1) gives an empty string when there is no second line, so such a file loads with an
    // empty user name.
    loaded.savedBy = lines.value(1).mid(QStringLiteral("savedby=").size());
    m_candidate = loaded;
    attempt.loaded = true;
    return attempt;
}

void FakeDocument::adoptCandidate()
{
    // Without a candidate the current project and its generation stay as they are.
    if (!m_candidate)
        return;
    m_current = *m_candidate;
    // Loads and default setups draw from one counter, so even the same file opened twice gets two
    // different generations.
    m_current.generation = ++m_generations;
    m_candidate.reset();
    m_hasSetup = true;
}

common::Status FakeDocument::saveFile(const QString &path)
{
    // Counts attempts, including those that fail.
    ++writes;
    // An empty path means the file the project already has.
    const QString target = path.isEmpty() ? m_current.filePath : path;
    if (failWrites)
        return common::Status::fail("The disk is full.");
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // before that leaves the old file whole.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return common::Status::fail(file.errorString());
    file.write(QStringLiteral("PWF 3.0\nsavedby=Tester\n").toUtf8());
    if (!file.commit())
        return common::Status::fail(file.errorString());
    // Reached only after a successful commit: a failed save keeps the old path and the changed
    // flag.
    m_current.hasFile = true;
    m_current.filePath = target;
    m_current.savedByVersion = "3.0";
    m_current.savedBy = "Tester";
    m_current.changed = false;
    return common::Status::ok();
}

void FakeDocument::resetToDefault()
{
    m_current = Project();
    m_current.generation = ++m_generations;
    m_hasSetup = true;
}

void FakePages::setFillingControls(bool value)
{
    filling = value;
    log.push_back(value ? "filling+" : "filling-");
}

void FakePages::initApplication()
{
    // With onInit set the fake document is not reset, since the setup then lives elsewhere.
    log.push_back("init");
    if (onInit)
        onInit();
    else
        m_document.resetToDefault();
    if (commands)
        commands->updateWindowCaption(QString());
}

bool FakePages::refreshAllTabs()
{
    log.push_back("refresh");
    // The failure happens once: the flag is cleared before fileNew, so a refresh started from
    // inside fileNew succeeds instead of failing again.
    if (!refreshFails)
        return true;
    // The page refresh reports the failure and starts a new setup itself.
    refreshFails = false;
    if (commands)
        commands->fileNew();
    return false;
}

void FakePages::updateClassifiableCheckbox(bool force)
{
    // Kept apart from the log so a test can tell "never updated" (no value) from "updated while
    // not filling" (false).
    fillingAtCheckbox = filling;
    log.push_back(std::string("checkbox") + (force ? "(force)" : "") + (filling ? "(filling)" : ""));
}

std::optional<QString>
FakeDialogs::chooseFileToOpen(const mainwindow::projectfiles::FileDialogRequest &request)
{
    // Recorded before the queue is looked at, so an unscripted request can be inspected too.
    openRequests.push_back(request);
    if (openAnswers.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    // Copied before the pop, which destroys the front element. A queued nullopt is a scripted
    // cancel and does not count as unexpected.
    auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

std::optional<QString>
FakeDialogs::chooseFileToSave(const mainwindow::projectfiles::FileDialogRequest &request)
{
    saveRequests.push_back(request);
    if (saveAnswers.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

int FakeMessages::next(int id)
{
    // Indexing creates an empty queue for an id that was never scripted, so such a box is counted
    // and answered with Cancel.
    auto &queue = m_answers[id];
    if (queue.empty()) {
        ++unanswered;
        return common::messages::Cancel;
    }
    const int answer = queue.front();
    queue.pop_front();
    return answer;
}

int FakeMessages::show(int id, std::uint32_t style, const QStringList &args)
{
    return showWithDetail(id, style, args, QString());
}

int FakeMessages::showWithDetail(int id, std::uint32_t style, const QStringList &args, const QString &detail)
{
    // The mask below compares only the low three bits of the style. An OK-only box returns without
    // touching its queue, so an answer scripted for that id stays for a later box.
    shown.push_back({Shown::Box, id, args, {}, style, detail});
    // Boxes with only an OK button need no script.
    if ((style & 0x7u) == common::messages::OkOnly)
        return common::messages::Ok;
    return next(id);
}

QString FakeMessages::text(int id, const QStringList &args)
{
    shown.push_back({Shown::Text, id, args, {}, 0});
    // The id and arguments stay readable in the result: id 199 with "3.0" and "3.1" gives
    // "199:3.0|3.1".
    return QString::number(id) + ":" + args.join('|');
}

int FakeMessages::showText(const QString &text, std::uint32_t style)
{
    return showTextWithDetail(text, style, QString());
}

int FakeMessages::showTextWithDetail(const QString &text, std::uint32_t style, const QString &detail)
{
    shown.push_back({Shown::BuiltIn, 0, {}, text, style, detail});
    if ((style & 0x7u) == common::messages::OkOnly)
        return common::messages::Ok;
    return next(0);
}

std::vector<int> FakeMessages::boxes() const
{
    std::vector<int> ids;
    for (const Shown &s : shown) {
        if (s.kind == Shown::Box)
            ids.push_back(s.id);
    }
    return ids;
}

std::vector<int> FakeMessages::statuses() const
{
    std::vector<int> ids;
    for (const Shown &s : shown) {
        if (s.kind == Shown::Status)
            ids.push_back(s.id);
    }
    return ids;
}

// Searches from the newest entry back. The pointer leads into the shown vector, so it is good only
// until the next message or clear().
const Shown *FakeMessages::lastBox(int id) const
{
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (it->kind == Shown::Box && it->id == id)
            return &*it;
    }
    return nullptr;
}

const Shown *FakeMessages::lastStatus(int id) const
{
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (it->kind == Shown::Status && it->id == id)
            return &*it;
    }
    return nullptr;
}

void MemoryRecentStore::write(const QStringList &paths)
{
    ++writes;
    // Pads short lists with empty strings to eight entries, the size the store starts with; a
    // longer list is kept whole.
    values = paths;
    while (values.size() < 8)
        values << QString();
}

// commands is the last member declared in Rig, so everything handed to it here is already
// constructed.
Rig::Rig(mainwindow::projectfiles::ProjectDocument *otherDocument)
    : dir(testenv::makeTempDir()),
      commands(mainwindow::projectfiles::ProjectFileServices{otherDocument ? *otherDocument : document, pages,
                                                             window, dialogs, messages, files, locations,
                                                             recent})
{
    // Values stored by an earlier test must not reach this one.
    QSettings(QString::fromUtf8(common::program::kSettingsOrganisation),
              QString::fromUtf8(common::program::kSettingsApplication))
        .clear();
    // Pages and commands need each other; the pages are built first and get their pointer here.
    pages.commands = &commands;
    document.resetToDefault();
}

QString Rig::project(const QString &name, const QString &savedByVersion, const QString &savedBy)
{
    const QString file = path(name);
    writeProjectFile(file, savedByVersion, savedBy);
    return file;
}

// Goes straight to the rig's own fake document, past the commands, so no message or recent entry
// results. With another document given to the rig, that one is not changed.
void Rig::openAsCurrent(const QString &file)
{
    ASSERT_TRUE(document.loadCandidate(file).loaded);
    document.adoptCandidate();
}

} // namespace rig
