/*
 * Words the notice about an unused settings file and delivers it to standard error or in a message
 * box.
 */
#include "SettingsFileNotice.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"

#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace app {

QString settingsFileNotice(const QString &reason)
{
    // The title is filled into the literal only, so a "%1" within the reason stays untouched.
    return reason + QStringLiteral("\n%1 runs on its default settings and changes nothing there. "
                                   "Put a regular file in its place, or remove it, to keep your settings.")
                        .arg(QString::fromUtf8(common::program::kTitle));
}

void tellSettingsFileNotUsed(const QString &reason, QWidget *shownWindow)
{
    const QString text = settingsFileNotice(reason);
    if (!shownWindow) {
        std::fprintf(stderr, "ParvelR3: %s\n",
                     qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        return;
    }
    // Runs once the event loop does, and is dropped if the window is destroyed first. The text is
    // captured by value because this function has returned by then.
    QTimer::singleShot(0, shownWindow, [text] {
        common::messages::showFixedMessage(text, common::messages::Exclamation | common::messages::OkOnly);
    });
}

} // namespace app
