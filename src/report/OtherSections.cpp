#include "ReportSections.h"

// Sections of the setup's inputs, engine start and speed, relays,
// information, service, fuel, backup system and components. A section
// without anything in use prints nothing.

namespace report {

void printInformation(ReportDocument &, const ReportSources &) {}
void printRelays(ReportDocument &, const ReportSources &) {}
void printService(ReportDocument &, const ReportSources &) {}
void printFuelConsumption(ReportDocument &, const ReportSources &) {}
void printBackupSystemSettings(ReportDocument &, const ReportSources &) {}
void printComponentsUsed(ReportDocument &, const ReportSources &) {}

} // namespace report
