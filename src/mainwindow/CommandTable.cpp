/*
 * Holds the main window's menus and toolbar as fixed lists and answers lookups by key and image
 * index. The menu is a flat list in which order and level alone give the nesting, built once and
 * then handed out by reference. Menu items, toolbar buttons and help texts are separate tables
 * joined only by the key, so a renamed key has to change in each of them. The help lookup first
 * sorts out the recent-file keys, whose text depends on a path, and then searches its table.
 */
#include "CommandTable.h"

#include "common/ui/SharedIcons.h"

#include <QHash>
#include <QRegularExpression>

namespace mainwindow::commands {

namespace {

MenuItem item(int level, const char *key, const char *caption, const char *shortcut = "", int icon = -1)
{
    return MenuItem{level, QString::fromLatin1(key), QString::fromLatin1(caption),
                    QString::fromLatin1(shortcut), icon};
}

MenuItem separator(int level)
{
    return MenuItem{level, QString(), QStringLiteral("-"), QString(), -1};
}

std::vector<MenuItem> buildTree()
{
    // An item belongs to the nearest earlier item of a lower level, so moving a line can move it
    // to another menu: SettingsServiceCountersReset, level 4, hangs under SettingsServiceCounters,
    // level 3, which hangs under SettingsService, level 2.
    std::vector<MenuItem> t;
    t.push_back(item(1, "File", "&File"));
    t.push_back(item(2, "FileNew", "&New", "Ctrl+N", 18));
    t.push_back(item(2, "FileOpen", "&Open...", "Ctrl+O", 23));
    t.push_back(item(2, "FileSave", "&Save", "Ctrl+S", 3));
    t.push_back(item(2, "FileSaveAs", "Save &As..."));
    t.push_back(item(2, "FileClose", "&Close"));
    t.push_back(separator(2));
    t.push_back(item(2, "FileEMail", "&E-mail file...", "", 24));
    t.push_back(separator(2));
    t.push_back(item(2, "FilePrint", "&Print...", "Ctrl+P", 4));
    t.push_back(separator(2));
    // Gives the keys file1 to file8 with the captions &1 to &8, hidden at the start. The count
    // must agree with the pattern in isRecentFileKey; a ninth item would get no "Open" help text.
    for (int i = 1; i <= 8; ++i) {
        MenuItem recent{2, QStringLiteral("file%1").arg(i), QStringLiteral("&%1").arg(i), QString(), -1};
        recent.visible = false;
        t.push_back(recent);
    }
    // Has a key, unlike the other separators, so it can be found and shown together with the
    // recent items. It starts hidden as they do; otherwise it would stand directly below the
    // separator that precedes them.
    MenuItem fileSeparator = separator(2);
    fileSeparator.key = QStringLiteral("filesep");
    fileSeparator.visible = false;
    t.push_back(fileSeparator);
    t.push_back(item(2, "FileExit", "E&xit"));

    t.push_back(item(1, "Communication", "&Communication"));
    t.push_back(item(2, "CommunicationReceive", "&Receive setup...", "", 38));
    t.push_back(item(2, "CommunicationTransmit", "&Transmit setup...", "", 40));
    t.push_back(item(2, "CommunicationTransmitNoDiagnose", "Transmit setup, no &Diagnose...", "", 44));
    t.push_back(separator(2));
    t.push_back(item(2, "CommunicationDownloadLog", "R&eceive log...", "", 29));
    t.push_back(item(2, "CommunicationPassword", "&Get Control Unit Password..."));

    t.push_back(item(1, "Settings", "S&ettings"));
    t.push_back(item(2, "SettingsBackup", "&Backup System Settings..."));
    // Only the submenu's own entry starts disabled; the level 3 and 4 items below it keep the
    // default of enabled.
    MenuItem service = item(2, "SettingsService", "&Service");
    service.enabled = false;
    t.push_back(service);
    t.push_back(item(3, "SettingsServiceDeleteLog", "&Delete log..."));
    t.push_back(item(3, "SettingsServiceCounters", "&Counters"));
    t.push_back(item(4, "SettingsServiceCountersReset", "&Reset counters..."));
    t.push_back(item(4, "SettingsServiceCountersConfigure", "&Configure counters...", "", 36));
    t.push_back(separator(2));
    t.push_back(item(2, "SettingsOptions", "&Options...", "", 1));

    t.push_back(item(1, "Help", "&Help"));
    t.push_back(item(2, "HelpContents", "&Contents..."));
    t.push_back(item(2, "HelpWeb", "&Parvel Website...", "", 20));
    t.push_back(separator(2));
    t.push_back(item(2, "HelpCommTest", "Communication &Test..."));
    t.push_back(separator(2));
    t.push_back(item(2, "HelpAbout", "&About..."));
    return t;
}

} // namespace

const std::vector<MenuItem> &menuTree()
{
    // Built on the first call and kept for the whole run. The tree is const, so enabled and
    // visible are starting values here, and a later change has to be made outside it.
    static const std::vector<MenuItem> tree = buildTree();
    return tree;
}

const std::vector<ToolButton> &toolbar()
{
    // Keys and icon numbers repeat those of the menu tree, for example 18 for FileNew, so change
    // both together. The entry with an empty key and icon -1 is a separator.
    static const std::vector<ToolButton> buttons{
        {QStringLiteral("FileNew"), QStringLiteral("New file"), 18},
        {QStringLiteral("FileOpen"), QStringLiteral("Open file"), 23},
        {QStringLiteral("FileSave"), QStringLiteral("Save file"), 3},
        {QStringLiteral("FilePrint"), QStringLiteral("Print"), 4},
        {QString(), QString(), -1},
        {QStringLiteral("CommunicationReceive"), QStringLiteral("Receive Parvel R3 setup"), 38},
        {QStringLiteral("CommunicationTransmit"), QStringLiteral("Transmit Parvel R3 setup"), 40},
    };
    return buttons;
}

bool isRecentFileKey(const QString &key)
{
    // Anchored at both ends, so file3 matches while file9, file12 and filesep do not.
    static const QRegularExpression pattern(QStringLiteral("^FILE[1-8]$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(key).hasMatch();
}

QString helpText(const QString &key, const QString &recentPath)
{
    // "fron" is how these texts have always read; users know them so.
    static const QHash<QString, QString> texts{
        {QStringLiteral("FILENEW"), QStringLiteral("Create new setup")},
        {QStringLiteral("FILEOPEN"), QStringLiteral("Open setup from file")},
        {QStringLiteral("FILESAVE"), QStringLiteral("Save setup to file")},
        {QStringLiteral("FILESAVEAS"), QStringLiteral("Save setup as a new file")},
        {QStringLiteral("FILECLOSE"), QStringLiteral("Close setup")},
        {QStringLiteral("FILEPRINT"), QStringLiteral("Print setup")},
        {QStringLiteral("FILEEMAIL"), QStringLiteral("Send setup as an attachment in an e-mail")},
        {QStringLiteral("FILEEXIT"), QStringLiteral("Exit Parvel R3")},
        {QStringLiteral("COMMUNICATIONRECEIVE"),
         QStringLiteral("Download setup fron Control Unit to Parvel R3")},
        {QStringLiteral("COMMUNICATIONTRANSMIT"),
         QStringLiteral("Transmit setup fron Parvel R3 to Control Unit")},
        {QStringLiteral("COMMUNICATIONDOWNLOADLOG"), QStringLiteral("Download Log fron Control Unit")},
        {QStringLiteral("COMMUNICATIONPASSWORD"),
         QStringLiteral("Download encrypted password fron Control Unit")},
        {QStringLiteral("SETTINGSBACKUP"), QStringLiteral("Display current Backup System Settings")},
        {QStringLiteral("SETTINGSSERVICEDELETELOG"), QStringLiteral("Delete Control Unit Log")},
        {QStringLiteral("SETTINGSSERVICECOUNTERSRESET"), QStringLiteral("Reset Control Unit counters")},
        {QStringLiteral("SETTINGSSERVICECOUNTERSCONFIGURE"),
         QStringLiteral("Configure Control Unit counters")},
        {QStringLiteral("SETTINGSOPTIONS"), QStringLiteral("Display Options dialog")},
        {QStringLiteral("HELPCONTENTS"), QStringLiteral("Main Parvel R3 help")},
        {QStringLiteral("HELPWEB"), QStringLiteral("Visit Parvel R3 on the Internet")},
        {QStringLiteral("HELPCOMMTEST"),
         QStringLiteral("Test communication between Parvel R3 and Control Unit")},
        {QStringLiteral("HELPABOUT"), QStringLiteral("Display information about Parvel R3")},
    };
    // Comes before the table because these keys have no fixed text: file2 with the path C:/a gives
    // "Open C:/a".
    if (isRecentFileKey(key))
        return QStringLiteral("Open ") + recentPath;
    // The table's keys must be written in upper case, or this lookup misses them. A key without an
    // entry, such as FILE, yields an empty string.
    return texts.value(key.toUpper());
}

QString iconPath(int index)
{
    static const QHash<int, QString> names{
        {1, QStringLiteral("options")},       {3, QStringLiteral("save")},
        {18, QStringLiteral("new")},          {20, QStringLiteral("web")},
        {23, QStringLiteral("open")},         {24, QStringLiteral("email")},
        {29, QStringLiteral("log")},          {36, QStringLiteral("counters")},
        {38, QStringLiteral("receive")},      {40, QStringLiteral("transmit")},
        {44, QStringLiteral("transmitfast")},
    };
    // The printer is shared with the print preview.
    if (index == 4)
        return common::ui::printerIconPath();
    // An index with no entry, -1 included, gives an empty name and so an empty path; 38 gives
    // :/mainwindow/icons/receive.png.
    const QString name = names.value(index);
    return name.isEmpty() ? QString() : QStringLiteral(":/mainwindow/icons/%1.png").arg(name);
}

} // namespace mainwindow::commands
