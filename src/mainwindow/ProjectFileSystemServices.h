#pragma once

#include "ProjectFileSeams.h"

namespace mainwindow::projectfiles {

// Files and folders on disk. Read-only means the owner has no write
// permission; the permissions are compared, not the caller's access, so the
// answer is the same for every user.
class DiskFileSystem final : public ProjectFileSystem {
public:
    bool exists(const QString &path) const override;
    bool folderExists(const QString &folder) const override;
    bool createFolder(const QString &folder) override;
    bool isReadOnly(const QString &path) const override;
    bool setWritable(const QString &path, bool writable) override;
    bool touchFile(const QString &path) override;
};

// The remembered open and save folders in the per-user settings.
class SettingsLocations final : public ProjectLocations {
public:
    QString openLocation() const override;
    void setOpenLocation(const QString &folder) override;
    QString saveLocation() const override;
    void setSaveLocation(const QString &folder) override;
};

// Messages from the message texts library and the program's built-in
// texts, all shown through message access and its presenter.
class LibraryMessages final : public ProjectMessages {
public:
    int show(int id, std::uint32_t style, const QStringList &args) override;
    int showWithDetail(int id, std::uint32_t style, const QStringList &args, const QString &detail) override;
    void status(int id, const QStringList &args) override;
    QString text(int id, const QStringList &args) override;
    int showText(const QString &text, std::uint32_t style) override;
    int showTextWithDetail(const QString &text, std::uint32_t style, const QString &detail) override;
};

} // namespace mainwindow::projectfiles
