#pragma once

// Builds the whole configuration report of one setup into a document: the
// document name, margins, the page frame on every page and the sections in
// report order.

#include "ReportDocument.h"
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
// cannot start stays empty and its reason is returned.
common::Status buildReport(ReportDocument &doc, const ReportSources &sources);

} // namespace report
