#pragma once

// Printers for the print-flow tests: names, a default, answers for the
// set-up and save dialogs, and a print that writes a PDF file per job.

#include "report/ui/PrintPlatform.h"
#include "report/ui/ReportRenderer.h"

#include "TestEnvironment.h"

#include <QStringList>

class FakePrintPlatform : public report::ui::PrintPlatform {
public:
    FakePrintPlatform() { report::ui::setPrintPlatform(this); }
    ~FakePrintPlatform() override { report::ui::setPrintPlatform(nullptr); }

    QStringList printerNames() const override { return printers; }
    QString defaultPrinterName() const override { return defaultPrinter; }
    QPageLayout pageLayout(const QString &) const override
    {
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    }
    std::optional<QString> setupPrinter(QWidget *, const QString &printerName) override
    {
        setupOpenedOn << printerName;
        return setupAnswer;
    }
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
        return report::ui::writePdf(doc, lastPdf);
    }

    QStringList printers{"Office", "Workshop"};
    QString defaultPrinter = "Office";
    std::optional<QString> setupAnswer;
    std::optional<QString> pdfAnswer;
    QString failPrint;
    QStringList setupOpenedOn;
    QStringList pdfSuggestions;
    QStringList jobs; // "printer xcopies"
    QString lastPdf;
};
