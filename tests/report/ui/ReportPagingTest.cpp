#include "report/ReportBuilder.h"

#include "../PageChecks.h"
#include "PopulatedSetup.h"
#include "SectionFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// The whole report's paging: user texts print as typed, a comment taller
// than a page prints whole, and no heading is left at the foot of a page.

using namespace report;

namespace {

class ReportPaging : public report::testing::SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        setup = report::testing::populatedSetup();
    }

    // A heading, a block title or a group label: a row that must have a
    // row after it on its page.
    static bool isHeading(const QString &row)
    {
        static const QRegularExpression title(
            QStringLiteral("^(Switch|Analog) Input Channel \\d+( \\(continued\\))?\\|$"));
        static const QStringList groups{"Switch|",
                                        "Analog|",
                                        "Additional Switch Inputs|",
                                        "Standby Operation|",
                                        "Speed Sensor|",
                                        "Battery|",
                                        "Other|",
                                        "Channel|Alarm|Broken Wire",
                                        "Channel|Alarm|Broken Wire|Value",
                                        "Modbus Events|",
                                        "Modbus Event||"};
        return isSectionHeading(row) || title.match(row).hasMatch() || groups.contains(row);
    }
};

} // namespace

// Names, descriptions, comments and the information and service texts
// print exactly as typed: a "|" is no column, "%d" no page number.
TEST_F(ReportPaging, UserTextsPrintAsTyped)
{
    const QString typed = "A|B %d C";
    setup.mainSettings().SetProjectName(typed);
    ASSERT_TRUE(setup.switchInputs().item(1)->SetDescription(typed));
    ASSERT_TRUE(setup.switchInputs().item(1)->SetComments("50% |done| %1"));
    ASSERT_TRUE(setup.infoText().SetText("ENGINE|ROOM %d"));
    ASSERT_TRUE(setup.serviceSettings().SetText(0, typed));
    ReportSources s = sources();
    s.ownerName = "Owner %d";
    s.companyName = "Co|Ltd";
    const QStringList dump = build(s);

    ASSERT_GE(doc.pageCount(), 2);
    for (int p = 0; p < doc.pageCount(); ++p) {
        const ReportPage &page = doc.pages().at(p);
        EXPECT_EQ(page.header, QStringList{"Torvo 60 R3 Configuration - A|B %d C"}) << p;
        EXPECT_EQ(page.footer, (QStringList{"Owner %d\r\nCo|Ltd", "", QStringLiteral("Page %1").arg(p + 1)}));
        QStringList texts;
        for (const PageItem &item : page.items)
            texts << item.text;
        EXPECT_TRUE(texts.contains("Torvo 60 R3 Configuration - A|B %d C")) << p;
        EXPECT_TRUE(texts.contains("Owner %d") && texts.contains("Co|Ltd")) << p;
    }
    EXPECT_EQ(dump.value(0), "1 header: Torvo 60 R3 Configuration - A\\|B %d C");
    const QStringList inputs = section(dump, "Switch Input Channels||");
    EXPECT_TRUE(inputs.contains("Description|A\\|B %d C"));
    EXPECT_TRUE(inputs.contains("Comments|50% \\|done\\| %1"));
    EXPECT_EQ(section(dump, "Information||"), QStringList{"ENGINE\\|ROOM %d"});
    EXPECT_TRUE(section(dump, "Service||").contains("Service notification text: A\\|B %d C"));
}

// A switch input's comment of 100 short lines is taller than a page: it
// fills the page it starts on and goes on over the next, its block's title
// repeated there with "(continued)", and nothing prints below the footer.
TEST_F(ReportPaging, ACommentTallerThanAPagePrintsWhole)
{
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QString::number(i);
    const QString comment = lines.join("\r\n");
    ASSERT_LE(comment.size(), 512);
    ASSERT_TRUE(setup.switchInputs().item(1)->SetComments(comment));
    build();

    QString printed;
    int pagesWithComment = 0;
    for (const ReportPage &page : doc.pages()) {
        for (qsizetype r = 0; r < page.rows.size(); ++r) {
            const QString &row = page.rows.at(r);
            const bool continued = r == 1 && page.rows.at(0) == "Switch Input Channel 1 (continued)|";
            if (row.startsWith("Comments|") || (continued && row.startsWith("|"))) {
                printed += row.section('|', 1);
                ++pagesWithComment;
            }
        }
    }
    EXPECT_EQ(printed, ReportDocument::dumpText(comment));
    EXPECT_GE(pagesWithComment, 2);
    EXPECT_EQ(report::testing::misplacedItems(doc), QStringList());
}

// Every section started at every height of the lower part of a page, the
// section thresholds among them: no heading or block title is the last row
// of a page, and nothing is drawn outside its place.
TEST_F(ReportPaging, NoHeadingIsLeftAtTheFootOfAPage)
{
    ASSERT_TRUE(setup.switchInputs().item(2)->SetActive(true));
    const ReportSources s = sources();
    const int height = 16838;
    const int bottom = height - kMarginBottom;
    QList<int> starts;
    for (int y = bottom - 4000; y <= bottom; y += 40)
        starts << y;
    for (int threshold : {2500, 2800, 3300, 3600})
        starts << height - threshold << height - threshold + 1;
    int checked = 0;
    for (const SectionRoutine routine : reportSections()) {
        for (const int start : starts) {
            ReportDocument d;
            d.setPageSize(11906, height);
            d.setMargins(kMarginLeft, kMarginTop, kMarginRight, kMarginBottom);
            d.setNewPageHandler([&d] { d.moveDown(100); });
            ASSERT_TRUE(d.startDoc().isOk());
            d.setCurrentY(start);
            ASSERT_TRUE(routine(d, s).isOk());
            d.endDoc();
            for (int p = 0; p < d.pageCount(); ++p) {
                const QStringList &rows = d.pages().at(p).rows;
                if (!rows.isEmpty()) {
                    EXPECT_FALSE(isHeading(rows.last())) << rows.last().toStdString() << " ends page "
                                                         << p + 1 << " when started at " << start;
                    ++checked;
                }
            }
            const QStringList misplaced = report::testing::misplacedItems(d);
            EXPECT_TRUE(misplaced.isEmpty()) << start << ": " << misplaced.join("; ").toStdString();
        }
    }
    EXPECT_GT(checked, 1000);
}
