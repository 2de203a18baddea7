/*
 * Lays a report out on a paper, takes it through the print dialog and sends it to a printer or a
 * PDF file, with this window itself serving as the preview. setReport() has to come before run(),
 * because the build result starts out as a failure and run() refuses to go on with one. The chosen
 * job is kept, so that Print in the preview sends that same job later. The preview widget, the
 * zoom box and the panels are kept in step through one zoom value and a guard flag. Window state
 * is read in the constructor and written once, by unload().
 */
#include "PrintWindow.h"

#include "PrintPlatform.h"
#include "report/PreviewRules.h"
#include "report/ReportBuilder.h"
#include "setup/Setup.h"

#include "common/DialogFolders.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "common/ui/SharedIcons.h"
#include "common/ui/WindowPlacementUi.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace report::ui {

namespace {

// "100%" has to stay in this list: fillZoomList() looks up its index, and with -1 no starting zoom
// would be set.
const QStringList kZoomList{"10%", "25%", "35%", "50%", "75%", "100%", "150%", "200%"};

} // namespace

// m_metrics is declared before m_doc, so it exists when its address is handed over here. The rest
// of the order matters too: the toolbar and panels are built on a finished m_preview, and the zoom
// and window state are set last, when all the widgets they write to exist.
PrintWindow::PrintWindow(PrintPlatform &platform, QWidget *parent)
    : QDialog(parent), m_platform(platform), m_doc(&m_metrics), m_previewPrinter(QPrinter::HighResolution)
{
    setWindowTitle(QStringLiteral("Print"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    if (parent)
        setWindowIcon(parent->windowIcon());
    resize(800, 700);

    // The preview draws on a PDF printer of the report's own paper, so it
    // needs no real printer.
    m_previewPrinter.setOutputFormat(QPrinter::PdfFormat);
    // Full page puts the painter's origin at the paper's corner, which is where the report's
    // coordinates are measured from.
    m_previewPrinter.setFullPage(true);
    m_preview = new QPrintPreviewWidget(&m_previewPrinter, this);
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    // m_doc is read each time the preview asks for its pages, so a rebuilt report needs only
    // updatePreview(), not a new connection.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { (void)paintDocument(m_doc, *printer); });
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &PrintWindow::onPreviewChanged);
    m_preview->installEventFilter(this);
    // The preview's inner view and its viewport can receive the keys instead of the preview
    // itself, and would scroll on Page Up or Home. The filter therefore sits on each of them.
    for (QAbstractScrollArea *view : m_preview->findChildren<QAbstractScrollArea *>()) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }

    buildToolbar();
    buildStatusPanels();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Toolbar and status bar are found by type, so both build methods must have run before this,
    // and a second QToolBar under this window would make the lookup ambiguous.
    layout->addWidget(findChild<QToolBar *>());
    layout->addWidget(m_preview, 1);
    layout->addWidget(findChild<QStatusBar *>());

    // The list first sets 100%, then a stored zoom replaces it; the other way round the stored
    // zoom would be lost.
    fillZoomList();
    restoreWindowState();
}

