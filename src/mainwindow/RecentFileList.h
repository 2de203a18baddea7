#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace mainwindow {

// Where the recent-file list is kept between runs: the values "1" to "8" of
// the settings group "FileList", in list order.
class RecentFileStore {
public:
    virtual ~RecentFileStore() = default;
    // The stored texts of the values "1" to "8", an empty text for a missing value.
    virtual QStringList read() const = 0;
    // Replaces the whole group by these paths, numbered from "1"; an empty
    // list leaves no group at all.
    virtual void write(const QStringList &paths) = 0;
};

// The store in the per-user settings.
class SettingsRecentFileStore final : public RecentFileStore {
public:
    QStringList read() const override;
    void write(const QStringList &paths) override;
};

// The project files used last, most recent first, at most eight. The File
// menu shows them as the items "file1" to "file8" with the captions
// "&1 name" and so on, and a separator below them once any file was listed.
class RecentFileList {
public:
    static constexpr int kEntries = 8;

    explicit RecentFileList(RecentFileStore &store);

    // Paths in list order; entry n of the menu is paths()[n - 1].
    const QStringList &paths() const { return m_paths; }
    // The path of entry n (1 to 8), empty when the entry is not in use.
    QString path(int number) const;
    // The menu caption of entry n, empty when the entry is not in use.
    QString caption(int number) const;
    bool separatorVisible() const { return m_separatorVisible; }

    // Puts a path at the top (moving it up when listed already; letter case
    // counts), drops the oldest of a full list and stores the list.
    void add(const QString &path);
    // Removes the entry of a menu key ("file3", "FILE3": only its last
    // character counts); the entries below move up with their numbers.
    void remove(const QString &key);
    // Reads the stored list. Entries come in stored order; a missing or blank
    // value is skipped, so the entries behind it are kept and numbered on.
    void load();

    // The menu key of entry n: "file" followed by n.
    static QString key(int number);
    // The entry number of a menu key, 0 when its last character is no digit 1 to 8.
    static int numberOfKey(const QString &key);
    // "&" followed by n, a blank and the path's file name; an "&" in the name
    // is doubled so that it shows and does not become the accelerator.
    static QString menuCaption(int number, const QString &path);

    // Called after every change, so that the menu can show the list again.
    std::function<void()> changed;

private:
    void store();
    void notify();

    RecentFileStore &m_store;
    QStringList m_paths;
    bool m_separatorVisible = false;
};

} // namespace mainwindow
