#pragma once

// Replays the report's display list with QPainter: on a printer, into a PDF
// file and on the preview's pages. A twip becomes resolution / 1440 device
// pixels, measured from the paper's top left corner.

#include "common/Result.h"
#include "report/ReportDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QSize>

#include <optional>

class QPagedPaintDevice;
class QPrinter;
class QPainter;

namespace report::ui {

// The font a report font is drawn in; the metric twins stand in where the
// named face is missing (Liberation Sans for Arial, Liberation Serif for
// Times).
QFont qtFont(const ReportFont &font);

// Text sizes of the fonts as qtFont draws them.
class RenderedTextMetrics final : public TextMetrics {
public:
    int width(const QString &text, const ReportFont &font) const override;
    int lineHeight(const ReportFont &font) const override;

private:
    // A report measures many texts in one font after another: the metrics
    // of the last font are kept rather than made anew for each text.
    const QFontMetricsF &metricsOf(const ReportFont &font) const;
    mutable ReportFont m_font;
    mutable std::optional<QFontMetricsF> m_metrics;
};

// The paper of a page layout in twips (orientation applied).
QSize pageSizeTwips(const QPageLayout &layout);
// A page layout of the document's paper with no margins.
QPageLayout documentPageLayout(const ReportDocument &doc);

// Draws one page; the painter's device has dpiX x dpiY pixels per inch.
void paintPage(QPainter &painter, const ReportPage &page, double dpiX, double dpiY);

// Paints every page on a device whose painter starts at the paper's top
// left corner (a printer set to full page, a PDF writer). Fails when the
// device cannot be painted on.
common::Status paintDocument(const ReportDocument &doc, QPagedPaintDevice &device);

// Prints the document on a printer: the job named after the document, in
// the copies asked for and on the paper the document was laid out on, so
// that the printer's own default paper cannot cut a page short.
common::Status printOn(QPrinter &printer, const ReportDocument &doc, int copies);

// Writes the document as a PDF file titled with the document name, with the
// program's one writer (common::replaceFile): the file is replaced only when
// the whole new one is written, and a target that is not a regular file is
// refused.
common::Status writePdf(const ReportDocument &doc, const QString &path);

} // namespace report::ui
