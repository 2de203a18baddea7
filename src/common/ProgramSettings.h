#pragma once

// The per-user settings store of the program: QSettings of organisation
// "Skarvenor" and application "Parvel R3" (on Linux an INI file below the
// user's config folder). Every value is written as text; numbers are read
// back as the number at the start of the text. Nothing is cached: every
// call opens the store, reads or writes one value and closes it again.
// Readers never create anything.
//
// The settings file is held to the rule of every file the program reads:
// before each use its path must name a regular file of a sane size, or
// nothing. A pipe, a device, a folder, a link to one of them or to nothing,
// or a file too large is never opened, read or written: the program then runs
// on the default values and leaves the path as it is.

#include "Result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace common::programsettings {

// The most a settings file may hold: far more than every value, the recent
// files with their longest paths included.
inline constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

// The path of the user's settings file, by default the settings library's
// file of the program in the user's config folder. Tests point it elsewhere;
// an empty path restores the default.
QString settingsFile();
void setSettingsFile(const QString &path);

// Whether the settings file may be used now; when not, the reason naming
// the file and what stands there. The window tells the user once.
Status checkSettingsFile();

// Value names of the program's store.
namespace names {
inline constexpr const char *Mode = "Mode";
inline constexpr const char *CommPort = "CommPort";
// Prefix of the values "CommDevice1".."CommDevice32": the device behind COMn.
inline constexpr const char *CommDevicePrefix = "CommDevice";
inline constexpr const char *UnitAddress = "UnitAddress";
inline constexpr const char *Pos = "Pos";
inline constexpr const char *StartedFrom = "StartedFrom";
inline constexpr const char *FileOpenLocation = "FileOpenLocation";
inline constexpr const char *FileOpenLocationAlways = "FileOpenLocationAlways";
inline constexpr const char *FileSaveLocation = "FileSaveLocation";
inline constexpr const char *FileSaveLocationAlways = "FileSaveLocationAlways";
inline constexpr const char *InfoTemplate = "InfoTemplate";
// Prefix of the values "LastFolder<kind>": the folder a file dialog for
// that kind of file was last confirmed in.
inline constexpr const char *LastFolderPrefix = "LastFolder";
inline constexpr const char *WebSite = "WebSite";
inline constexpr const char *PrinterDevice = "PrinterDevice";
inline constexpr const char *PrintState = "PrintState";
inline constexpr const char *Print = "Print";
inline constexpr const char *Zoom = "Zoom";
// The group of the recent files, values "1" to "8".
inline constexpr const char *FileList = "FileList";
// Read-only values of the installation.
inline constexpr const char *RegOwner = "RegOwner";
inline constexpr const char *RegCompany = "RegCompany";
} // namespace names

// Number of recent files the store keeps.
inline constexpr int kFileListSize = 8;

// The value as text; empty when it is missing or not of a text or number
// kind (for example raw bytes written by other software).
std::optional<QString> queryValue(const QString &name);

// Writes the value as text.
void setValue(const QString &name, const QString &text);

// Removes the value; a missing value is no failure.
void deleteValue(const QString &name);

// The recent files as stored: kFileListSize entries, entry i holding the
// value named i + 1 as read (untrimmed), an empty text where it is missing.
QStringList getFileListEntries();

// Deletes the recent-file group and writes it anew: the values "1", "2" ...
// in list order, stopping at the first empty path and after kFileListSize
// values. An empty list leaves no group.
void setFileListEntries(const QStringList &paths);

// The file of the installation's read-only values (owner and company): a
// system-wide settings file, by default the system-scope settings file of
// the program. Tests point it elsewhere; an empty path restores the default.
QString installationInfoFile();
void setInstallationInfoFile(const QString &path);

// A value of the installation's file as text; empty when the file or the
// value is missing or anything fails. Never creates the file.
QString queryInstallationValue(const QString &name);

} // namespace common::programsettings
