#include "report/ReportDocument.h"

#include "PageChecks.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// A document with a small page so that page breaks come quickly.
struct SmallDocument {
    SmallDocument()
    {
        doc.setPageSize(6000, 4000);
        doc.setMargins(500, 500, 500, 500);
        EXPECT_TRUE(doc.startDoc().isOk());
    }
    ReportDocument doc;
};

QList<PageItem> itemsOf(const ReportPage &page, PageItem::Kind kind)
{
    QList<PageItem> found;
    for (const PageItem &item : page.items)
        if (item.kind == kind)
            found.append(item);
    return found;
}

const PageItem *textItem(const ReportPage &page, const QString &text)
{
    for (const PageItem &item : page.items)
        if (item.kind == PageItem::Kind::Text && item.text == text)
            return &item;
    return nullptr;
}

// A document laid out as the report is: A4, the report's margins and a
// page frame that moves the first row of a new page 100 down.
struct A4Document {
    A4Document()
    {
        doc.setPageSize(11906, 16838);
        doc.setMargins(1440, 1100, 800, 1100);
        doc.setNewPageHandler([this] { doc.moveDown(100); });
        doc.setFontSize(9);
        doc.setFooterText({{"Owner", "", "Page "}, 2});
        doc.setFont({});
        EXPECT_TRUE(doc.startDoc().isOk());
    }
    ReportDocument doc;
};

// The second cell of every row, page after page: the parts of a row that
// continues over pages, in order.
QString secondCells(const ReportDocument &doc)
{
    QString joined;
    for (const ReportPage &page : doc.pages())
        for (const QString &row : page.rows)
            joined += row.section(QLatin1Char('|'), 1, 1);
    return joined;
}