void PrintWindow::buildToolbar()
{
    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar"));
    // The key becomes the action's object name, by which toolbarAction() finds it.
    const auto add = [&](QStyle::StandardPixmap icon, const char *tip, const char *key) {
        QAction *action = toolbar->addAction(style()->standardIcon(icon), QString::fromUtf8(tip));
        action->setToolTip(QString::fromUtf8(tip));
        action->setObjectName(QString::fromUtf8(key));
        return action;
    };
    m_close = add(QStyle::SP_DialogCloseButton, "Close", "close");
    toolbar->addSeparator();
    m_print = add(QStyle::SP_DialogSaveButton, "Print", "print");
    m_print->setIcon(common::ui::printerIcon());
    toolbar->addSeparator();
    m_prev = add(QStyle::SP_ArrowBack, "Previous Page", "prev");
    m_next = add(QStyle::SP_ArrowForward, "Next Page", "next");
    toolbar->addSeparator();

    auto *zoom = new QWidget(toolbar);
    zoom->setObjectName(QStringLiteral("ZOOM"));
    auto *zoomLayout = new QHBoxLayout(zoom);
    zoomLayout->setContentsMargins(4, 0, 4, 0);
    m_zoomBox = new QComboBox(zoom);
    m_zoomBox->setEditable(true);
    // Typed zooms are applied by onZoomTyped() but not added to the list.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    // A typed zoom counts as typed: "5" must not complete to "50%".
    m_zoomBox->setCompleter(nullptr);
    // Room for the widest zoom it takes, "1000%".
    m_zoomBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_zoomBox->setMinimumContentsLength(int(zoomText(1000).size()) + 1);
    auto *label = new QLabel(QStringLiteral("Zoom"), zoom);
    label->setBuddy(m_zoomBox);
    zoomLayout->addWidget(label);
    zoomLayout->addWidget(m_zoomBox);
    toolbar->addWidget(zoom);

    connect(m_close, &QAction::triggered, this, &PrintWindow::closePreview);
    connect(m_print, &QAction::triggered, this, &PrintWindow::printFromPreview);
    // The buttons are normally disabled at the ends, yet the page is checked again, and the page
    // state is refreshed whether or not the page moved.
    connect(m_prev, &QAction::triggered, this, [this] {
        if (shownPage() > 1)
            showPage(shownPage() - 1);
        showPageState();
    });
    connect(m_next, &QAction::triggered, this, [this] {
        if (shownPage() < pageCount())
            showPage(shownPage() + 1);
        showPageState();
    });
    // activated reports only the user's choices, not setCurrentIndex(), so code that sets the
    // index has to call onZoomChosen() itself.
    connect(m_zoomBox, &QComboBox::activated, this, &PrintWindow::onZoomChosen);
    connect(m_zoomBox->lineEdit(), &QLineEdit::returnPressed, this, &PrintWindow::onZoomTyped);
}

void PrintWindow::buildStatusPanels()
{
    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(true);
    // A width of 0 or less sets no minimum. The stretch shares out spare width: "STATUS" has 1 and
    // the others 0, so it alone grows with the window.
    const auto panel = [&](const char *key, int width, int stretch) {
        auto *label = new QLabel(status);
        label->setObjectName(QString::fromUtf8(key));
        if (width > 0)
            label->setMinimumWidth(width);
        status->addPermanentWidget(label, stretch);
        return label;
    };
    m_statusPanel = panel("STATUS", 60, 1);
    m_pagePanel = panel("PAGE", 120, 0);
    m_zoomPanel = panel("ZOOM", 95, 0);
}

// The guard keeps the filling of the box from being taken for a choice. "100%" is at index 5, and
// the handler is then called by hand so that preview, m_zoom and panel start out equal.
void PrintWindow::fillZoomList()
{
    m_zoomGuard = true;
    m_zoomBox->addItems(kZoomList);
    m_zoomGuard = false;
    m_zoomBox->setCurrentIndex(int(kZoomList.indexOf(QStringLiteral("100%"))));
    onZoomChosen(m_zoomBox->currentIndex());
}

