#pragma once

// The small interfaces through which the project-file commands reach the
// setup, the pages, the window, the file dialogs, the messages, the file
// system and the remembered folders. The main window binds them to the real
// setup library, pages and windows; tests bind them to fakes.

#include "common/Result.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace mainwindow::projectfiles {

// What an attempt to load a project file tells, also when it failed.
struct LoadAttempt {
    bool loaded = false;
    QString reason;         // why the file did not load
    QString formatTag;      // "PWF" when the file was of the project kind
    QString savedByVersion; // the library version that wrote the file
};

// The current project (the setup object the main window owns).
class ProjectDocument {
public:
    virtual ~ProjectDocument() = default;
    virtual bool hasSetup() const = 0;
    virtual bool changed() const = 0;
    virtual bool hasFile() const = 0;
    virtual QString filePath() const = 0;
    virtual QString fileName() const = 0;
    virtual QString savedByVersion() const = 0;
    // The user who saved the file last.
    virtual QString savedBy() const = 0;
    // The installed setup library's version.
    virtual QString libraryVersion() const = 0;

    // Loads a file into a fresh setup held aside; the current project stays
    // exactly as it was, whatever the load met.
    virtual LoadAttempt loadCandidate(const QString &path) = 0;
    // The setup loaded last becomes the current project.
    virtual void adoptCandidate() = 0;
    // Forgets a setup held aside.
    virtual void discardCandidate() = 0;
    // Writes the current project to path, or to its own file when path is empty.
    virtual common::Status saveFile(const QString &path) = 0;
};

// The pages of the main window and the routines that rebuild them.
class ProjectPages {
public:
    virtual ~ProjectPages() = default;
    // Raised while a command rebuilds the pages: change handlers then do nothing.
    virtual void setFillingControls(bool filling) = 0;
    // Before a new setup: detail panels of the input pages disabled, their
    // type lists refilled with the first entry selected.
    virtual void prepareForNewSetup() = 0;
    // A new default setup, shown on every page, unchanged, caption cleared.
    virtual void initApplication() = 0;
    // Shows the current setup on every page; false after it reported a
    // failure and started a new setup itself.
    virtual bool refreshAllTabs() = 0;
    // The page on view accepts its values (it reports a refusal itself).
    virtual bool validateCurrentPage() = 0;
    // The standby settings fit the relays, or the user accepted that they do not.
    virtual bool checkStandbyRelaySetup() = 0;
    // Classifiable check box: mark the project not eligible, work out the
    // eligibility from its channels, apply the mark.
    virtual void markClassifiableIneligible() = 0;
    virtual void updateClassifiableEligibility() = 0;
    virtual void updateClassifiableCheckbox(bool force) = 0;
};

// The main window's caption, status panel, pointer, keys and mode.
class ProjectWindow {
public:
    virtual ~ProjectWindow() = default;
    virtual void setCaption(const QString &caption) = 0;
    virtual void setCloseEnabled(bool enabled) = 0;
    // The status-bar panel "USER".
    virtual void setUserPanel(const QString &text) = 0;
    virtual void setBusyCursor(bool busy) = 0;
    virtual bool shiftHeld() const = 0;
    virtual bool expertMode() const = 0;
};

// What a project-file dialog is opened with.
struct FileDialogRequest {
    QString title;
    QString initialFolder; // empty: the dialog's own choice
    QString fileName;      // the name or path offered
    bool folderMustExist = true;
};

class ProjectFileDialogs {
public:
    virtual ~ProjectFileDialogs() = default;
    // The chosen path, nothing when the user cancelled.
    virtual std::optional<QString> chooseFileToOpen(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> chooseFileToSave(const FileDialogRequest &request) = 0;
    // The modal notice about a file written by a newer version.
    virtual void showVersionConflict(const QString &message) = 0;
};

// Message boxes and status texts by id, and the few built-in texts.
class ProjectMessages {
public:
    virtual ~ProjectMessages() = default;
    virtual int show(int id, std::uint32_t style, const QStringList &args) = 0;
    // The same box with the reason behind it as the box's detail text.
    virtual int showWithDetail(int id, std::uint32_t style, const QStringList &args,
                               const QString &detail) = 0;
    virtual void status(int id, const QStringList &args) = 0;
    virtual QString text(int id, const QStringList &args) = 0;
    virtual int showText(const QString &text, std::uint32_t style) = 0;
    virtual int showTextWithDetail(const QString &text, std::uint32_t style, const QString &detail) = 0;
};

// The file system as the commands use it. "Read-only" means the file's
// owner may not write it.
class ProjectFileSystem {
public:
    virtual ~ProjectFileSystem() = default;
    virtual bool exists(const QString &path) const = 0;
    virtual bool folderExists(const QString &folder) const = 0;
    // Creates one folder level; false when it could not.
    virtual bool createFolder(const QString &folder) = 0;
    virtual bool isReadOnly(const QString &path) const = 0;
    // Gives (writable true) or takes (false) the owner's right to write;
    // the other permissions stay.
    virtual bool setWritable(const QString &path, bool writable) = 0;
    // An existing file can be opened for writing (its permissions stay as
    // they were); true for a file that does not exist.
    virtual bool touchFile(const QString &path) = 0;
};

// The remembered folders of the open and save dialogs.
class ProjectLocations {
public:
    virtual ~ProjectLocations() = default;
    virtual QString openLocation() const = 0;
    virtual void setOpenLocation(const QString &folder) = 0;
    virtual QString saveLocation() const = 0;
    virtual void setSaveLocation(const QString &folder) = 0;
};

} // namespace mainwindow::projectfiles
