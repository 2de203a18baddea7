/*
 * Fills the main settings of a new setup one setter at a time and remembers the first failure. A
 * local lambda takes the status of each setter, so the sequence runs to its end whatever a setter
 * answers, and the caller gets either ok or the earliest refusal.
 */
#include "MainPageDefaults.h"

#include "setup/Setup.h"

namespace settings {

common::Status writeMainDefaults(setup::Setup &project)
{
    common::Status first = common::Status::ok();
    // A status tests false on failure, so first is overwritten just while it still holds ok; later
    // failures leave it alone.
    const auto write = [&first](const common::Status &written) {
        if (!written && first)
            first = written;
    };
    setup::MainSettings main = project.mainSettings();
    write(main.SetOperationMode(0));
    write(main.SetLanguage(0));
    write(main.SetIDNumber(1));
    write(main.SetUneditedByte(8));
    // Codes 3 hours: 63 lies above the last minute code 60, so the light delay rules read it as 63
    // - 60.
    write(main.SetLCDLightDelay(63));
    write(main.SetInvertLCDOnAlarm(false));
    write(main.SetSavedBy(QString()));
    write(main.SetOwnMID(171));
    write(main.SetUneditedValue(20));
    write(main.SetEngineManufacturer(255));
    write(main.SetClassifiable(true));
    write(main.SetAckOnWarning(false));
    write(main.SetPortP3LogToPrinter(false));
    write(main.SetEngineHoursSource(0));
    write(main.SetPassword(QString()));
    write(main.SetDisableBrokenWireT44(false));
    write(main.SetProjectName(QString()));
    write(main.SetShutdownOverride(false));
    write(main.SetDM1Interval(2));
    return first;
}

} // namespace settings
