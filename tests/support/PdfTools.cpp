/*
 * Runs pdfinfo and pdftotext on a PDF and gathers what they print into a PdfContents. run() starts
 * one tool and returns its standard output; readPdf calls it twice, gives up at the first failure
 * and parses both outputs.
 */
#include "PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace testenv {

namespace {

// error is written only on failure and must not be null.
std::optional<QString> run(const QString &tool, const QStringList &args, QString *error)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        *error = tool + QStringLiteral(" is missing: install poppler-utils (scripts/install-deps)");
        return std::nullopt;
    }
    QProcess process;
    process.start(program, args);
    // Covers a tool that does not start, takes over 30 seconds, crashes or returns a non-zero
    // code.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

std::optional<PdfContents> readPdf(const QString &path, QString *error)
{
    const auto info = run(QStringLiteral("pdfinfo"), {path}, error);
    if (!info)
        return std::nullopt;
    PdfContents pdf;
    for (const QString &line : info->split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            pdf.pages = line.mid(6).trimmed().toInt();
        else if (line.startsWith(QLatin1String("Title:")))
            pdf.title = line.mid(6).trimmed();
        else if (line.startsWith(QLatin1String("Page size:"))) {
            // "595.28 x 841.89 pts" becomes QSizeF(595.28, 841.89); without a match pageSize stays
            // invalid.
            static const QRegularExpression size(QStringLiteral("([0-9.]+) x ([0-9.]+) pts"));
            const QRegularExpressionMatch match = size.match(line);
            if (match.hasMatch())
                pdf.pageSize = QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
        }
    }
    const auto text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}, error);
    if (!text)
        return std::nullopt;
    QString plain = *text;
    // Ligature glyphs come back as single characters.
    plain.replace(QChar(0xFB00), QStringLiteral("ff"));
    plain.replace(QChar(0xFB01), QStringLiteral("fi"));
    plain.replace(QChar(0xFB02), QStringLiteral("fl"));
    plain.replace(QChar(0xFB03), QStringLiteral("ffi"));
    plain.replace(QChar(0xFB04), QStringLiteral("ffl"));
    // pdftotext ends each page with a form feed, so two pages "A\fB\f" split into three parts.
    // Only the last, empty part is dropped, which keeps a blank page in the middle.
    pdf.pageTexts = plain.split(QLatin1Char('\f'));
    if (!pdf.pageTexts.isEmpty() && pdf.pageTexts.last().trimmed().isEmpty())
        pdf.pageTexts.removeLast();
    return pdf;
}

} // namespace testenv
