#include "LastKnownStatus.h"

#include "common/TextFields.h"
#include "common/VersionCompare.h"
#include "setup/Setup.h"

#include <QLocale>

namespace settings {

int unitGeneration(const QString &firmware)
{
    if (common::compareVersion(firmware, QStringLiteral("4")) < 0)
        return 1;
    if (common::compareVersion(firmware, QStringLiteral("6")) >= 0)
        return 3;
    return 2;
}

QString lastKnownStatusText(const setup::Setup &project)
{
    const setup::MainSettingsView main = project.mainSettings();
    const QString version = common::stripAtNul(main.LastFirmwareVersion(), false).trimmed();
    if (version.isEmpty())
        return {};
    // LastTransferReceived holds True after a transmit (see Setup::recordTransfer).
    const QString direction =
        main.LastTransferReceived() ? QStringLiteral(" transmitted to") : QStringLiteral(" received from");
    // The time is kept as the file gives it, in UTC, and shown in local time.
    return QStringLiteral("Last known status: At ") +
           QLocale().toString(main.LastTransferTime().toLocalTime(), QLocale::ShortFormat) + direction +
           QStringLiteral(" Torvo 60 R") + QString::number(unitGeneration(version)) +
           QStringLiteral(" version ") + version;
}

} // namespace settings
