#include "PrintPlatform.h"

#include "ReportRenderer.h"
#include "report/LocalePaper.h"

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
        if (info.isNull() || !info.defaultPageSize().isValid())
            return QPageLayout();
        return QPageLayout(info.defaultPageSize(), QPageLayout::Portrait, QMarginsF());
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
        return printOn(printer, doc, copies);
    }
};

} // namespace

QPageLayout localePageLayout(const QLocale &locale)
{
    const QPageSize::PageSizeId paper =
        localePaper(locale) == Paper::Letter ? QPageSize::Letter : QPageSize::A4;
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF());
}

QPageLayout PrintPlatform::paperFor(const QString &printerName) const
{
    const QPageLayout reported = pageLayout(printerName);
    if (reported.isValid() && !reported.fullRect(QPageLayout::Point).isEmpty())
        return reported;
    return localePageLayout();
}

PrintPlatform &printPlatform()
{
    static SystemPrintPlatform system;
    return printPlatformSeam() ? *printPlatformSeam().get() : system;
}

common::Seam<PrintPlatform *> &printPlatformSeam()
{
    static common::Seam<PrintPlatform *> seam;
    return seam;
}

} // namespace report::ui
