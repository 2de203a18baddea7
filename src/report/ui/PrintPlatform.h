#pragma once

// The printers of the system as the print flow uses them: their names, the
// printer set-up dialog, the save dialog for a PDF of the report, and the
// print itself. The program uses the system's (QPrinterInfo, QPrintDialog,
// QFileDialog, QPrinter); tests set one that answers and writes PDF files,
// so that no test opens a dialog or reaches a real printer.

#include "common/Seam.h"

#include "common/Result.h"
#include "report/ReportDocument.h"

#include <QLocale>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace report::ui {

class PrintPlatform {
public:
    virtual ~PrintPlatform() = default;
    virtual QStringList printerNames() const = 0;
    // The system's default printer; empty when there is none.
    virtual QString defaultPrinterName() const = 0;
    // The paper a printer reports; an invalid layout when it reports none.
    virtual QPageLayout pageLayout(const QString &printerName) const = 0;
    // The printer set-up dialog, opened on printerName; the printer chosen,
    // nothing when the user cancelled.
    virtual std::optional<QString> setupPrinter(QWidget *owner, const QString &printerName) = 0;
    // The save dialog for the report as a PDF; nothing on Cancel.
    virtual std::optional<QString> choosePdfFile(QWidget *owner, const QString &suggestedName) = 0;
    // Prints the document on the printer (empty: the default one).
    virtual common::Status print(const ReportDocument &doc, const QString &printerName, int copies) = 0;

    bool hasPrinter() const { return !printerNames().isEmpty() || !defaultPrinterName().isEmpty(); }
    // The paper the report is laid out on for a printer: the one it
    // reports, else the locale's (A4, or Letter where the locale uses it),
    // so that a printer without a paper size still prints.
    QPageLayout paperFor(const QString &printerName) const;
};

// The locale's paper, portrait, without margins.
QPageLayout localePageLayout(const QLocale &locale = QLocale());

// The platform in use; the system's unless one is installed (nullptr is
// none). The installer keeps ownership of its platform.
PrintPlatform &printPlatform();
common::Seam<PrintPlatform *> &printPlatformSeam();

} // namespace report::ui
