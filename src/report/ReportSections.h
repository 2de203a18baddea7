#pragma once

// The sections of the configuration report, in the order the report
// prints them. Each reads only its sources (the setup, the catalogue, the
// message texts) and appends to the document; a section with nothing to
// print prints nothing, heading included. A section that cannot read what
// it must print returns the reason, and the report is not printed: a
// report with a gap must never pass for the whole setup.

#include "ReportDocument.h"
#include "ReportSources.h"
#include "common/Result.h"

#include <QList>

namespace report {

using SectionRoutine = common::Status (*)(ReportDocument &, const ReportSources &);

common::Status printConfigurationInformation(ReportDocument &doc, const ReportSources &sources);
common::Status printMain(ReportDocument &doc, const ReportSources &sources);
common::Status printSwitchInputs(ReportDocument &doc, const ReportSources &sources);
common::Status printAdditionalSwitchInputs(ReportDocument &doc, const ReportSources &sources);
common::Status printAnalogInputs(ReportDocument &doc, const ReportSources &sources);
common::Status printStandbyOperation(ReportDocument &doc, const ReportSources &sources);
common::Status printPrelube(ReportDocument &doc, const ReportSources &sources);
common::Status printSpeedSensor(ReportDocument &doc, const ReportSources &sources);
common::Status printSpeedRelays(ReportDocument &doc, const ReportSources &sources);
common::Status printBattery(ReportDocument &doc, const ReportSources &sources);
common::Status printInformation(ReportDocument &doc, const ReportSources &sources);
common::Status printRelays(ReportDocument &doc, const ReportSources &sources);
common::Status printService(ReportDocument &doc, const ReportSources &sources);
common::Status printFuelConsumption(ReportDocument &doc, const ReportSources &sources);
common::Status printBackupSystemSettings(ReportDocument &doc, const ReportSources &sources);
common::Status printComponentsUsed(ReportDocument &doc, const ReportSources &sources);
common::Status printModbusSummary(ReportDocument &doc, const ReportSources &sources);

// All sections in report order.
const QList<SectionRoutine> &reportSections();

} // namespace report
