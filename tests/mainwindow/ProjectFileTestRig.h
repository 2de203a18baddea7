#pragma once

// Fakes for the project-file commands: a small project document kept in
// text files ("PWF <saved-by version>" on the first line, "savedby=<user>"
// on the second; a third line "corrupt" makes the load fail), pages, window,
// dialogs and messages that record what the commands did and answer as told.

#include "mainwindow/ProjectFileCommands.h"
#include "mainwindow/ProjectFileSystemServices.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace rig {

inline constexpr const char *kLibraryVersion = "3.0.5";

// Writes a project file of the fake document format.
void writeProjectFile(const QString &path, const QString &savedByVersion, const QString &savedBy = "Ann",
                      bool corrupt = false);
// Writes a file that is not a project file at all.
void writeForeignFile(const QString &path);
QString readFile(const QString &path);

struct Project {
    bool changed = false;
    bool hasFile = false;
    QString filePath;
    QString savedByVersion;
    QString savedBy;
    int generation = 0; // which default setup or load this is
};

class FakeDocument final : public mainwindow::projectfiles::ProjectDocument {
public:
    bool hasSetup() const override { return m_hasSetup; }
    bool changed() const override { return m_current.changed; }
    bool hasFile() const override { return m_current.hasFile; }
    QString filePath() const override { return m_current.filePath; }
    QString fileName() const override;
    QString savedByVersion() const override { return m_current.savedByVersion; }
    QString savedBy() const override { return m_current.savedBy; }
    QString libraryVersion() const override { return QString::fromUtf8(kLibraryVersion); }
    mainwindow::projectfiles::LoadAttempt loadCandidate(const QString &path) override;
    void adoptCandidate() override;
    void discardCandidate() override { m_candidate.reset(); }
    common::Status saveFile(const QString &path) override;

    // A new default setup.
    void resetToDefault();
    Project &current() { return m_current; }
    bool m_hasSetup = true;
    // The next write fails after it started (the file is not replaced).
    bool failWrites = false;
    int writes = 0;
    int loads = 0;

private:
    Project m_current;
    std::optional<Project> m_candidate;
    int m_generations = 0;
};

class FakePages final : public mainwindow::projectfiles::ProjectPages {
public:
    explicit FakePages(FakeDocument &document) : m_document(document) {}
    void setFillingControls(bool filling) override;
    void prepareForNewSetup() override { log.push_back("prepare"); }
    void initApplication() override;
    bool refreshAllTabs() override;
    bool validateCurrentPage() override { return validPage; }
    bool checkStandbyRelaySetup() override { return standbyFits; }
    void markClassifiableIneligible() override { log.push_back(filling ? "mark0(filling)" : "mark0"); }
    void updateClassifiableEligibility() override { log.push_back("eligibility"); }
    void updateClassifiableCheckbox(bool force) override;

    mainwindow::projectfiles::ProjectFileCommands *commands = nullptr;
    // Replaces the fake document's reset when the rig runs on another document.
    std::function<void()> onInit;
    bool filling = false;
    bool validPage = true;
    bool standbyFits = true;
    bool refreshFails = false;
    std::vector<std::string> log;
    // The filling flag as the last check-box update saw it.
    std::optional<bool> fillingAtCheckbox;

private:
    FakeDocument &m_document;
};

class FakeWindow final : public mainwindow::projectfiles::ProjectWindow {
public:
    void setCaption(const QString &text) override { caption = text; }
    void setCloseEnabled(bool enabled) override { closeEnabled = enabled; }
    void setUserPanel(const QString &text) override { userPanel = text; }
    void setBusyCursor(bool isBusy) override { busy = isBusy; }
    bool shiftHeld() const override { return shift; }
    bool expertMode() const override { return expert; }

    QString caption = "unset";
    bool closeEnabled = false;
    QString userPanel = "unset";
    bool busy = false;
    bool shift = false;
    bool expert = false;
};

