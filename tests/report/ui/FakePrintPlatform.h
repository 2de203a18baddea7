#pragma once

// Printers for the print-flow tests: names, a default, the paper each
// reports (A4 unless set; an invalid layout for a printer that reports
// none), the locale's paper as the system's, answers for the set-up and
// save dialogs, and a print that sends
// each job to a PDF printer the way a real one is sent, paper included.

#include "common/Seam.h"
#include "report/ui/PrintPlatform.h"
#include "report/ui/ReportRenderer.h"

#include "TestEnvironment.h"

#include <QMap>
#include <QPrinter>
#include <QStringList>

class FakePrintPlatform : public report::ui::PrintPlatform {
public:
    FakePrintPlatform() : m_installed(report::ui::printPlatformSeam().install(this)) {}

    QStringList printerNames() const override { return printers; }
    QString defaultPrinterName() const override { return defaultPrinter; }
    QPageLayout pageLayout(const QString &printerName) const override
    {
        return papers.value(printerName,
                            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    }
    std::optional<report::ui::PrinterSetup> setupPrinter(QWidget *, const QString &printerName) override
    {
        setupOpenedOn << printerName;
        return setupAnswer;
    }
    // The locale's paper, so that a test sets it with QLocale::setDefault
    // whatever the machine's variables and paper file say.
    report::Paper defaultPaper() const override { return report::localePaper(QLocale()); }
    std::optional<QString> choosePdfFile(QWidget *, const QString &suggestedName) override
    {
        pdfSuggestions << suggestedName;
        return pdfAnswer;
    }
    common::Status print(const report::ReportDocument &doc, const QString &printerName, int copies) override
    {
        jobs << QStringLiteral("%1 x%2").arg(printerName).arg(copies);
        if (!failPrint.isEmpty())
            return common::Status::fail(failPrint);
        lastPdf = testenv::makeTempDir() + "/printed.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(lastPdf);
        return report::ui::printOn(printer, doc, copies);
    }

    QStringList printers{"Office", "Workshop"};
    QString defaultPrinter = "Office";
    QMap<QString, QPageLayout> papers;
    std::optional<report::ui::PrinterSetup> setupAnswer;
    std::optional<QString> pdfAnswer;
    QString failPrint;
    QStringList setupOpenedOn;
    QStringList pdfSuggestions;
    QStringList jobs; // "printer xcopies"
    QString lastPdf;

private:
    common::SeamGuard m_installed;
};