QString hundredLines()
{
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QStringLiteral("Comment line %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

QString longWord()
{
    QString word;
    for (int i = 0; i < 32767; ++i)
        word += QChar(u'A' + i % 26);
    return word;
}

} // namespace

// A cell taller than a whole page (a comment of 100 short lines, one word
// of 32,767 characters) fills the room left and goes on over the next
// pages, line by line: all of it is printed and nothing below the footer
// rule.
TEST(ReportDocumentPaging, ACellTallerThanAPageGoesOnOverTheNextPages)
{
    struct Case {
        const char *name;
        QString text;
    };
    const Case cases[] = {{"100 lines", hundredLines()}, {"32767 characters", longWord()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        A4Document d;
        d.doc.addTable("<2500|<7200", {}, {"Description", "Oil pressure"}, 0, 0, true);
        d.doc.addTable("<2500|<7200", {}, {"Comments", c.text}, 0, 0, true);
        d.doc.addTable("<2500|<7200", {}, {"After", "the comment"}, 0, 0, true);
        d.doc.endDoc();

        ASSERT_GE(d.doc.pageCount(), 2);
        EXPECT_EQ(secondCells(d.doc), "Oil pressure" + ReportDocument::dumpText(c.text) + "the comment");
        // The label stands on the first part only; the row starts on the
        // first page, right below the row before it.
        const QList<QStringList> pages = report::testing::rowsByPage(d.doc);
        EXPECT_TRUE(pages.at(0).value(1).startsWith("Comments|"));
        for (int p = 1; p < pages.size(); ++p)
            EXPECT_TRUE(pages.at(p).value(0).startsWith("|")) << p;
        EXPECT_EQ(pages.last().last(), "After|the comment");
        EXPECT_EQ(report::testing::misplacedItems(d.doc), QStringList());

        // No line is wider than its cell.
        EstimatedTextMetrics metrics;
        for (const ReportPage &page : d.doc.pages()) {
            for (const PageItem &item : page.items) {
                if (item.kind == PageItem::Kind::Text && page.rows.join("").contains(item.text)) {
                    EXPECT_LE(metrics.width(item.text, item.font), item.w) << item.text.toStdString();
                }
            }
        }
    }
}

// A row that fits on a page of its own is not split: it starts the next
// page whole.
TEST(ReportDocumentPaging, ARowThatFitsOnAPageIsNotSplit)
{
    A4Document d;
    d.doc.addTable("<2500|<7200", {}, {"Earlier", "row"}, 0, 0, true);
    d.doc.setCurrentY(16838 - 1100 - 300);
    d.doc.addTable("<2500|<7200", {}, {"Events", "Warning when above Warning limit\r\nAlarm"}, 0, 0, true);
    d.doc.endDoc();
    ASSERT_EQ(d.doc.pageCount(), 2);
    EXPECT_EQ(d.doc.pages().at(0).rows, QStringList{"Earlier|row"});
    EXPECT_EQ(d.doc.pages().at(1).rows, QStringList{"Events|Warning when above Warning limit\\nAlarm"});
    EXPECT_EQ(report::testing::misplacedItems(d.doc), QStringList());
}

// A heading or a block title never stands alone at the foot of a page:
// when the row after it starts a new page, it goes along, the space
// between them kept. Tried at every height where the heading still fits
// but its row does not.
TEST(ReportDocumentPaging, AHeadingGoesAlongWithItsFirstRow)
{
    const int bottom = 16838 - 1100;
    for (int y = bottom - 900; y <= bottom; y += 10) {
        SCOPED_TRACE(y);
        A4Document d;
        d.doc.addTable("<2500|<7200", {}, {"Earlier", "row"}, 0, 0, true);
        d.doc.setCurrentY(y);
        d.doc.setFontSize(10.25);
        d.doc.setTableBorder(TableBorder::Box);
        d.doc.addTable("<7900|<1800", {"Switch Input Channels", ""}, {}, 220, 0);
        d.doc.moveDown(100);
        d.doc.addTable("<2500|<7200", {"Switch Input Channel 1", ""}, {}, 235, 0);
        d.doc.setTableBorder(TableBorder::None);
        d.doc.setFontSize(8.25);
        d.doc.moveDown(75);
        d.doc.addTable("<2500|<7200", {}, {"Description", "Oil\r\npressure"}, 235, 0, true);
        d.doc.endDoc();

        const QList<QStringList> pages = report::testing::rowsByPage(d.doc);
        const QString last = pages.at(0).last();
        EXPECT_TRUE(last == "Earlier|row" || last == "Description|Oil\\npressure") << last.toStdString();
        EXPECT_EQ(report::testing::misplacedItems(d.doc), QStringList());
        if (pages.size() == 1)
            continue;
        EXPECT_EQ(pages.at(1), (QStringList{"Switch Input Channels|", "Switch Input Channel 1|",
                                            "Description|Oil\\npressure"}));
        // Moved with their frames and fills, 100 below the top margin, the
        // spaces between them as they were.
        const ReportPage &second = d.doc.pages().at(1);
        QList<int> frames;
        for (const PageItem &item : second.items)
            if (item.kind == PageItem::Kind::Frame)
                frames << item.y;
        ASSERT_EQ(frames.size(), 2);
        EXPECT_EQ(frames.at(0), 1100 + 100);
        const PageItem *description = textItem(second, "Description");
        ASSERT_TRUE(description);
        EXPECT_LT(frames.at(1), description->y);
        EXPECT_TRUE(itemsOf(d.doc.pages().at(0), PageItem::Kind::Frame).isEmpty());
    }
}

// A heading at the top of a page stays there even when its row is taller
// than the page: moving it on would leave the same page again.
TEST(ReportDocumentPaging, AHeadingAtTheTopOfAPageStays)
{
    A4Document d;
    d.doc.newPage();
    d.doc.addTable("<7900|<1800", {"Information", ""}, {}, 220, 0);
    d.doc.addTable("<8700|<1000", {}, {hundredLines()}, 0, 0, true);
    d.doc.endDoc();
    const QList<QStringList> pages = report::testing::rowsByPage(d.doc);
    EXPECT_EQ(pages.at(1).value(0), "Information|");
    EXPECT_TRUE(pages.at(1).value(1).startsWith("Comment line 1\\n"));
}

// A block whose rows go on over a page repeats its framed title there,
// marked "(continued)"; once the block has ended, pages start plainly.
TEST(ReportDocumentPaging, ABlockGoingOnOverAPageRepeatsItsTitle)
{
    A4Document d;
    d.doc.setCurrentY(16838 - 1100 - 2000);
    d.doc.setFontSize(9.25);
    d.doc.setTableBorder(TableBorder::Box);
    d.doc.addTable("<2500|<7200", {"Analog Input Channel 3", ""}, {}, 235, 0);
    d.doc.setContinuedTitle("<2500|<7200", {"Analog Input Channel 3", ""}, 235, 75);
    d.doc.setTableBorder(TableBorder::None);
    d.doc.setFontSize(8.25);
    for (int i = 1; i <= 20; ++i)
        d.doc.addTable("<2500|<7200", {}, {"Row", QString::number(i)}, 235, 0, true);
    d.doc.clearContinuedTitle();
    for (int i = 21; i <= 100; ++i)
        d.doc.addTable("<2500|<7200", {}, {"Row", QString::number(i)}, 235, 0, true);
    d.doc.endDoc();

    ASSERT_GE(d.doc.pageCount(), 3);
    const ReportPage &second = d.doc.pages().at(1);
    EXPECT_EQ(second.rows.value(0), "Analog Input Channel 3 (continued)|");
    const PageItem *title = textItem(second, "Analog Input Channel 3 (continued)");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->font.size, 9.25);
    const QList<PageItem> frames = itemsOf(second, PageItem::Kind::Frame);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0).y, 1100 + 100);
    const PageItem *firstRow = textItem(second, "Row");
    ASSERT_TRUE(firstRow);
    EXPECT_GE(firstRow->y, frames.at(0).y + frames.at(0).h + 75);
    EXPECT_TRUE(d.doc.pages().at(2).rows.value(0).startsWith("Row|"));
    EXPECT_EQ(report::testing::misplacedItems(d.doc), QStringList());
}