class FakeDialogs final : public mainwindow::projectfiles::ProjectFileDialogs {
public:
    std::optional<QString>
    chooseFileToOpen(const mainwindow::projectfiles::FileDialogRequest &request) override;
    std::optional<QString>
    chooseFileToSave(const mainwindow::projectfiles::FileDialogRequest &request) override;
    void showVersionConflict(const QString &message) override { conflicts << message; }

    // Answers in order; an empty queue cancels (and is noted as unexpected).
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::vector<mainwindow::projectfiles::FileDialogRequest> openRequests;
    std::vector<mainwindow::projectfiles::FileDialogRequest> saveRequests;
    QStringList conflicts;
    int unexpected = 0;
};

// One thing the commands told the user.
struct Shown {
    enum Kind { Box, Status, Text, BuiltIn } kind;
    int id;
    QStringList args;
    QString text;
    std::uint32_t style;
    QString detail = {}; // the box's detail text
};

class FakeMessages final : public mainwindow::projectfiles::ProjectMessages {
public:
    int show(int id, std::uint32_t style, const QStringList &args) override;
    int showWithDetail(int id, std::uint32_t style, const QStringList &args, const QString &detail) override;
    void status(int id, const QStringList &args) override
    {
        shown.push_back({Shown::Status, id, args, {}, 0});
    }
    QString text(int id, const QStringList &args) override;
    int showText(const QString &text, std::uint32_t style) override;
    int showTextWithDetail(const QString &text, std::uint32_t style, const QString &detail) override;

    // Scripted answers per box id (0 for the built-in texts), used in order.
    void answer(int id, int button) { m_answers[id].push_back(button); }
    // Ids of the boxes shown, in order.
    std::vector<int> boxes() const;
    // Ids of the status texts, in order.
    std::vector<int> statuses() const;
    const Shown *lastBox(int id) const;
    const Shown *lastStatus(int id) const;
    void clear() { shown.clear(); }

    std::vector<Shown> shown;
    int unanswered = 0;

private:
    int next(int id);
    std::map<int, std::deque<int>> m_answers;
};

// Real files, with failures that tests switch on.
class FailingFileSystem final : public mainwindow::projectfiles::ProjectFileSystem {
public:
    bool exists(const QString &path) const override { return m_disk.exists(path); }
    bool folderExists(const QString &folder) const override { return m_disk.folderExists(folder); }
    bool createFolder(const QString &folder) override
    {
        return !failCreateFolder && m_disk.createFolder(folder);
    }
    bool isReadOnly(const QString &path) const override { return m_disk.isReadOnly(path); }
    bool setWritable(const QString &path, bool writable) override
    {
        return m_disk.setWritable(path, writable);
    }
    bool touchFile(const QString &path) override { return !failTouch && m_disk.touchFile(path); }

    bool failCreateFolder = false;
    bool failTouch = false;

private:
    mainwindow::projectfiles::DiskFileSystem m_disk;
};

class MemoryRecentStore final : public mainwindow::RecentFileStore {
public:
    QStringList read() const override { return values; }
    void write(const QStringList &paths) override;
    QStringList values = QStringList(8);
    int writes = 0;
};

// Everything wired together, in a fresh temporary folder; the commands work
// on the fake document unless another one is given.
struct Rig {
    explicit Rig(mainwindow::projectfiles::ProjectDocument *otherDocument = nullptr);
    QString dir;
    FakeDocument document;
    FakePages pages{document};
    FakeWindow window;
    FakeDialogs dialogs;
    FakeMessages messages;
    FailingFileSystem files;
    mainwindow::projectfiles::SettingsLocations locations;
    MemoryRecentStore store;
    mainwindow::RecentFileList recent{store};
    mainwindow::projectfiles::ProjectFileCommands commands;

    QString path(const QString &name) const { return dir + "/" + name; }
    // A project file of the given version in the rig's folder.
    QString project(const QString &name, const QString &savedByVersion, const QString &savedBy = "Ann");
    // The current project now holds that file (as after an open).
    void openAsCurrent(const QString &path);
};

} // namespace rig
