// The image members of Setup.
#include "FirmwareTable.h"
#include "FirmwareVersion.h"
#include "ImageCodec.h"
#include "ImageLayout.h"
#include "Setup.h"

namespace setup {

common::Status Setup::setTargetFirmware(const QString &firmware)
{
    const QString fw = firmware.trimmed();
    if (fw.isEmpty() || !isVersionText(fw))
        return common::Status::fail(QStringLiteral("\"%1\" is not a firmware version.").arg(firmware));
    // With firmware 6.52 and entries 3 and 7 in use, the message lists "3, 7" and the target set
    // earlier stays in force.
    if (!firmware::has(firmware::Feature::SpnAlarms, fw)) {
        QStringList inUse;
        for (const SPNAlarmData &a : m_data.spnAlarms) {
            if (a.InUse)
                inUse << QString::number(a.number);
        }
        if (!inUse.isEmpty())
            return common::Status::fail(
                QStringLiteral("Firmware %1 has no room for SPN alarms (entries %2 are in use); "
                               "they need firmware %3 or later.")
                    .arg(fw, inUse.join(QStringLiteral(", ")),
                         firmware::firstWith(firmware::Feature::SpnAlarms)));
    }
    m_targetFirmware = fw;
    return common::Status::ok();
}

SetupImage Setup::encodeImage() const
{
    return image::encode(m_data, m_targetFirmware);
}

common::Status Setup::decodeImage(const SetupImage &words, const QString &firmware, ImageOrigin origin)
{
    const QString fw = firmware.trimmed();
    if (fw.isEmpty() || !isVersionText(fw))
        return common::Status::fail(QStringLiteral("\"%1\" is not a firmware version.").arg(firmware));
    // Decoding starts from a copy of the present setup, not from a blank one as file loading does,
    // so that members outside this firmware's image survive. A failure throws away only the copy.
    SetupData decoded = m_data;
    const common::Status s = image::decode(words, fw, decoded);
    if (!s)
        return s;
    m_data = std::move(decoded);
    // Has to follow the move above: the transfer is recorded in the setup's own data, which the
    // move would overwrite.
    if (origin == ImageOrigin::Unit)
        recordTransfer(fw, false);
    // The decoded contents are not in any project file yet, so they count as unsaved. The file
    // path and the target firmware stay as they were.
    m_changed = true;
    return common::Status::ok();
}

} // namespace setup
