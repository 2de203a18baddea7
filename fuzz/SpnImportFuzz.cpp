// SPN alarm list files from arbitrary bytes: no crash, no hang; every
// alarm a file gives is one the SPN editor could have made; a file that
// imports applies to a setup, and its export imports again to the same
// alarms.
#include "common/Messages.h"
#include "settings/SpnAlarmFile.h"
#include "settings/SpnAlarmTable.h"
#include "setup/Setup.h"
#include "setup/UnitText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (!common::messages::loadMessageLibrary(QStringLiteral(PARVEL_MESSAGE_LIBRARY)))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const settings::spnfile::ImportRead read = settings::spnfile::readImport(bytes);
    if (read.failure)
        return 0;
    for (const settings::spnfile::ImportedAlarm &a : read.alarms) {
        const bool editable = a.spn >= 0 && a.spn <= 65534 && a.fmi >= 0 && a.fmi <= 31 && a.delay >= 0 &&
                              a.delay <= 250 && settings::spn::offersAction(a.action) &&
                              a.text.size() <= 30 && setup::unittext::filtered(a.text) == a.text;
        if (!editable)
            std::abort();
    }
    setup::Setup project;
    if (!settings::spnfile::applyImport(project, read.alarms))
        std::abort();
    const QByteArray exported = settings::spnfile::exportBytes(project);
    const settings::spnfile::ImportRead again = settings::spnfile::readImport(exported);
    if (again.failure || again.alarms.size() != read.alarms.size())
        std::abort();
    setup::Setup other;
    if (!settings::spnfile::applyImport(other, again.alarms) ||
        settings::spnfile::exportBytes(other) != exported)
        std::abort();
    return 0;
}
