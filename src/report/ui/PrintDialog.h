#pragma once

// The print dialog: the printer (remembered in "PrinterDevice"), Setup...,
// the number of copies and whether to preview first. "Save as PDF..." keeps
// the report as a PDF file; without a printer OK does so too.

#include <QDialog>
#include <QPageLayout>
#include <QString>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace report::ui {

class PrintPlatform;

// Where and how the report goes.
struct PrintJob {
    QString printer; // empty with pdfPath set: a PDF file
    QString pdfPath;
    int copies = 1;
    bool preview = false;
    // The paper chosen in the printer set-up dialog; invalid when none was,
    // and the printer's own is used.
    QPageLayout paper;
};

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // pdfPath: the file offered when the report is saved as PDF.
    PrintDialog(PrintPlatform &platform, const QString &pdfPath, QWidget *parent = nullptr);

    // What OK chose; valid after exec() returned Accepted.
    PrintJob job() const { return m_job; }

    // The printer shown; empty when there is none.
    QString printer() const { return m_printer; }
    QLabel *printerLabel() const { return m_printerLabel; }
    QSpinBox *copiesBox() const { return m_copies; }
    QCheckBox *previewBox() const { return m_preview; }
    QDialogButtonBox *buttons() const { return m_buttons; }
    QPushButton *savePdfButton() const { return m_savePdf; }

private:
    void showPrinter();
    void storePrinter();
    void setupPrinter();
    void confirm();
    void savePdf();

    PrintPlatform &m_platform;
    QString m_pdfPath;
    QString m_printer;
    QPageLayout m_paper; // chosen in the set-up dialog for m_printer
    PrintJob m_job;
    QLabel *m_printerLabel = nullptr;
    QSpinBox *m_copies = nullptr;
    QCheckBox *m_preview = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_savePdf = nullptr;
};

} // namespace report::ui
