/*
 * Measures the report's text and paints its pages in twips, on whichever paged device is given.
 * Measuring and painting both take their fonts from qtFont(), so the widths the layout was made
 * with are those of the drawn text. Printer and PDF output differ only in how they prepare the
 * device; both then go through paintDocument(), which paints page by page. Paper sizes are
 * converted between Qt's points and twips in both directions, so the output uses the paper the
 * layout was made for.
 */
#include "ReportRenderer.h"

#include "common/FileReplace.h"
#include "common/ProgramInfo.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace report::ui {

namespace {

// Lines and frames are about three quarters of a point wide.
constexpr double kPenTwips = 15;

// A device of 1440 dots per inch, so that font metrics come in twips.
const QImage &twipsDevice()
{
    // Made once, on first use. 1440 / 0.0254 rounds to 56693 dots per meter, so one pixel is one
    // twip, and a 10 point font is 200 pixels high here.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = qRound(kTwipsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

} // namespace

// The families are tried in order, the report's own name first. The style hint guides Qt's choice
// when none of them is installed; other names are left to Qt's usual matching.
QFont qtFont(const ReportFont &font)
{
    QFont qt;
    const QString name = font.name;
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        qt.setFamilies({name, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        qt.setStyleHint(QFont::SansSerif);
    } else if (name.startsWith(QLatin1String("Times"), Qt::CaseInsensitive)) {
        qt.setFamilies({name, QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                        QStringLiteral("Tinos")});
        qt.setStyleHint(QFont::Serif);
    } else if (name.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive)) {
        qt.setFamilies({name, QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
        qt.setStyleHint(QFont::Monospace);
    } else {
        qt.setFamilies({name});
    }
    qt.setPointSizeF(font.size);
    qt.setBold(font.bold);
    // Hinting would move glyphs off the twips grid the layout was made on.
    qt.setHintingPreference(QFont::PreferNoHinting);
    return qt;
}

// The reference holds only until a call with another font replaces the metrics, so the callers use
// it at once and do not keep it.
const QFontMetricsF &RenderedTextMetrics::metricsOf(const ReportFont &font) const
{
    if (!m_metrics || !(m_font == font)) {
        m_metrics.emplace(qtFont(font), &twipsDevice());
        m_font = font;
    }
    return *m_metrics;
}

int RenderedTextMetrics::width(const QString &text, const ReportFont &font) const
{
    // Rounded up, so that a width of 812.2 reserves 813 twips and not less than the text needs.
    return qCeil(metricsOf(font).horizontalAdvance(text));
}

int RenderedTextMetrics::lineHeight(const ReportFont &font) const
{
    return qCeil(metricsOf(font).lineSpacing());
}

// A4 is 595 by 842 points, which at 20 twips a point gives 11900 by 16840.
QSize pageSizeTwips(const QPageLayout &layout)
{
    const QRectF points = layout.fullRect(QPageLayout::Point);
    return QSize(qRound(points.width() * kTwipsPerPoint), qRound(points.height() * kTwipsPerPoint));
}

QPageLayout documentPageLayout(const ReportDocument &doc)
{
    // A paper of a standard size is named as such (A4, Letter), so that a
    // printer feeds it from the tray that holds it.
    const bool landscape = doc.pageWidth() > doc.pageHeight();
    // QPageLayout turns the paper itself for landscape, so the size is passed upright. A page of
    // 16840 by 11900 twips becomes 595 by 842 points, which Qt recognizes as A4, plus the
    // landscape orientation.
    const QSizeF portrait =
        landscape ? QSizeF(doc.pageHeight(), doc.pageWidth()) : QSizeF(doc.pageWidth(), doc.pageHeight());
    const QPageSize size(portrait / kTwipsPerPoint, QPageSize::Point);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// At 1200 dots per inch the scale is 1200 / 1440, so an item 1440 twips from the edge is drawn at
// pixel 1200. Each axis has its own scale for devices whose resolutions differ. Items are painted
// in list order, so a fill must come before the text that stands on it.
void paintPage(QPainter &painter, const ReportPage &page, double dpiX, double dpiY)
{
    const double sx = dpiX / kTwipsPerInch;
    const double sy = dpiY / kTwipsPerInch;
    const auto box = [&](const PageItem &item) {
        return QRectF(item.x * sx, item.y * sy, item.w * sx, item.h * sy);
    };
    painter.save();
    QPen pen(Qt::black);
    // 15 twips at 1200 dots per inch make a pen 12.5 pixels wide.
    pen.setWidthF(kPenTwips * sx);
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Fill:
            painter.fillRect(box(item), QColor(item.shade, item.shade, item.shade));
            break;
        case PageItem::Kind::Frame:
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box(item));
            break;
        // For a line, w and h are the offsets to its end point.
        case PageItem::Kind::Line:
            painter.setPen(pen);
            painter.drawLine(QPointF(item.x * sx, item.y * sy),
                             QPointF((item.x + item.w) * sx, (item.y + item.h) * sy));
            break;
        case PageItem::Kind::Text:
            painter.setPen(Qt::black);
            painter.setFont(qtFont(item.font));
            // Text wider than its box runs past it and is not cut off.
            painter.drawText(box(item),
                             (item.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop |
                                 Qt::TextSingleLine | Qt::TextDontClip,
                             item.text);
            break;
        }
    }
    painter.restore();
}

// begin() already opens the first page, so newPage() is called only from the second on; calling it
// for the first would put out a blank sheet.
common::Status paintDocument(const ReportDocument &doc, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return common::Status::fail(QStringLiteral("The output could not be started."));
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            return common::Status::fail(QStringLiteral("Page %1 could not be started.").arg(i + 1));
        }
        paintPage(painter, doc.pages().at(i), device.logicalDpiX(), device.logicalDpiY());
    }
    // Ended explicitly, because the destructor could not report that finishing the output failed.
    if (!painter.end())
        return common::Status::fail(QStringLiteral("The output could not be finished."));
    return common::Status::ok();
}

// Name, copies and paper are set before painting starts. A printer that refuses the paper ends the
// job before a page is drawn.
common::Status printOn(QPrinter &printer, const ReportDocument &doc, int copies)
{
    printer.setDocName(doc.documentName());
    printer.setCopyCount(copies);
    printer.setFullPage(true);
    if (!printer.setPageLayout(documentPageLayout(doc)))
        return common::Status::fail(QStringLiteral("The printer does not take the paper of the report."));
    return paintDocument(doc, printer);
}

common::Status writePdf(const ReportDocument &doc, const QString &path)
{
    // The whole file is made in memory first and then saved by the program's
    // one writer, so that a pipe or a device in its place is refused and a
    // failed save keeps the previous file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer's data is used. If painting fails,
        // the method returns without touching the file at path.
        QPdfWriter writer(&pdf);
        writer.setTitle(doc.documentName());
        writer.setCreator(QString::fromLatin1(common::program::kTitle));
        writer.setResolution(1200);
        writer.setPageLayout(documentPageLayout(doc));
        const common::Status painted = paintDocument(doc, writer);
        if (!painted)
            return common::Status::fail(
                QStringLiteral("%1 could not be written: %2").arg(path, painted.error()));
    }
    return common::replaceFile(path, pdf.data());
}

} // namespace report::ui
