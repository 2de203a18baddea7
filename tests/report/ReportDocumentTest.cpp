#include "report/ReportDocument.h"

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

} // namespace

TEST(ReportDocument, HeaderRowIsPrintedOnlyWhenATableStarts)
{
    SmallDocument d;
    d.doc.addTable("<1800|<2000", "Heading|", "", 220, 0);
    d.doc.addTable("<1800|<2000", "not printed", "Label|Value", 220, 0, true);
    d.doc.addTable("<1800|<2000", "Columns|Two", "first|row", 235, 0);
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
    d.doc.addTable("<1000|>2000", QString(), "\tSub|Right||(x10)|", 0, 0, true);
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
    d.doc.addTable("<2000|<2000", QString(), "Owner\r\nCompany|x", 0, 0, true);
    EXPECT_EQ(d.doc.currentY() - top, 2 * line + 2 * ReportDocument::kCellPadY);
    const PageItem *company = textItem(d.doc.pages().at(0), "Company");
    ASSERT_TRUE(company);
    EXPECT_EQ(company->y, top + ReportDocument::kCellPadY + line);
    EXPECT_EQ(d.doc.pages().at(0).rows, QStringList{"Owner\\nCompany|x"});
}

TEST(ReportDocument, LongCellTextWrapsInsideItsColumn)
{
    SmallDocument d;
    d.doc.addTable("<1000", QString(), "one two three four five six seven", 0, 0, true);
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
    d.doc.setHeaderText("Title");
    d.doc.setFooterText("Owner||Page %d");
    d.doc.setTableBorder(TableBorder::Box);
    for (int i = 1; i <= 20; ++i)
        d.doc.addTable("<2000|<2000", QString(), QStringLiteral("Row|%1").arg(i), 0, 0, true);
    d.doc.endDoc();
    ASSERT_GT(d.doc.pageCount(), 1);
    EXPECT_EQ(frames, d.doc.pageCount() - 1);
    for (int p = 0; p < d.doc.pageCount(); ++p) {
        const ReportPage &page = d.doc.pages().at(p);
        EXPECT_EQ(page.footer, QStringLiteral("Owner||Page %1").arg(p + 1));
        for (const PageItem &item : page.items)
            if (item.kind == PageItem::Kind::Text && item.text.startsWith("Row"))
                EXPECT_LE(item.y + item.h, 4000 - 500);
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
    d.doc.setHeaderText("Torvo|Centre|Right");
    d.doc.setFont({});
    d.doc.setFontSize(9);
    d.doc.setFooterText("A\r\nB||Page %d");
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
    doc.addTable("<1000", "x", "y", 0, 0);
    EXPECT_EQ(doc.pageCount(), 0);
    EXPECT_TRUE(doc.textDump().isEmpty());
}
