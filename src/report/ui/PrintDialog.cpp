/*
 * Lets the user choose a printer, copies and preview, or a PDF file, and leaves the choice in
 * m_job. showPrinter() settles m_printer from the remembered name and the printers present, and
 * the button texts follow from whether it is empty. confirm() and savePdf() are the two ways to
 * accept, and both fill m_job before accept(), so that it is ready when exec() returns.
 */
#include "PrintDialog.h"

#include "PrintPlatform.h"
#include "report/PreviewRules.h"

#include "common/DialogFolders.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace report::ui {

PrintDialog::PrintDialog(PrintPlatform &platform, const QString &pdfPath, QWidget *parent)
    : QDialog(parent), m_platform(platform), m_pdfPath(pdfPath)
{
    setWindowTitle(QStringLiteral("Print"));
    if (parent)
        setWindowIcon(parent->windowIcon());

    m_printerLabel = new QLabel(this);
    auto *setup = new QPushButton(QStringLiteral("&Setup..."), this);
    // Push buttons in a dialog are auto-default unless told otherwise; with this off, Enter is
    // left to the OK button.
    setup->setAutoDefault(false);
    auto *printerRow = new QHBoxLayout;
    printerRow->addWidget(m_printerLabel, 1);
    printerRow->addWidget(setup);

    m_copies = new QSpinBox(this);
    m_copies->setRange(1, 9999);
    m_copies->setValue(1);
    m_copies->setAlignment(Qt::AlignRight);
    m_preview = new QCheckBox(QStringLiteral("P&rint Preview"), this);

    auto *form = new QFormLayout;
    auto *printerCaption = new QLabel(QStringLiteral("Printer:"), this);
    form->addRow(printerCaption, printerRow);
    auto *copiesCaption = new QLabel(QStringLiteral("Number of copies"), this);
    copiesCaption->setBuddy(m_copies);
    form->addRow(copiesCaption, m_copies);
    form->addRow(QString(), m_preview);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The report can always be kept as a PDF file, also with a printer.
    m_savePdf = m_buttons->addButton(QStringLiteral("Save as &PDF..."), QDialogButtonBox::ActionRole);
    m_savePdf->setAutoDefault(false);
    connect(m_savePdf, &QPushButton::clicked, this, &PrintDialog::savePdf);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);

    connect(setup, &QPushButton::clicked, this, &PrintDialog::setupPrinter);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PrintDialog::confirm);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Comes last because it writes to the label and the buttons created above. It may also show a
    // message before the dialog itself is visible.
    showPrinter();
}

void PrintDialog::showPrinter()
{
    const QString remembered = common::programsettings::getPrinterDevice();
    const PrinterChoice choice =
        choosePrinter(remembered, m_platform.printerNames(), m_platform.defaultPrinterName());
    m_printer = choice.printer;
    // The message names both the refused printer and the one taken instead. The replacement, which
    // may be empty, is stored at once.
    if (choice.refused) {
        common::messages::showMessage(180, common::messages::OkOnly | common::messages::Information,
                                      remembered, m_printer);
        storePrinter();
    }
    m_printerLabel->setText(m_printer.isEmpty() ? QStringLiteral("No printer found!") : m_printer);
    // Without a printer the report can still be kept, as a PDF file.
    m_buttons->button(QDialogButtonBox::Ok)
        ->setText(m_printer.isEmpty() ? QStringLiteral("Save as &PDF...") : QStringLiteral("OK"));
    // Without a printer OK itself saves the PDF, so a second button for it would only repeat it.
    m_savePdf->setVisible(!m_printer.isEmpty());
}

void PrintDialog::storePrinter()
{
    common::programsettings::setPrinterDevice(m_printer);
}

void PrintDialog::setupPrinter()
{
    // Without a printer the system's set-up dialog has nothing to show
    // but would still offer to print.
    if (!m_platform.hasPrinter()) {
        common::messages::showFixedMessage(QString::fromUtf8(kNoPrinterForSetupText),
                                           common::messages::OkOnly | common::messages::Information);
        return;
    }
    // No value leaves the printer, its paper and the stored setting as they were.
    const std::optional<PrinterSetup> chosen = m_platform.setupPrinter(this, m_printer);
    if (!chosen)
        return;
    m_printer = chosen->printer;
    // Must come before showPrinter(), which reads the stored name back and would otherwise settle
    // on the previous printer.
    storePrinter();
    // This can change m_printer again. If "A" was chosen but "B" is settled on, the comparison
    // below fails and m_paper becomes an invalid layout, which stands for the printer's own paper.
    showPrinter();
    // The paper belongs to the printer it was chosen for.
    m_paper = m_printer == chosen->printer ? chosen->paper : QPageLayout();
}

void PrintDialog::confirm()
{
    if (m_printer.isEmpty()) {
        savePdf();
        return;
    }
    // A fresh job leaves pdfPath empty, so nothing from an earlier choice marks this one as a PDF.
    m_job = PrintJob{};
    m_job.copies = m_copies->value();
    m_job.preview = m_preview->isChecked();
    m_job.printer = m_printer;
    m_job.paper = m_paper;
    accept();
}

void PrintDialog::savePdf()
{
    const std::optional<QString> chosen = m_platform.choosePdfFile(this, m_pdfPath);
    if (!chosen)
        return; // no file, no output: the dialog stays open
    const QString path = withPdfSuffix(*chosen);
    common::rememberDialogFolder(QString::fromUtf8(common::dialogkind::Pdf), path);
    // Printer, copies and paper keep their defaults: an empty printer beside a set pdfPath is what
    // marks a PDF job, and the copies box does not count for it.
    m_job = PrintJob{};
    m_job.preview = m_preview->isChecked();
    m_job.pdfPath = path;
    accept();
}

} // namespace report::ui