// The four placement fields are left, top, width and height. Each is optional and applied alone,
// so a missing one keeps the constructor's value, and a size of zero or less is ignored.
void PrintWindow::restoreWindowState()
{
    const common::programsettings::PrintPlacementFields placement =
        common::programsettings::getPrintPlacement();
    const std::optional<int> state = common::programsettings::getPrintState();
    const std::optional<int> zoom = common::programsettings::getZoom();
    if (placement[0])
        move(*placement[0], y());
    if (placement[1])
        move(x(), *placement[1]);
    if (placement[2] && *placement[2] > 0)
        resize(*placement[2], height());
    if (placement[3] && *placement[3] > 0)
        resize(width(), *placement[3]);
    // Fitting comes before minimizing or maximizing, so that it works on the normal geometry, the
    // one the window returns to.
    keepOnScreen();
    if (state == 1)
        setWindowState(Qt::WindowMinimized);
    else if (state == 2)
        setWindowState(Qt::WindowMaximized);
    if (zoom) {
        // A stored zoom outside what the zoom box takes is brought inside.
        const int kept = qBound(kSmallestZoom, *zoom, kLargestZoom);
        setZoom(kept);
        const QString text = zoomText(kept);
        showZoomState(text);
        // Only the text is set, since a stored zoom such as 80 need not be in the list.
        m_zoomGuard = true;
        m_zoomBox->setEditText(text);
        m_zoomGuard = false;
    }
}

// With a work area 1280 wide and frame margins of 8 on each side, the width is cut to at most
// 1264. The size is reduced first, so that the position is then settled for the final size.
// Without a known work area the window stays as it is.
void PrintWindow::keepOnScreen()
{
    // A placement stored on a larger screen: the window is made to fit the
    // work area, frame included, and moved inside it.
    const QRect area = common::ui::getWorkArea(this);
    if (area.isEmpty())
        return;
    const QMargins frame = common::ui::frameMargins(*this);
    resize(std::min(width(), area.width() - frame.left() - frame.right()),
           std::min(height(), area.height() - frame.top() - frame.bottom()));
    common::ui::restoreWindowPlacement(this, pos());
}

// The state is stored as 1 for minimized, 2 for maximized and 0 for normal, the codes
// restoreWindowState() reads. Placement is stored only for 0, as the geometry of a maximized
// window would otherwise replace the normal one. The zoom is rounded to a whole number: 66.7 is
// kept as 67.
void PrintWindow::storeWindowState()
{
    const Qt::WindowStates state = windowState();
    const int code = state.testFlag(Qt::WindowMinimized) ? 1 : (state.testFlag(Qt::WindowMaximized) ? 2 : 0);
    common::programsettings::setPrintState(code);
    if (code == 0)
        if (const std::optional<QRect> shown =
                placementToStore(QRect(pos(), size()), common::ui::getWorkArea(this)))
            common::programsettings::setPrintPlacement(*shown);
    common::programsettings::setZoom(qRound(m_zoom));
}

void PrintWindow::unload()
{
    if (m_unloaded)
        return;
    // Set before storing, so that later calls, including one from a second run(), store nothing.
    m_unloaded = true;
    storeWindowState();
}

void PrintWindow::setReport(const ReportSources &sources)
{
    setReport(sources, reportSections());
}

// Sources and sections are kept because run() may lay the report out again for another printer's
// paper.
void PrintWindow::setReport(const ReportSources &sources, const QList<SectionRoutine> &sections)
{
    m_sources = sources;
    m_sections = sections;
    layOut(m_platform.paperFor(m_platform.defaultPrinterName()));
}

// Returning early leaves m_built as it was, so a failed build on the same paper is still reported.
// Sizes are compared in twips with orientation applied: A4 portrait is 11900 by 16840, and A4
// landscape counts as a different paper.
void PrintWindow::layOut(const QPageLayout &paper)
{
    const QSize size = pageSizeTwips(paper);
    if (m_sources.setup && m_doc.pageCount() > 0 && size == QSize(m_doc.pageWidth(), m_doc.pageHeight()))
        return;
    m_doc = ReportDocument(&m_metrics);
    // The page size is set before building, because the sections are laid out against it.
    m_doc.setPageSize(size.width(), size.height());
    m_built = buildReport(m_doc, m_sources, m_sections);
    // The preview printer gets the new paper before updatePreview() has the pages painted on it.
    m_previewPrinter.setPageLayout(documentPageLayout(m_doc));
    m_previewPrinter.setDocName(m_doc.documentName());
    m_preview->updatePreview();
}

