#pragma once

// Stand-ins for shared services that are being written in src/common.
// Each keeps the contract its real counterpart has; this file goes away
// when those land.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace pending {

// True when the command line begins with the option, or holds a blank
// followed by it at the second character or later. Case-sensitive; what
// follows the option is not looked at, so "-debug" is found in "-debugcomm".
bool CommandHasKeyword(const QString &commandLine, const QString &keyword);

// The text after the option (see CommandHasKeyword), trimmed, up to the end
// of the command line with any later options; empty when the option is absent.
QString CommandValue(const QString &commandLine, const QString &keyword);

// The program's arguments joined by blanks into one command-line text.
QString JoinCommandLine(const QStringList &arguments);

// Top-left corner that puts a window of the given size inside the work area:
// moved only as far as needed; a window larger than the area goes to its
// left or top edge.
QPoint ClampWindowPosition(QPoint wanted, QSize window, const QRect &workArea);

// Settings store values of the program's own key.
int GetProgramMode();
QPoint GetWindowPosSetting();
void SetWindowPosSetting(QPoint position);
void SetStartedFrom(const QString &programPath);
QString GetStartedFrom();

}  // namespace pending

namespace pending {

// True while every listed key (Qt key codes) is held down. Shift, Ctrl and
// Alt come from the keyboard state; other keys from the key events the
// application has seen.
bool KeysDown(const QList<int> &qtKeys);

}  // namespace pending
