#pragma once

// One accessor (pair) per value of the program's settings store, each with
// the value's default when it is missing. See docs/settings.md.

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

namespace common::programsettings {

// Highest port number "CommPort" may hold; anything else reads as 0.
inline constexpr int kMaxCommPort = 255;

// "Mode": 0 normal, any other number expert mode. 0 when missing or when
// the text is not a number that fits 32 bits.
int getProgramMode();
void setProgramMode(int mode);

// "CommPort": the serial port number (1 for the first port); 0 (no port
// configured) when missing or not a number in 0..kMaxCommPort.
int getCommPort();
void setCommPort(int port);

// "CommDevice<n>": the device path that COMn stands for (for example
// "/dev/pts/4" of the simulated unit), replacing the n-th serial port the
// system lists. Empty when missing or when n is not a port number.
QString getCommDevice(int n);
// An empty path removes the value, so COMn is the system's n-th port again.
void setCommDevice(int n, const QString &device);

// "UnitAddress": the unit's address on the serial line (Modbus slave
// address), 1..247; 1 when missing or not such a number.
int getUnitAddress();
void setUnitAddress(int address);

// "Pos": the main window's left and top edge in screen pixels, "left,top".
// 0,0 when missing; each part that is not a 32-bit number reads as 0.
QPoint getWindowPosSetting();
void setWindowPosSetting(int left, int top);

// "StartedFrom": the running program's full path, recorded at every start
// for other software; an empty path records the running program's own.
void setStartedFrom(const QString &programPath = QString());

// "FileOpenLocation": folder of the last project file opened. Empty when
// missing or when the folder no longer exists.
QString getFileOpenLocation();
// Writes the folder unless "FileOpenLocationAlways" is set.
void setFileOpenLocation(const QString &folder);

// "FileSaveLocation": folder of the last project file saved. When it no
// longer exists, getFileOpenLocation(); empty when neither exists.
QString getFileSaveLocation();
// Writes the folder unless "FileSaveLocationAlways" is set.
void setFileSaveLocation(const QString &folder);

// "FileOpenLocationAlways", "FileSaveLocationAlways": "1" when the folder
// is a fixed default, "0" when not; a missing value counts as "0". A stored
// text counts as set when its leading number is not 0.
bool getFileOpenLocationAlways();
void setFileOpenLocationAlways(bool always);
bool getFileSaveLocationAlways();
void setFileSaveLocationAlways(bool always);

// "InfoTemplate": path of the information-window template last used; empty
// when missing.
QString getInfoTemplate();
void setInfoTemplate(const QString &path);

// "WebSite": the stored replacement of the maker's web address as text;
// empty when missing. Never written by the program.
QString getWebSite();

// "PrinterDevice": the report's printer; empty (the current printer) when
// missing.
QString getPrinterDevice();
void setPrinterDevice(const QString &printerName);

// "PrintState": the print preview window's state, 0 normal, 1 minimized,
// 2 maximized; empty (the window keeps its state) when missing or not a
// number.
std::optional<int> getPrintState();
void setPrintState(int state);

// "Print": the print preview window's left, top, width and height in screen
// pixels, comma-separated. Each field stands on its own: a missing or empty
// field is empty (that edge or size stays as it is), and reading ends at the
// first field that is not a number, so it and every field after it are empty.
using PrintPlacementFields = std::array<std::optional<int>, 4>;
PrintPlacementFields getPrintPlacement();
void setPrintPlacement(const QRect &placement);

// "Zoom": the print preview's zoom in percent; empty (the preview keeps its
// zoom) when missing or not a number.
std::optional<int> getZoom();
void setZoom(int percent);

// The installation's owner and company ("RegOwner", "RegCompany" of the
// system-wide installation file) for the report's footer; empty when
// missing.
QString getOwnerName();
QString getCompanyName();

} // namespace common::programsettings
