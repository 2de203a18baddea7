#pragma once

// The report that error handlers show: where the error happened (source,
// procedure and module) and what it was (number and description).

#include <QString>

namespace common {

// Source named by the reports of the shared helpers themselves.
inline constexpr const char *kErrorSource = "ParvelR3";

// Error numbers of the shared helpers' own reports.
enum ErrorNumber : int {
    ErrorOverflow = 6,       // a value outside the range its target holds
    ErrorSubscriptRange = 9, // an index outside an array
};

// The report's text, lines separated by line breaks:
//   An error occurred in <source>(Procedure <procedure> ; Module <module>).
//   (empty line)
//   Windows reported the error to be:
//   Error number: <number> <description>
QString errorReportText(const QString &source, long long number, const QString &description,
                        const QString &procedure, const QString &module);

// The report box's title, which tells it apart from the program's messages.
QString errorReportTitle();

// Shows the report in a message box with the critical icon, one OK button
// and errorReportTitle(), and returns when it is closed. Failures while
// showing are ignored.
void showErrorReport(const QString &source, long long number, const QString &description,
                     const QString &procedure, const QString &module);

} // namespace common
