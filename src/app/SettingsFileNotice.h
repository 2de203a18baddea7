#pragma once

#include <QString>

class QWidget;

namespace app {

// What the user reads when the settings file is not used: the reason, that
// the program runs on its default settings and leaves the file alone, and
// what to do about it.
QString settingsFileNotice(const QString &reason);

// Tells it once: a run that shows no window ("-t", "-p") writes it to
// standard error, where no box holds up a script; otherwise a message box
// says it once the window is on the screen.
void tellSettingsFileNotUsed(const QString &reason, QWidget *shownWindow);

} // namespace app
