#pragma once

// The print window: holds the report document of one print command, runs
// the print flow (print at once, or the print dialog and then print or
// preview) and is itself the print preview, with Close, Print, Previous and
// Next Page, a zoom list and the panels "STATUS", "PAGE" and "ZOOM". Its
// state, placement and zoom are restored when it is made and stored when
// the flow ends ("PrintState", "Print", "Zoom").

#include "PrintDialog.h"
#include "ReportRenderer.h"
#include "common/Result.h"
#include "report/ReportDocument.h"
#include "report/ReportSections.h"
#include "report/ReportSources.h"

#include <QDialog>
#include <QPrinter>

class QAction;
class QComboBox;
class QLabel;
class QPrintPreviewWidget;

namespace report::ui {

class PrintPlatform;

class PrintWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintWindow(PrintPlatform &platform, QWidget *parent = nullptr);

    // Builds the report of the sources at once, on the paper of the
    // system's current printer (tests may give their own sections).
    void setReport(const ReportSources &sources);
    void setReport(const ReportSources &sources, const QList<SectionRoutine> &sections);
    // The print flow; returns when the output is done or given up, with
    // the window's state stored. A report that could not be made in full
    // is neither offered nor printed: the flow ends with its reason. True
    // when the report went to a printer or a PDF file.
    bool run(bool printDirectly);

    // "No printer found!": printing at once without a printer.
    static void sayNoPrinter();

    // The preview as run() opens it, without showing it modally: status
    // text 239, the page panel, the job to print from it.
    void preparePreview(const PrintJob &job);
    // Stores state, placement and zoom (once).
    void unload();

    const ReportDocument &document() const { return m_doc; }
    double zoom() const { return m_zoom; }
    int shownPage() const;
    int pageCount() const;
    QString panelText(const QString &key) const;
    QAction *toolbarAction(const QString &key) const;
    QComboBox *zoomBox() const { return m_zoomBox; }
    QPrintPreviewWidget *previewWidget() const { return m_preview; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Builds the report on the paper, unless it is already laid out on it.
    void layOut(const QPageLayout &paper);
    void buildToolbar();
    void buildStatusPanels();
    void fillZoomList();
    void restoreWindowState();
    void keepOnScreen();
    void storeWindowState();
    void setZoom(double percent);
    void showZoomState(const QString &text);
    void showPageState();
    void showPage(int page);
    void onZoomChosen(int index);
    void onZoomTyped();
    void onPreviewChanged();
    void printFromPreview();
    void closePreview();
    // Sends the document where the job says; the status text names where.
    void printDocument();
    QString pdfPathOffered() const;
    void showPrintFailure(const QString &reason);

    PrintPlatform &m_platform;
    RenderedTextMetrics m_metrics;
    ReportDocument m_doc;
    ReportSources m_sources;
    QList<SectionRoutine> m_sections;
    common::Status m_built = common::Status::fail(QStringLiteral("No report has been made."));
    PrintJob m_job;
    QPrinter m_previewPrinter;
    QPrintPreviewWidget *m_preview = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QLabel *m_statusPanel = nullptr;
    QLabel *m_pagePanel = nullptr;
    QLabel *m_zoomPanel = nullptr;
    QAction *m_close = nullptr;
    QAction *m_print = nullptr;
    QAction *m_prev = nullptr;
    QAction *m_next = nullptr;
    double m_zoom = 100;
    bool m_zoomGuard = false;
    bool m_unloaded = false;
    bool m_printed = false; // this run's report reached a printer or a file
};

} // namespace report::ui
