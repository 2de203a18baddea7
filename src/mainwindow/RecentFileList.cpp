/*
 * Keeps the recent files as one ordered list; numbers, captions and menu keys follow from an
 * entry's position. After add or remove the whole list is written to the store and then the
 * changed callback runs. Call load before the first add, because an add to a list not yet loaded
 * replaces the stored entries with that single path.
 */
#include "RecentFileList.h"

#include "ProjectFilePaths.h"

#include "common/ProgramSettings.h"

namespace mainwindow {

QStringList SettingsRecentFileStore::read() const
{
    return common::programsettings::getFileListEntries();
}

void SettingsRecentFileStore::write(const QStringList &paths)
{
    common::programsettings::setFileListEntries(paths);
}

RecentFileList::RecentFileList(RecentFileStore &store) : m_store(store) {}

QString RecentFileList::path(int number) const
{
    return number >= 1 && number <= m_paths.size() ? m_paths.at(number - 1) : QString();
}

QString RecentFileList::caption(int number) const
{
    return number >= 1 && number <= m_paths.size() ? menuCaption(number, m_paths.at(number - 1)) : QString();
}

void RecentFileList::add(const QString &path)
{
    m_separatorVisible = true;
    // Removing first prevents duplicates: adding C to A, B, C gives C, A, B, and the length stays
    // the same.
    m_paths.removeAll(path);
    m_paths.prepend(path);
    while (m_paths.size() > kEntries)
        m_paths.removeLast();
    store();
    notify();
}

void RecentFileList::remove(const QString &key)
{
    const int number = numberOfKey(key);
    // A key without a valid number, or one past the end, leaves the list as it is.
    if (number >= 1 && number <= m_paths.size())
        m_paths.removeAt(number - 1);
    // The separator stays, as the menu keeps it once shown.
    store();
    notify();
}

void RecentFileList::load()
{
    m_paths.clear();
    for (const QString &value : m_store.read()) {
        if (value.trimmed().isEmpty())
            continue;
        m_paths << value;
        m_separatorVisible = true;
        if (m_paths.size() == kEntries)
            break;
    }
    notify();
}

QString RecentFileList::key(int number)
{
    return QStringLiteral("file") + QString::number(number);
}

int RecentFileList::numberOfKey(const QString &key)
{
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty())
        return 0;
    // digitValue is -1 for a character that is no digit. Only one character is read, so "file12"
    // gives 2.
    const int digit = trimmed.back().digitValue();
    return digit >= 1 && digit <= kEntries ? digit : 0;
}

QString RecentFileList::menuCaption(int number, const QString &path)
{
    QString name = mainwindow::projectfiles::fileNameOf(path);
    // Entry 2 with the file "A&B.pwf3" becomes "&2 A&&B.pwf3".
    name.replace('&', QStringLiteral("&&"));
    return '&' + QString::number(number) + ' ' + name;
}

void RecentFileList::store()
{
    m_store.write(m_paths);
}

void RecentFileList::notify()
{
    // Calling an empty std::function throws, so a list without a listener is allowed for here.
    if (changed)
        changed();
}

} // namespace mainwindow
