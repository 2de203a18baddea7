#include "ErrorReport.h"

#include "Messages.h"
#include "ProgramInfo.h"

namespace common {

QString ErrorReportText(const QString &source, long long number, const QString &description,
                        const QString &procedure, const QString &module)
{
    return QStringLiteral("An error occurred in ") + source + QStringLiteral("(Procedure ") + procedure +
           QStringLiteral(" ; Module ") + module + QStringLiteral(").") + QStringLiteral("\n\n") +
           QStringLiteral("Windows reported the error to be:\n") + QStringLiteral("Error number: ") +
           QString::number(number) + QLatin1Char(' ') + description;
}

QString ErrorReportTitle()
{
    return QString::fromLatin1(program::kTitle) + QStringLiteral(" - Run-time error");
}

void ShowErrorReport(const QString &source, long long number, const QString &description,
                     const QString &procedure, const QString &module)
{
    try {
        messages::ShowFixedMessage(ErrorReportText(source, number, description, procedure, module),
                                   messages::OkOnly | messages::Critical, {QString(), ErrorReportTitle()});
    } catch (...) {
        // A report that cannot be shown must not end the handler that asked for it.
    }
}

} // namespace common
