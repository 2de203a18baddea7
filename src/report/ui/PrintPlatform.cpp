#include "PrintPlatform.h"

#include "ReportRenderer.h"

#include <QFileDialog>
#include <QLocale>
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
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        if (!info.isNull())
            return QPageLayout(info.defaultPageSize(), QPageLayout::Portrait, QMarginsF());
        const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
        return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF());
    }

    std::optional<QString> setupPrinter(QWidget *owner, const QString &printerName) override
    {
        QPrinter printer(QPrinterInfo::printerInfo(printerName));
        QPrintDialog dialog(&printer, owner);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return printer.printerName();
    }

    std::optional<QString> choosePdfFile(QWidget *owner, const QString &suggestedName) override
    {
        const QString path = QFileDialog::getSaveFileName(owner, QStringLiteral("Save as PDF"), suggestedName,
                                                          QStringLiteral("PDF files (*.pdf)"));
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }

    common::Status print(const ReportDocument &doc, const QString &printerName, int copies) override
    {
        QPrinter printer(
            QPrinterInfo::printerInfo(printerName.isEmpty() ? defaultPrinterName() : printerName),
            QPrinter::HighResolution);
        if (!printer.isValid())
            return common::Status::fail(
                QStringLiteral("The printer '%1' is not available.").arg(printerName));
        printer.setDocName(doc.documentName());
        printer.setCopyCount(copies);
        printer.setFullPage(true);
        return paintDocument(doc, printer);
    }
};

PrintPlatform *&installed()
{
    static PrintPlatform *platform = nullptr;
    return platform;
}

} // namespace

PrintPlatform &printPlatform()
{
    static SystemPrintPlatform system;
    return installed() ? *installed() : system;
}

void setPrintPlatform(PrintPlatform *platform)
{
    installed() = platform;
}

} // namespace report::ui