// A group label ("Modbus Events") never stands alone at the foot of a
// page: it goes along with its first row, below the block's continued
// title. Tried at every height where the label fits but its row does not.
TEST(ReportDocumentPaging, AGroupLabelGoesAlongWithItsFirstRow)
{
    const int bottom = 16838 - 1100;
    int moved = 0;
    for (int y = bottom - 700; y <= bottom; y += 10) {
        SCOPED_TRACE(y);
        A4Document d;
        d.doc.addTable("<2500|<7200", {"Switch Input Channel 4", ""}, {}, 235, 0);
        d.doc.setContinuedTitle("<2500|<7200", {"Switch Input Channel 4", ""}, 235, 75);
        d.doc.addTable("<2500|<7200", {}, {"Description", "Oil"}, 235, 0, true);
        d.doc.setCurrentY(y);
        d.doc.addGroupLabel("<2500|<7200", {"Modbus Events", ""}, 235);
        d.doc.addTable("<2500|<7200", {}, {"\tSum Event", "10021\r\nand more"}, 235, 0, true);
        d.doc.clearContinuedTitle();
        d.doc.endDoc();

        const QList<QStringList> pages = report::testing::rowsByPage(d.doc);
        EXPECT_NE(pages.at(0).last(), "Modbus Events|");
        EXPECT_EQ(report::testing::misplacedItems(d.doc), QStringList());
        if (pages.size() == 1)
            continue;
        ++moved;
        EXPECT_EQ(pages.at(1), (QStringList{"Switch Input Channel 4 (continued)|", "Modbus Events|",
                                            "\\tSum Event|10021\\nand more"}));
        const PageItem *label = textItem(d.doc.pages().at(1), "Modbus Events");
        const PageItem *title = textItem(d.doc.pages().at(1), "Switch Input Channel 4 (continued)");
        ASSERT_TRUE(label && title);
        EXPECT_GT(label->y, title->y);
    }
    EXPECT_GT(moved, 10);
}