// The result is m_printed, set by printDocument() on success, and not the dialog's return code,
// since the preview is accepted even after a failed print. Every branch ends in unload().
bool PrintWindow::run(bool printDirectly)
{
    m_printed = false;
    if (!m_built) {
        // A report made only in part is neither previewed nor printed: on
        // paper it would pass for the whole setup.
        showPrintFailure(m_built.error());
    } else if (printDirectly) {
        // At once: the system's default printer, one copy; the remembered
        // printer is not applied.
        if (!m_platform.hasPrinter()) {
            sayNoPrinter();
        } else {
            m_job = PrintJob{};
            m_job.printer = m_platform.defaultPrinterName();
            printDocument();
        }
    } else {
        // The dialog belongs to the parent, as this window is not shown until exec() below.
        PrintDialog dialog(m_platform, pdfPathOffered(), parentWidget());
        if (dialog.exec() == QDialog::Accepted) {
            // The report goes on the paper chosen in the printer set-up,
            // else on that of the printer chosen in the dialog, which need
            // not be the default printer's.
            if (!dialog.job().printer.isEmpty())
                layOut(dialog.job().paper.isValid() ? dialog.job().paper
                                                    : m_platform.paperFor(dialog.job().printer));
            // Checked a second time because layOut() may just have built the report anew.
            if (!m_built)
                showPrintFailure(m_built.error());
            else if (dialog.job().preview) {
                preparePreview(dialog.job());
                exec();
            } else {
                m_job = dialog.job();
                printDocument();
            }
        }
    }
    unload();
    return m_printed;
}

void PrintWindow::sayNoPrinter()
{
    common::messages::showFixedMessage(QStringLiteral("No printer found!"),
                                       common::messages::OkOnly | common::messages::Exclamation);
}

// Only the last suffix is dropped, so "Pump 2.1.pwf3" gives "Pump 2.1.pdf". Without a setup the
// project path passed on is empty.
QString PrintWindow::pdfPathOffered() const
{
    // "Pump 2.pwf3" becomes "Pump 2.pdf", beside the project.
    const QString projectPath = m_sources.setup ? m_sources.setup->filePath() : QString();
    return common::dialogStartPath(projectPath, QString::fromUtf8(common::dialogkind::Pdf),
                                   QFileInfo(m_doc.documentName()).completeBaseName() +
                                       QStringLiteral(".pdf"));
}

// The job is stored for printFromPreview(). The page state is read after the update, when the
// preview has its pages.
void PrintWindow::preparePreview(const PrintJob &job)
{
    m_job = job;
    m_preview->updatePreview();
    showPageState();
    common::messages::showStatusMessage(239);
}

void PrintWindow::showPrintFailure(const QString &reason)
{
    // "Printing file" must not stay in the status bar after a print that
    // did not happen.
    common::messages::showStatusMessage(0);
    common::messages::showFixedMessage(QStringLiteral("The report could not be printed: %1").arg(reason),
                                       common::messages::OkOnly | common::messages::Exclamation);
}

// A PDF path in the job takes precedence over its printer. The build is checked here as well,
// because the preview can be prepared without run(). Only a successful output sets m_printed.
void PrintWindow::printDocument()
{
    if (!m_built) {
        showPrintFailure(m_built.error());
        return;
    }
    QString target = m_job.printer;
    common::Status done = common::Status::ok();
    if (!m_job.pdfPath.isEmpty()) {
        // Native separators are for the status text only; the file is written with the path as
        // given.
        target = QDir::toNativeSeparators(m_job.pdfPath);
        done = writePdf(m_doc, m_job.pdfPath);
    } else {
        done = m_platform.print(m_doc, m_job.printer, m_job.copies);
    }
    if (!done) {
        showPrintFailure(done.error());
        return;
    }
    m_printed = true;
    // An empty target means the default printer was used without a name, which has a status text
    // of its own.
    if (!target.isEmpty())
        common::messages::showStatusMessage(255, target);
    else
        common::messages::showStatusMessage(256);
}

