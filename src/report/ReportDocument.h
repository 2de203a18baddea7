#pragma once

// The paged report as a display list: every page holds the texts, lines and
// fills to draw, in twips (1/1440 inch) from the paper's top left corner.
// The document is built once through operations that mirror how the report
// sections write (margins, current vertical position, font, table border,
// the table operation, lines, page header and footer, the page test and a
// new-page handler); the renderer only replays it. textDump() lists every
// printed row for exact tests.
//
//   ReportDocument doc;
//   doc.setPageSize(11906, 16838);
//   if (doc.startDoc()) {
//       doc.addTable("<1800|<7900", {"Configuration Information", ""}, {}, 220, 0);
//       doc.endDoc();
//   }

#include "common/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace report {

struct FrameLayout;

// Twips per inch and per point.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;

struct ReportFont {
    QString name = QStringLiteral("Arial");
    double size = 8.25; // points
    bool bold = false;
    bool operator==(const ReportFont &) const = default;
};

// Sizes of text as the output device will draw it, in twips.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual int width(const QString &text, const ReportFont &font) const = 0;
    virtual int lineHeight(const ReportFont &font) const = 0;
};

// Sizes estimated from the font size alone (an average character of half
// the size's width). Used when nothing better is given: the layout is then
// the same on every machine, which the text-dump tests rely on.
class EstimatedTextMetrics final : public TextMetrics {
public:
    int width(const QString &text, const ReportFont &font) const override;
    int lineHeight(const ReportFont &font) const override;
};

// One drawing operation of a page.
struct PageItem {
    enum class Kind { Text, Line, Fill, Frame };
    Kind kind = Kind::Text;
    // Text, Fill, Frame: the box. Line: from (x, y) to (x + w, y + h).
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    QString text;    // Text: one line
    ReportFont font; // Text
    bool alignRight = false;
    int shade = 0; // Fill: grey level
};

struct ReportPage {
    QList<PageItem> items;
    QStringList rows;   // the printed rows, as textDump() shows them
    QStringList header; // the page's header and footer parts, page number included
    QStringList footer;
};

enum class TableBorder { None = 0, Box = 4 };

// A page header or footer: its left, centre and right part, each printed
// exactly as given (CR LF breaks a line). The page number is appended to
// the part numberedPart; -1 for none.
struct FrameText {
    QStringList parts;
    int numberedPart = -1;
};

class ReportDocument {
public:
    // metrics must outlive the document; null uses EstimatedTextMetrics.
    explicit ReportDocument(const TextMetrics *metrics = nullptr);

    void setDocumentName(const QString &name) { m_documentName = name; }
    QString documentName() const { return m_documentName; }

    // Page and margins in twips; set them before startDoc().
    void setPageSize(int width, int height);
    int pageWidth() const { return m_pageWidth; }
    int pageHeight() const { return m_pageHeight; }
    void setMargins(int left, int top, int right, int bottom);
    int marginLeft() const { return m_marginLeft; }
    int marginTop() const { return m_marginTop; }
    int marginRight() const { return m_marginRight; }
    int marginBottom() const { return m_marginBottom; }

    // Opens the first page. Fails, and the document stays empty, when the
    // margins leave no room on the page.
    common::Status startDoc();
    // Closes the last page; later operations are ignored.
    void endDoc();
    bool isOpen() const { return m_open; }

    // Closes the page, opens the next one at the top margin and calls the
    // new-page handler.
    void newPage();
    void setNewPageHandler(std::function<void()> handler) { m_onNewPage = std::move(handler); }

    int currentY() const { return m_y; }
    void setCurrentY(int twips) { m_y = twips; }
    void moveDown(int twips) { m_y += twips; }
    // The page test of a section start: when the current position lies
    // below page height - threshold, a new page and 100 down; else 500 down.
    void pageTest(int threshold);

    void setFontName(const QString &name) { m_font.name = name; }
    void setFontSize(double points) { m_font.size = points; }
    void setFontBold(bool bold) { m_font.bold = bold; }
    const ReportFont &font() const { return m_font; }
    void setFont(const ReportFont &font) { m_font = font; }

    void setTableBorder(TableBorder border) { m_border = border; }
    TableBorder tableBorder() const { return m_border; }

    // The table operation. format: "|"-separated columns, each "<" (left)
    // or ">" (right) and a width in twips; a table wider than the room
    // between the margins gives up the overflow from its last columns.
    // header and body: the cells, each printed exactly as given: CR LF
    // breaks a line inside a cell, a first cell starting with a tab is
    // indented, empty cells print nothing and a cell beyond the format is
    // placed after the text before it. Without final a new table starts: a
    // non-empty header is printed as its row, filled with headerShade; then
    // the body row. With final only the body row is printed, as a further
    // row of the running table. Shades are grey levels, 0 no fill. The
    // border in force frames the rows printed.
    //
    // Paging: a row that does not fit in the room left starts a new page;
    // a row taller than a page fills the room left and continues on the
    // next pages line by line. A header row never stays alone at the foot
    // of a page: when the row after it starts a new page, it moves along.
    void addTable(const QString &format, const QStringList &header, const QStringList &body, int headerShade,
                  int bodyShade, bool final = false);
    // A row of the running table that labels the rows after it ("Modbus
    // Events"): like a header row, it never stays alone at the foot of a
    // page but moves along with the row after it.
    void addGroupLabel(const QString &format, const QStringList &cells, int shade);