// A project name of any length keeps the header inside the top margin: it
// is set smaller and, where even the smallest size cannot hold it, cut
// after the last line that fits, ending in "…".
TEST(ReportDocument, AHeaderTooLongForTheMarginIsCut)
{
    for (const QString &name : {longWord(), QString("Name ").repeated(6553)}) {
        A4Document d;
        const QString header = "Torvo 60 R3 Configuration - " + name;
        d.doc.setFont({"Times Roman", 14, true});
        d.doc.setHeaderText({{header}});
        d.doc.setFont({});
        d.doc.newPage();
        d.doc.endDoc();
        EXPECT_EQ(report::testing::misplacedItems(d.doc), QStringList());
        for (const ReportPage &page : d.doc.pages()) {
            QStringList lines;
            for (const PageItem &item : page.items)
                if (item.kind == PageItem::Kind::Text && item.y + item.h <= 1100) {
                    lines << item.text;
                    EXPECT_GE(item.y, 0);
                }
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.first().startsWith("Torvo 60 R3 Configuration")) << lines.first().toStdString();
            EXPECT_TRUE(lines.last().endsWith(QStringLiteral("\u2026"))) << lines.last().toStdString();
            EXPECT_EQ(page.header.size(), 1);
            EXPECT_TRUE(page.header.value(0).endsWith(QStringLiteral("\u2026")));
            EXPECT_LT(page.header.value(0).size(), 5000);
        }
    }
}

// Texts go into cells exactly as given: a "|" is no column and "%d" or
// "%1" no placeholder, in the rows and in the page frame alike.
TEST(ReportDocument, CellsAndFrameTextsArePrintedAsGiven)
{
    SmallDocument d;
    d.doc.setHeaderText({{"A|B %d C"}});
    d.doc.setFooterText({{"Owner %d %1", "", "Page "}, 2});
    d.doc.addTable("<1800|<2000", {}, {"Description", "A|B %d C"}, 0, 0, true);
    d.doc.endDoc();
    const ReportPage &page = d.doc.pages().at(0);
    EXPECT_EQ(page.rows, QStringList{"Description|A\\|B %d C"});
    EXPECT_TRUE(textItem(page, "A|B %d C"));
    EXPECT_EQ(page.header, QStringList{"A|B %d C"});
    EXPECT_EQ(page.footer, (QStringList{"Owner %d %1", "", "Page 1"}));
    EXPECT_TRUE(textItem(page, "Owner %d %1") && textItem(page, "Page 1"));
    const QString dump = d.doc.textDump();
    EXPECT_TRUE(dump.startsWith("1 header: A\\|B %d C\n1 footer: Owner %d %1||Page 1\n"))
        << dump.toStdString();
}

// A table wider than the room between the margins gives up the overflow
// from its last columns: on A4 the heading box ends at the right margin,
// and on a narrow paper every cell stays on the paper, its text whole.
TEST(ReportDocument, ATableWiderThanThePageIsNarrowedToIt)
{
    A4Document a4;
    a4.doc.addTable("<7900|<1800", {"Main", "", ""}, {}, 220, 0);
    const QList<PageItem> fills = itemsOf(a4.doc.pages().at(0), PageItem::Kind::Fill);
    ASSERT_EQ(fills.size(), 1);
    EXPECT_EQ(fills.at(0).x + fills.at(0).w, 11906 - 800);

    ReportDocument narrow;
    narrow.setPageSize(5953, 8391); // A6
    narrow.setMargins(1440, 1100, 800, 1100);
    ASSERT_TRUE(narrow.startDoc().isOk());
    const QString value = "Shutdown Override also overrides Overspeed on every engine";
    narrow.addTable("<3800|<6700", {}, {"Shutdown Override", value}, 0, 0, true);
    narrow.addTable("<2900|<6800", {}, {"Battery Voltage", "42837", "(x10)"}, 0, 0, true);
    narrow.endDoc();
    EXPECT_EQ(report::testing::misplacedItems(narrow), QStringList());
    EXPECT_EQ(narrow.pages().at(0).rows,
              (QStringList{"Shutdown Override|" + value, "Battery Voltage|42837|(x10)"}));
}

