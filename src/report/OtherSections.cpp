#include "ReportSections.h"

// Sections of the setup's inputs, engine start and speed, relays,
// information, service, fuel, backup system and components. A section
// without anything in use prints nothing.

namespace report {

void printSwitchInputs(ReportDocument &, const ReportSources &) {}
void printAdditionalSwitchInputs(ReportDocument &, const ReportSources &) {}
void printAnalogInputs(ReportDocument &, const ReportSources &) {}
void printStandbyOperation(ReportDocument &, const ReportSources &) {}
void printPrelube(ReportDocument &, const ReportSources &) {}
void printSpeedSensor(ReportDocument &, const ReportSources &) {}
void printSpeedRelays(ReportDocument &, const ReportSources &) {}
void printBattery(ReportDocument &, const ReportSources &) {}
void printInformation(ReportDocument &, const ReportSources &) {}
void printRelays(ReportDocument &, const ReportSources &) {}
void printService(ReportDocument &, const ReportSources &) {}
void printFuelConsumption(ReportDocument &, const ReportSources &) {}
void printBackupSystemSettings(ReportDocument &, const ReportSources &) {}
void printComponentsUsed(ReportDocument &, const ReportSources &) {}

} // namespace report
