/*
 * Composes the text and title of an error report and hands both to the message box functions.
 */
#include "ErrorReport.h"

#include "Messages.h"
#include "ProgramInfo.h"

namespace common {

QString errorReportText(const QString &source, long long number, const QString &description,
                        const QString &procedure, const QString &module)
{
    // Source "Src", number 6, "Overflow", procedure "P" and module "M" give "An error occurred in
    // Src(Procedure P ; Module M)." and, as the last line, "Error number: 6 Overflow".
    return QStringLiteral("An error occurred in ") + source + QStringLiteral("(Procedure ") + procedure +
           QStringLiteral(" ; Module ") + module + QStringLiteral(").") + QStringLiteral("\n\n") +
           QStringLiteral("Windows reported the error to be:\n") + QStringLiteral("Error number: ") +
           QString::number(number) + QLatin1Char(' ') + description;
}

QString errorReportTitle()
{
    return QString::fromLatin1(common::program::kTitle) + QStringLiteral(" - Run-time error");
}

void showErrorReport(const QString &source, long long number, const QString &description,
                     const QString &procedure, const QString &module)
{
    // The texts are built inside the try as well, so an exception from composing them is also
    // swallowed.
    try {
        common::messages::showFixedMessage(errorReportText(source, number, description, procedure, module),
                                           common::messages::OkOnly | common::messages::Critical,
                                           {QString(), errorReportTitle()});
    } catch (...) {
        // A report that cannot be shown must not end the handler that asked for it.
    }
}

} // namespace common