// A header too long for the top margin is set smaller, never over the
// paper's edge, and keeps all its words.
TEST(ReportDocument, AnOverlongHeaderStaysOnThePaper)
{
    A4Document d;
    QStringList words;
    for (int i = 0; i < 80; ++i)
        words << QStringLiteral("Project%1").arg(i);
    d.doc.setFont({"Times Roman", 14, true});
    d.doc.setHeaderText({{words.join(' ')}});
    d.doc.endDoc();
    EXPECT_EQ(report::testing::misplacedItems(d.doc), QStringList());
    QStringList printed;
    for (const PageItem &item : d.doc.pages().at(0).items)
        if (item.kind == PageItem::Kind::Text && item.text.startsWith("Project"))
            printed << item.text;
    EXPECT_EQ(printed.join(' '), words.join(' '));
}

TEST(ReportDocument, HeaderRowIsPrintedOnlyWhenATableStarts)
{
    SmallDocument d;
    d.doc.addTable("<1800|<2000", {"Heading", ""}, {}, 220, 0);
    d.doc.addTable("<1800|<2000", {"not printed"}, {"Label", "Value"}, 220, 0, true);
    d.doc.addTable("<1800|<2000", {"Columns", "Two"}, {"first", "row"}, 235, 0);
    d.doc.endDoc();
    EXPECT_EQ(d.doc.textDump().toStdString(), "1 header: \n"
                                              "1 footer: \n"
                                              "1: Heading|\n"
                                              "1: Label|Value\n"
                                              "1: Columns|Two\n"
                                              "1: first|row\n");
    // The header rows are filled, body rows with shade 0 are not.
    const QList<PageItem> fills = itemsOf(d.doc.pages().at(0), PageItem::Kind::Fill);
    ASSERT_EQ(fills.size(), 2);
    EXPECT_EQ(fills[0].shade, 220);
    EXPECT_EQ(fills[0].w, 3800);
    EXPECT_EQ(fills[1].shade, 235);
}

TEST(ReportDocument, CellsArePlacedInTheirColumns)
{
    SmallDocument d;
    d.doc.addTable("<1000|>2000", {}, {"\tSub", "Right", "", "(x10)", ""}, 0, 0, true);
    const ReportPage &page = d.doc.pages().at(0);
    const PageItem *sub = textItem(page, "Sub");
    const PageItem *right = textItem(page, "Right");
    const PageItem *extra = textItem(page, "(x10)");
    ASSERT_TRUE(sub && right && extra);
    EXPECT_EQ(sub->x, 500 + ReportDocument::kCellPadX + ReportDocument::kIndent);
    EXPECT_EQ(right->x, 1500 + ReportDocument::kCellPadX);
    EXPECT_TRUE(right->alignRight);
    // The cell beyond the format follows the text before it, a blank apart;
    // empty cells print nothing.
    EXPECT_EQ(extra->x, right->x + right->w + EstimatedTextMetrics().width(" ", d.doc.font()));
    EXPECT_EQ(itemsOf(page, PageItem::Kind::Text).size(), 3);
    EXPECT_EQ(page.rows, QStringList{"\\tSub|Right||(x10)|"});
}

TEST(ReportDocument, LineBreaksInACellMakeTheRowTaller)
{
    SmallDocument d;
    EstimatedTextMetrics metrics;
    const int line = metrics.lineHeight(d.doc.font());
    const int top = d.doc.currentY();
    d.doc.addTable("<2000|<2000", {}, {"Owner\r\nCompany", "x"}, 0, 0, true);
    EXPECT_EQ(d.doc.currentY() - top, 2 * line + 2 * ReportDocument::kCellPadY);
    const PageItem *company = textItem(d.doc.pages().at(0), "Company");
    ASSERT_TRUE(company);
    EXPECT_EQ(company->y, top + ReportDocument::kCellPadY + line);
    EXPECT_EQ(d.doc.pages().at(0).rows, QStringList{"Owner\\nCompany|x"});
}

TEST(ReportDocument, LongCellTextWrapsInsideItsColumn)
{
    SmallDocument d;
    d.doc.addTable("<1000", {}, {"one two three four five six seven"}, 0, 0, true);
    const QList<PageItem> texts = itemsOf(d.doc.pages().at(0), PageItem::Kind::Text);
    ASSERT_GT(texts.size(), 1);
    EstimatedTextMetrics metrics;
    for (const PageItem &text : texts)
        EXPECT_LE(metrics.width(text.text, text.font), 1000 - 2 * ReportDocument::kCellPadX)
            << text.text.toStdString();
}

