#pragma once

// The rules a setup must pass before it is transmitted (and, for the
// prelube rules, before it is saved). Each reads the setup only and asks
// its questions through the given message function, which returns the
// button pressed (messages::Button).

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace setup {
class Setup;
}

namespace unitlink {

using AskMessage = std::function<int(int id, std::uint32_t style, const QStringList &args)>;

// Both pickups in use, or an active switch or analog input used for
// additional RUN detection.
bool hasAdditionalRunSignal(const setup::Setup &project);

// The prelube rules: a prelube without a relay of function 92 (186), a
// relay of function 92 without prelube (187), prelube before start "until
// prelube done" without an additional switch input of function 5 (191), an
// input of function 5 without it (192). True = go on. The save command
// passes forSave true, the transmit false; the rules are the same.
bool checkStandbyRelaySetup(const setup::Setup &project, bool forSave, const AskMessage &ask);

// Fuel consumption measuring needs firmware 6.48 (150) and analog input 4
// active (860) and measuring in "BAR" (861). Skipped without a unit
// ("N/A") or while the measuring is off. True = go on.
bool checkFuelConsumptionSetup(const setup::Setup &project, const QString &unitFirmware,
                               const AskMessage &ask);

// Active inputs without a description, listed for a confirmation (131).
bool checkDescriptions(const setup::Setup &project, const AskMessage &ask);

// The service intervals whose counters the transmit resets, one line each
// ("1: Oil change"); empty when none is.
QString resettingServiceLines(const setup::Setup &project);

// The first enabled interval whose next service the unit's engine hours
// have passed; -1 when none has.
int passedServiceInterval(const setup::Setup &project, std::int64_t engineHours);

// The first speed relay whose speed lies outside the member's limits (a
// project file may bring one the pages would not take); 0 when none does.
int speedRelayOutsideLimits(const setup::Setup &project);

// A relay in use with a function (relay card first, then terminal card).
bool relayFunctionInUse(const setup::Setup &project, int functionCode);

} // namespace unitlink
