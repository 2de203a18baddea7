/*
 * Connects the print flow to Qt's printers, the system print dialog and the file dialog.
 * SystemPrintPlatform does this work, and printPlatform() hands it out unless printPlatformSeam()
 * holds another platform. Paper is found in two steps: pageLayout() gives what the printer
 * reports, and paperFor() falls back to defaultPaper() when that cannot be used.
 */
#include "PrintPlatform.h"

#include "ReportRenderer.h"
#include "common/ui/ReusedFileDialog.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace report::ui {

namespace {

class SystemPrintPlatform final : public PrintPlatform {
public:
    QStringList printerNames() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }

    QPageLayout pageLayout(const QString &printerName) const override
    {
        // An unknown name gives a null info, and a printer may have no valid default size. Both
        // return an invalid layout, which paperFor() replaces.
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull() || !info.defaultPageSize().isValid())
            return QPageLayout();
        return QPageLayout(info.defaultPageSize(), QPageLayout::Portrait, QMarginsF());
    }

    std::optional<PrinterSetup> setupPrinter(QWidget *owner, const QString &printerName) override
    {
        // The dialog writes the user's choices into this object, so the name and paper are read
        // back from it after Accepted.
        QPrinter printer(QPrinterInfo::printerInfo(printerName));
        QPrintDialog dialog(&printer, owner);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // The paper of the dialog's Properties counts, not only the name;
        // the report draws its own margins.
        const QPageLayout chosen = printer.pageLayout();
        return PrinterSetup{printer.printerName(),
                            QPageLayout(chosen.pageSize(), chosen.orientation(), QMarginsF())};
    }

    std::optional<QString> choosePdfFile(QWidget *owner, const QString &suggestedPath) override
    {
        // Splits the suggestion for the dialog: "/jobs/a.pdf" gives the folder "/jobs" and the
        // name "a.pdf". A relative path is resolved against the current directory.
        const QFileInfo suggested(suggestedPath);
        common::ui::FileDialogSetup setup;
        setup.title = QStringLiteral("Save as PDF");
        setup.folder = suggested.absolutePath();
        setup.fileName = suggested.fileName();
        setup.filter = QStringLiteral("PDF files (*.pdf)");
        setup.save = true;
        return common::ui::runReusedFileDialog(owner, QStringLiteral("Save as PDF"), setup);
    }

    Paper defaultPaper() const override { return systemPaper(PaperSettings::fromEnvironment()); }

    common::Status print(const ReportDocument &doc, const QString &printerName, int copies) override
    {
        // An empty name stands for the system's default printer, looked up at the time of
        // printing.
        QPrinter printer(
            QPrinterInfo::printerInfo(printerName.isEmpty() ? defaultPrinterName() : printerName),
            QPrinter::HighResolution);
        // Tested before anything is drawn, so an unavailable printer comes back as a failed
        // status.
        if (!printer.isValid())
            return common::Status::fail(
                QStringLiteral("The printer '%1' is not available.").arg(printerName));
        return printOn(printer, doc, copies);
    }
};

} // namespace

QPageLayout paperLayout(Paper paper)
{
    return QPageLayout(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF());
}

QPageLayout PrintPlatform::paperFor(const QString &printerName) const
{
    const QPageLayout reported = pageLayout(printerName);
    // A page without width or height is turned down like an invalid layout, since nothing could be
    // laid out on it.
    if (reported.isValid() && !reported.fullRect(QPageLayout::Point).isEmpty())
        return reported;
    return paperLayout(defaultPaper());
}

PrintPlatform &printPlatform()
{
    // Built on the first call and kept until the program ends. The seam is asked on each call, so
    // a platform set later does not reach references already handed out.
    static SystemPrintPlatform system;
    return printPlatformSeam() ? *printPlatformSeam().get() : system;
}

common::Seam<PrintPlatform *> &printPlatformSeam()
{
    static common::Seam<PrintPlatform *> seam;
    return seam;
}

} // namespace report::ui
