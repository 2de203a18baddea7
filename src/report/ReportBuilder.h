#pragma once

// Builds the whole configuration report of one setup into a document: the
// document name, margins, the page frame on every page and the sections in
// report order.

#include "ReportDocument.h"
#include "ReportSections.h"
#include "ReportSources.h"
#include "common/Result.h"

namespace report {

// Margins of the report in twips.
inline constexpr int kMarginLeft = 1440;
inline constexpr int kMarginTop = 1100;
inline constexpr int kMarginRight = 800;
inline constexpr int kMarginBottom = 1100;

// The setup's file name, or "Parvel R3 Configuration" for a setup never saved.
QString reportDocumentName(const ReportSources &sources);

// Header, footer and the two rules of a page.
void printPageFrame(ReportDocument &doc, const ReportSources &sources);

// Builds into doc, whose page size the caller has set. A document that
// cannot start, or sources without a setup, leave it empty and the reason
// is returned. A section that fails ends the build at once with its
// reason: the document then holds part of the report only and must not
// be printed.
common::Status buildReport(ReportDocument &doc, const ReportSources &sources);
// The same with the given sections in place of reportSections().
common::Status buildReport(ReportDocument &doc, const ReportSources &sources,
                           const QList<SectionRoutine> &sections);

} // namespace report