TEST(ReportDocument, RowsThatDoNotFitContinueOnANewPageWithItsFrame)
{
    SmallDocument d;
    int frames = 0;
    d.doc.setNewPageHandler([&] {
        ++frames;
        d.doc.moveDown(100);
    });
    d.doc.setHeaderText({{"Title"}});
    d.doc.setFooterText({{"Owner", "", "Page "}, 2});
    d.doc.setTableBorder(TableBorder::Box);
    for (int i = 1; i <= 20; ++i)
        d.doc.addTable("<2000|<2000", {}, {"Row", QString::number(i)}, 0, 0, true);
    d.doc.endDoc();
    ASSERT_GT(d.doc.pageCount(), 1);
    EXPECT_EQ(frames, d.doc.pageCount() - 1);
    for (int p = 0; p < d.doc.pageCount(); ++p) {
        const ReportPage &page = d.doc.pages().at(p);
        EXPECT_EQ(page.footer, (QStringList{"Owner", "", QStringLiteral("Page %1").arg(p + 1)}));
        for (const PageItem &item : page.items)
            if (item.kind == PageItem::Kind::Text && item.text.startsWith("Row")) {
                EXPECT_LE(item.y + item.h, 4000 - 500);
            }
    }
    // The second page's rows start below the handler's move.
    const PageItem *first = textItem(d.doc.pages().at(1), "Row");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->y, 500 + 100 + ReportDocument::kCellPadY);
    EXPECT_FALSE(itemsOf(d.doc.pages().at(1), PageItem::Kind::Frame).isEmpty());
}

TEST(ReportDocument, PageTestMovesDownOrStartsANewPage)
{
    struct Case {
        int y;
        int threshold;
        int pages;
        int yAfter;
    };
    // Page height 4000, top margin 500.
    const Case cases[] = {
        {1000, 2000, 1, 1500}, // 1000 <= 4000 - 2000
        {2000, 2000, 1, 2500}, // not greater: still room
        {2001, 2000, 2, 600},  // new page at 500, then 100 down
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.y);
        SmallDocument d;
        d.doc.setCurrentY(c.y);
        d.doc.pageTest(c.threshold);
        EXPECT_EQ(d.doc.pageCount(), c.pages);
        EXPECT_EQ(d.doc.currentY(), c.yAfter);
    }
}

TEST(ReportDocument, HeaderAndFooterKeepTheFontTheyWereGivenIn)
{
    SmallDocument d;
    d.doc.setFont({"Times Roman", 14, true});
    d.doc.setHeaderText({{"Torvo", "Centre", "Right"}});
    d.doc.setFont({});
    d.doc.setFontSize(9);
    d.doc.setFooterText({{"A\r\nB", "", "Page "}, 2});
    d.doc.endDoc();
    const ReportPage &page = d.doc.pages().at(0);
    const PageItem *title = textItem(page, "Torvo");
    const PageItem *pageNumber = textItem(page, "Page 1");
    const PageItem *company = textItem(page, "B");
    ASSERT_TRUE(title && pageNumber && company && textItem(page, "Centre") && textItem(page, "Right"));
    EXPECT_EQ(title->font, (ReportFont{"Times Roman", 14, true}));
    EXPECT_LT(title->y + title->h, 500);
    EXPECT_EQ(pageNumber->font.size, 9);
    EXPECT_GT(pageNumber->y, 4000 - 500);
    EXPECT_EQ(pageNumber->x + pageNumber->w, 6000 - 500);
    EXPECT_GT(company->y, pageNumber->y);
}

TEST(ReportDocument, StartFailsWhenTheMarginsLeaveNoRoom)
{
    ReportDocument doc;
    doc.setPageSize(2000, 2000);
    doc.setMargins(1000, 1000, 1000, 1000);
    EXPECT_FALSE(doc.startDoc().isOk());
    doc.addTable("<1000", {"x"}, {"y"}, 0, 0);
    EXPECT_EQ(doc.pageCount(), 0);
    EXPECT_TRUE(doc.textDump().isEmpty());
}
