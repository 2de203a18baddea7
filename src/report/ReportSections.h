#pragma once

// The sections of the configuration report, in the order the report
// prints them. Each reads only its sources (the setup, the catalogue, the
// message texts) and appends to the document; a section with nothing to
// print prints nothing, heading included.

#include "ReportDocument.h"
#include "ReportSources.h"

#include <QList>

namespace report {

using SectionRoutine = void (*)(ReportDocument &, const ReportSources &);

void printConfigurationInformation(ReportDocument &doc, const ReportSources &sources);
void printMain(ReportDocument &doc, const ReportSources &sources);
void printSwitchInputs(ReportDocument &doc, const ReportSources &sources);
void printAdditionalSwitchInputs(ReportDocument &doc, const ReportSources &sources);
void printAnalogInputs(ReportDocument &doc, const ReportSources &sources);
void printStandbyOperation(ReportDocument &doc, const ReportSources &sources);
void printPrelube(ReportDocument &doc, const ReportSources &sources);
void printSpeedSensor(ReportDocument &doc, const ReportSources &sources);
void printSpeedRelays(ReportDocument &doc, const ReportSources &sources);
void printBattery(ReportDocument &doc, const ReportSources &sources);
void printInformation(ReportDocument &doc, const ReportSources &sources);
void printRelays(ReportDocument &doc, const ReportSources &sources);
void printService(ReportDocument &doc, const ReportSources &sources);
void printFuelConsumption(ReportDocument &doc, const ReportSources &sources);
void printBackupSystemSettings(ReportDocument &doc, const ReportSources &sources);
void printComponentsUsed(ReportDocument &doc, const ReportSources &sources);
void printModbusSummary(ReportDocument &doc, const ReportSources &sources);

// All sections in report order.
const QList<SectionRoutine> &reportSections();

} // namespace report
