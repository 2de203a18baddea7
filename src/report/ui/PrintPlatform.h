#pragma once

// The printers of the system as the print flow uses them: their names, the
// printer set-up dialog, the save dialog for a PDF of the report, and the
// print itself. The program uses the system's (QPrinterInfo, QPrintDialog,
// QFileDialog, QPrinter); tests set one that answers and writes PDF files,
// so that no test opens a dialog or reaches a real printer.

#include "common/Seam.h"

#include "common/Result.h"
#include "report/LocalePaper.h"
#include "report/ReportDocument.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace report::ui {

// What the printer set-up dialog chose: the printer and the paper set
// there (an invalid layout when it names none).
struct PrinterSetup {
    QString printer;
    QPageLayout paper;
};

class PrintPlatform {
public:
    virtual ~PrintPlatform() = default;
    virtual QStringList printerNames() const = 0;
    // The system's default printer; empty when there is none.
    virtual QString defaultPrinterName() const = 0;
    // The paper a printer reports; an invalid layout when it reports none.
    virtual QPageLayout pageLayout(const QString &printerName) const = 0;
    // The printer set-up dialog, opened on printerName; the printer and
    // paper chosen, nothing when the user cancelled.
    virtual std::optional<PrinterSetup> setupPrinter(QWidget *owner, const QString &printerName) = 0;
    // The save dialog for the report as a PDF, offering suggestedPath (a
    // full path); nothing on Cancel.
    virtual std::optional<QString> choosePdfFile(QWidget *owner, const QString &suggestedPath) = 0;
    // The paper the system names for documents without a printer's own.
    virtual Paper defaultPaper() const = 0;
    // Prints the document on the printer (empty: the default one).
    virtual common::Status print(const ReportDocument &doc, const QString &printerName, int copies) = 0;

    bool hasPrinter() const { return !printerNames().isEmpty() || !defaultPrinterName().isEmpty(); }
    // The paper the report is laid out on for a printer: the one it
    // reports, else the system's (defaultPaper()), so that a printer
    // without a paper size still prints.
    QPageLayout paperFor(const QString &printerName) const;
};

// The paper, portrait, without margins.
QPageLayout paperLayout(Paper paper);

// The platform in use; the system's unless one is installed (nullptr is
// none). The installer keeps ownership of its platform.
PrintPlatform &printPlatform();
common::Seam<PrintPlatform *> &printPlatformSeam();

} // namespace report::ui