// The window closes whether or not the print succeeded; printDocument() has already shown a
// failure.
void PrintWindow::printFromPreview()
{
    printDocument();
    accept();
}

void PrintWindow::closePreview()
{
    common::messages::showStatusMessage(0);
    reject();
}

// Pages count from 1, as in the preview widget.
int PrintWindow::shownPage() const
{
    return m_preview->currentPage();
}

int PrintWindow::pageCount() const
{
    return m_preview->pageCount();
}

void PrintWindow::showPage(int page)
{
    m_preview->setCurrentPage(page);
}

QString PrintWindow::panelText(const QString &key) const
{
    // The type matters: the zoom box's holder in the toolbar is also named "ZOOM", but it is no
    // QLabel.
    const QLabel *panel = findChild<QLabel *>(key);
    return panel ? panel->text() : QString();
}

// Case is ignored; an unknown key gives nullptr.
QAction *PrintWindow::toolbarAction(const QString &key) const
{
    for (QAction *action : {m_close, m_print, m_prev, m_next})
        if (action->objectName().compare(key, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

void PrintWindow::setZoom(double percent)
{
    // m_zoom is set before the preview changes, so that onPreviewChanged() finds no difference and
    // leaves the zoom box alone. 150 percent becomes a factor of 1.5.
    m_zoom = percent;
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(percent / 100.0);
}

void PrintWindow::showZoomState(const QString &text)
{
    m_zoomPanel->setText(zoomPanelText(text));
}

void PrintWindow::showPageState()
{
    const int shown = shownPage();
    const int count = pageCount();
    m_pagePanel->setText(pagePanelText(shown, count));
    m_next->setEnabled(canGoForward(shown, count));
    m_prev->setEnabled(canGoBack(shown));
}

void PrintWindow::onZoomChosen(int index)
{
    if (m_zoomGuard || index < 0)
        return;
    const QString text = m_zoomBox->itemText(index);
    setZoom(zoomValue(text));
    showZoomState(text);
}

// An accepted zoom is written back in the list's own form before it is applied. A refused one
// leaves the zoom and the typed text as they are and shows the permitted range in "STATUS". Either
// way the text is selected, so the next typing replaces it.
void PrintWindow::onZoomTyped()
{
    const QString typed = m_zoomBox->currentText();
    if (const std::optional<double> value = typedZoom(typed)) {
        const QString text = zoomText(*value);
        m_zoomGuard = true;
        m_zoomBox->setEditText(text);
        m_zoomGuard = false;
        setZoom(*value);
        showZoomState(text);
    } else {
        m_statusPanel->setText(QString::fromUtf8(kZoomRangeText));
    }
    m_zoomBox->lineEdit()->selectAll();
}

// Differences up to 0.05 count as rounding. A larger one is taken over exactly into m_zoom but
// shown with one decimal: 66.666 appears as 66.7. The page state is refreshed in either case.
void PrintWindow::onPreviewChanged()
{
    // A zoom the preview made itself is shown as if chosen.
    const double percent = m_preview->zoomFactor() * 100.0;
    if (!m_zoomGuard && qAbs(percent - m_zoom) > 0.05) {
        m_zoomGuard = true;
        m_zoom = percent;
        const QString text = zoomText(qRound(percent * 10) / 10.0);
        m_zoomBox->setEditText(text);
        showZoomState(text);
        m_zoomGuard = false;
    }
    showPageState();
}

// Home, End, Page Up and Page Down are consumed even when pageForKey() names no page, so that the
// view does not scroll by itself. The zoom box is not watched, so Home and End still move its
// cursor.
bool PrintWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool modifier = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const int k = key->key();
        if (k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
            if (const std::optional<int> page = pageForKey(k, modifier, shownPage(), pageCount()))
                showPage(*page);
            showPageState();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace report::ui
