#pragma once

// The report's sections with one of them replaced by a section that cannot
// read what it must print, for the tests of how such a failure ends the
// build and the print.

#include "report/ReportSections.h"

#include <QList>

namespace report::testing {

inline constexpr char kSectionFailure[] = "The relay list has no row for relay 3.";

inline QList<SectionRoutine> sectionsFailingAt(SectionRoutine failing)
{
    QList<SectionRoutine> sections = reportSections();
    const qsizetype at = sections.indexOf(failing);
    if (at >= 0) {
        sections[at] = [](ReportDocument &, const ReportSources &) {
            return common::Status::fail(QString::fromUtf8(kSectionFailure));
        };
    }
    return sections;
}

} // namespace report::testing