    // While set, every page that a row continues on opens with this title
    // row, its first cell followed by " (continued)", in the font in force
    // when it was set, framed, and then moves down by gapAfter.
    void setContinuedTitle(const QString &format, const QStringList &cells, int shade, int gapAfter);
    void clearContinuedTitle() { m_continued.reset(); }

    // A text at the left margin and the current position; moves below it.
    void textAt(const QString &text);
    // A straight line between two points of the current page.
    void drawLine(int x1, int y1, int x2, int y2);

    // Page header and footer, printed in the font in force when they are
    // given (smaller where they would not fit in the margin, and cut with
    // "…" where even the smallest size would not; see PageFrameText.h), on
    // every page closed while they stand.
    void setHeaderText(const FrameText &text);
    void setFooterText(const FrameText &text);

    int pageCount() const { return int(m_pages.size()); }
    const QList<ReportPage> &pages() const { return m_pages; }

    // One line per header, footer and printed row, each preceded by its
    // page number: "2 header: ...", "2 footer: ...", "2: cell|cell". A row
    // continued on the next page shows there with the part printed there.
    // In a cell CR LF shows as "\n", a tab as "\t" and a "|" as "\|".
    QString textDump() const;
    // A cell's text as textDump() shows it.
    static QString dumpText(const QString &cell);

    // Indent of a first cell that starts with a tab, and the space between
    // a cell's text and its edges.
    static constexpr int kIndent = 240;
    static constexpr int kCellPadX = 60;
    static constexpr int kCellPadY = 15;

private:
    struct Column {
        int width = 0;
        bool alignRight = false;
    };
    struct CellLayout;
    struct RowLayout;
    // Header rows and group labels on the page being written that move
    // along to the next page when the row after them does not start on it.
    struct KeptRows {
        int page = -1;
        int firstItem = 0;
        int firstRow = 0;
        int top = 0;
        bool underTitle = false; // inside a block with a continued title
    };
    // The part of the running table's frame on one page.
    struct FrameRun {
        int page = -1;
        int top = 0;
        int bottom = 0;
    };
    // The last header or footer laid out, and what it was laid out from.
    struct FrameCache {
        QStringList parts;
        ReportFont font;
        int width = 0;
        int room = 0;
        std::shared_ptr<const FrameLayout> layout;
    };
    struct ContinuedTitle {
        QList<Column> columns;
        QStringList cells;
        int shade = 0;
        ReportFont font;
        int gapAfter = 0;
    };

    void openPage();
    void closePage();
    ReportPage &page() { return m_pages.last(); }
    int contentBottom() const { return m_pageHeight - m_marginBottom; }
    QList<Column> columnsOf(const QString &format) const;
    RowLayout layoutRow(const QList<Column> &columns, const QStringList &cells, const ReportFont &font,
                        int padX, int padY) const;
    void addRows(const QString &format, const QStringList &header, const QStringList &body, int headerShade,
                 int bodyShade, bool final, bool bodyKept);
    // Places a row from the current position on as many pages as it needs.
    void placeRow(const RowLayout &row, int shade, bool keptWithNext);
    // Places lines [from, to) of a row at the current position.
    void placePiece(const RowLayout &row, int from, int to, int shade, bool keptWithNext);
    // Where the part that a new page would take along starts: the kept
    // header rows, else the current position.
    int movingTop() const;
    // A new page inside a table: the kept header rows move along, or the
    // continued title opens the page.
    void breakPage();
    void placeContinuedTitle();
    void placeFrame(ReportPage &target, int top, int bottom, int width);
    void flushFrameRun();
    void placeHeaderAndFooter(ReportPage &page, int number);
    // Places a header or footer on the page; the parts as printed.
    QStringList placeFrameText(ReportPage &target, const QStringList &parts, const ReportFont &font,
                               bool above);

    const TextMetrics *m_metrics;
    EstimatedTextMetrics m_estimated;
    QString m_documentName;
    int m_pageWidth = 11906; // A4 portrait
    int m_pageHeight = 16838;
    int m_marginLeft = 1440;
    int m_marginTop = 1440;
    int m_marginRight = 1440;
    int m_marginBottom = 1440;
    int m_y = 0;
    int m_pageStartY = 0; // where the page's rows begin, below its frame
    int m_freshY = 0;     // and below what a page break put there itself
    bool m_open = false;
    ReportFont m_font;
    TableBorder m_border = TableBorder::None;
    FrameText m_header;
    ReportFont m_headerFont;
    FrameText m_footer;
    ReportFont m_footerFont;
    FrameCache m_headerCache;
    FrameCache m_footerCache;
    std::function<void()> m_onNewPage;
    bool m_inNewPage = false;
    KeptRows m_kept;
    FrameRun m_run;
    int m_runWidth = 0;
    std::optional<ContinuedTitle> m_continued;
    QList<ReportPage> m_pages;
};

} // namespace report
