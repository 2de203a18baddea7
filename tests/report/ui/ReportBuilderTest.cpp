/*
 * Builds whole reports from a setup and compares their text dump, or their pages, with the
 * expected rows. A test changes the fixture's setup, gets fresh sources that point to it, builds,
 * and then picks one section out of the dump by its heading. Whole row lists are compared where
 * possible, so a missing, extra or misplaced row fails too. The later tests cover the builds that
 * must fail: a page that is too small, sources without a setup and a section that reports an
 * error.
 */
#include "report/ReportBuilder.h"

#include "FailingSection.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"
#include "common/Catalogue.h"
#include "common/LocaleInfo.h"
#include "setup/Setup.h"

#include <QFile>
#include <QRegularExpression>
#include <QSize>

#include <gtest/gtest.h>

using namespace report;

namespace {

class ReportBuilderTest : public ::testing::Test {
protected:
    // Holds pointers to the fixture's setup and catalogue, so a change to the setup shows in the
    // next build. The print time is fixed to keep the output repeatable.
    ReportSources sources()
    {
        ReportSources s;
        s.setup = &setup;
        s.catalogue = &catalogue;
        s.displayLanguages = {"English", "Norsk", "Deutsch"};
        s.userName = "tester";
        s.ownerName = "Ann Example";
        s.companyName = "Example Marine";
        s.printTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        s.webAddress = "https://www.skarvenor.com/";
        return s;
    }

    // Fills the fixture's shared document, so a test can look at doc after calling this. Tests
    // that need a second report declare a document of their own.
    QStringList build(const ReportSources &s)
    {
        doc.setPageSize(11906, 16838);
        EXPECT_TRUE(buildReport(doc, s).isOk());
        return doc.textDump().split('\n', Qt::SkipEmptyParts);
    }
    QStringList build() { return build(sources()); }

    // The rows of one section: from its heading to the next heading.
    QStringList section(const QStringList &dump, const QString &heading)
    {
        QStringList rows;
        bool inside = false;
        for (const QString &line : dump) {
            // A dump line starts with its page number, as in "2: Main||". Only the text up to the
            // first colon and space is dropped, so later ones within the row survive.
            const QString row = line.section(": ", 1);
            // A section may run over a page break, so the page frame between its rows is skipped.
            if (line.contains(" header: ") || line.contains(" footer: "))
                continue;
            if (row == heading)
                inside = true;
            else if (inside && (row.endsWith("||") || row == "Modbus Summary|"))
                break;
            else if (inside)
                rows << row;
        }
        return rows;
    }

    void SetUp() override { ASSERT_TRUE(catalogue.init(PARVEL_SOURCE_DIR "/data/Parvelr3.xml").isOk()); }

    setup::Setup setup;
    common::Catalogue catalogue;
    ReportDocument doc;
};

} // namespace

TEST_F(ReportBuilderTest, NewSetupPrintsTheFrameAndNoFileRows)
{
    const QStringList dump = build();
    EXPECT_EQ(doc.documentName(), "Parvel R3 Configuration");
    EXPECT_EQ(dump.value(0), "1 header: Torvo 60 R3 Configuration");
    // The dump writes the footer's line break as a backslash and an n, which keeps one footer on
    // one dump line. The three parts are left, centre and right, the centre being empty.
    EXPECT_EQ(dump.value(1), "1 footer: Ann Example\\nExample Marine||Page 1");
    // Formatted by the program's own function, so the test does not depend on one date format.
    const QString printDate = common::shortDateTimeText(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(section(dump, "Configuration Information|"),
              (QStringList{"Parvel Version|" + setup::Setup::version(), "Printed By|tester",
                           "Print Date|" + printDate}));
}

TEST_F(ReportBuilderTest, FileRowsFollowTheFile)
{
    const QString path = testenv::makeTempDir() + "/Pump room.pwf3";
    setup.mainSettings().SetProjectName("Pump room");
    ASSERT_TRUE(setup.saveFile(path).isOk());
    // Set after saving, so that the save cannot replace the name.
    setup.mainSettings().SetSavedBy("Ann");

    QStringList rows = section(build(), "Configuration Information|");
    EXPECT_EQ(doc.documentName(), "Pump room.pwf3");
    EXPECT_EQ(doc.pages().at(0).header, QStringList{"Torvo 60 R3 Configuration - Pump room"});
    EXPECT_EQ(rows.value(1), "File Name|Pump room.pwf3");
    EXPECT_EQ(rows.value(2), "File Version|" + setup.savedByVersion());
    EXPECT_TRUE(rows.value(3).startsWith("File Date|"));
    EXPECT_EQ(rows.value(4), "File Creator|Ann");

    // A file deleted since it was loaded has neither date nor creator.
    ASSERT_TRUE(QFile::remove(path));
    // A fresh document keeps the second report's rows apart from those of the first.
    ReportDocument again;
    again.setPageSize(11906, 16838);
    ASSERT_TRUE(buildReport(again, sources()).isOk());
    rows = section(again.textDump().split('\n', Qt::SkipEmptyParts), "Configuration Information|");
    // Besides the two remaining file rows, name and version, there are the program version, the
    // user and the print date.
    EXPECT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.filter("File ").size(), 2);
}

// Owner and company share the left part of the footer. An empty company leaves no line break
// behind the owner, and with both empty the left part is empty, though the page number stays in
// the third part.
TEST_F(ReportBuilderTest, FooterWithoutCompanyOrOwner)
{
    struct Case {
        const char *owner;
        const char *company;
        const char *footer;
    };
    const Case cases[] = {
        {"Ann Example", "", "Ann Example||Page 1"},
        {"", "", "||Page 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.footer);
        ReportSources s = sources();
        s.ownerName = c.owner;
        s.companyName = c.company;
        ReportDocument d;
        ASSERT_TRUE(buildReport(d, s).isOk());
        EXPECT_EQ(d.pages().at(0).footer.join('|'), c.footer);
    }
}

TEST_F(ReportBuilderTest, MainSectionOfADefaultSetup)
{
    // Languages count from zero in displayLanguages, so 1 gives "Norsk". The rows not set here
    // show the defaults of a new setup.
    setup.mainSettings().SetLanguage(1);
    setup.mainSettings().SetIDNumber(7);
    setup.mainSettings().SetEngineManufacturer(1);
    EXPECT_EQ(section(build(), "Main||"), (QStringList{
                                              "Operation Mode|Auxiliary",
                                              "Password Protected|No",
                                              "Language|Norsk",
                                              "Port P3 Functionality|Communication",
                                              "ID Number|7",
                                              "Classifiable Project|No",
                                              "Disable broken wire alarm on Terminal 44|No",
                                              "Warning Reuires Acknowledge|No",
                                              "Shutdown Override also overrides Overspeed|No",
                                              "LCD Light Delay|Never Off",
                                              "Invert LCD On Alarm|No",
                                              "Engine Manufacturer|Caterpillar",
                                              "Engine Hours|Local",
                                              "Diagnostic|No",
                                          }));
}

TEST_F(ReportBuilderTest, MainSectionRowsThatDependOnTheSetup)
{
    // Fetches the settings anew for each call; what is set through them ends up in setup, as the
    // rows below show.
    auto main = [&] { return setup.mainSettings(); };
    main().SetOperationMode(3);
    main().SetPassword("SECRET");
    // Past the end of the three languages, so the row is printed with an empty value. The unknown
    // manufacturer 999 prints "Unknown" instead, and engine hours source 3 prints no row at all.
    main().SetLanguage(9);
    main().SetPortP3LogToPrinter(true);
    main().SetClassifiable(true);
    main().SetDisableBrokenWireT44(true);
    main().SetAckOnWarning(true);
    main().SetShutdownOverride(true);
    main().SetInvertLCDOnAlarm(true);
    main().SetEngineManufacturer(999);
    main().SetEngineHoursSource(3);
    main().SetDiagnostics(true);
    main().SetDiagnosticSPN(520192);
    main().SetProtectLampWarning(true);
    main().SetDM1Interval(250);
    ReportSources s = sources();
    // The text is split at its first colon and space into label and value, and the trailing space
    // is trimmed. The colon in 14:07 has no space after it and stays.
    s.lastKnownStatus = "Last known status: At 05.03.2024 14:07 received from Torvo 60 R3 version 6.52 ";
    const QStringList rows = section(build(s), "Main||");
    EXPECT_EQ(rows, (QStringList{
                        "Operation Mode|Emergency",
                        "Password Protected|Yes",
                        "Language|",
                        "Port P3 Functionality|Log To Printer",
                        "Classifiable Project|Yes",
                        "Disable broken wire alarm on Terminal 44|Yes",
                        "Warning Reuires Acknowledge|Yes",
                        "Shutdown Override also overrides Overspeed|Yes",
                        "LCD Light Delay|Never Off",
                        "Invert LCD On Alarm|Yes",
                        "Engine Manufacturer|Unknown",
                        "Diagnostic|Yes",
                        "Diagnostic SPN|520192",
                        "\"Protect Lamp\" gives Warning only|Yes",
                        "DM1 Interval|250",
                        "Last known status|At 05.03.2024 14:07 received from Torvo 60 R3 version 6.52",
                    }));
    // The password itself never reaches the paper.
    EXPECT_FALSE(doc.textDump().contains("SECRET"));
}

// An LCD code of 1 means never off. Codes from 2 to 60 are minutes, one less than the code, so 60
// gives 59 minutes; above that they are hours after taking off 60, so 61 gives 1 hour and 255
// gives 195. An unknown operation mode leaves its value empty, while an unknown hours source drops
// the row.
TEST_F(ReportBuilderTest, MainSectionCodedValues)
{
    struct Case {
        qint64 operationMode;
        qint64 lcd;
        qint64 hours;
        const char *modeRow;
        const char *lcdRow;
        const char *hoursRow; // "" = no row
    };
    const Case cases[] = {
        {0, 63, 0, "Operation Mode|Auxiliary", "LCD Light Delay|3 Hours", "Engine Hours|Local"},
        {1, 61, 1, "Operation Mode|Combined", "LCD Light Delay|1 Hours", "Engine Hours|Read from J1939"},
        {2, 60, 2, "Operation Mode|Propulsion", "LCD Light Delay|59 Minutes", "Engine Hours|Read from J1587"},
        {3, 2, 3, "Operation Mode|Emergency", "LCD Light Delay|1 Minutes", ""},
        {4, 1, 200, "Operation Mode|", "LCD Light Delay|Never Off", ""},
        {4, 255, 255, "Operation Mode|", "LCD Light Delay|195 Hours", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lcdRow);
        // A new setup for each case, so no value carries over from the one before.
        setup::Setup s;
        ASSERT_TRUE(s.mainSettings().SetOperationMode(c.operationMode).isOk());
        ASSERT_TRUE(s.mainSettings().SetLCDLightDelay(c.lcd).isOk());
        ASSERT_TRUE(s.mainSettings().SetEngineHoursSource(c.hours).isOk());
        // The local variable hides the method of the same name, hence this->.
        ReportSources sources = this->sources();
        sources.setup = &s;
        ReportDocument d;
        ASSERT_TRUE(buildReport(d, sources).isOk());
        const QStringList rows = section(d.textDump().split('\n', Qt::SkipEmptyParts), "Main||");
        EXPECT_TRUE(rows.contains(c.modeRow));
        EXPECT_TRUE(rows.contains(c.lcdRow));
        // With no matching row, value(0) gives an empty string, which equals the "" of the table.
        EXPECT_EQ(rows.filter("Engine Hours|").value(0), QString(c.hoursRow));
    }
}

TEST_F(ReportBuilderTest, ModbusSummaryIsAloneOnTheLastPage)
{
    const QStringList dump = build();
    const int last = doc.pageCount();
    ASSERT_GE(last, 2);
    // The pattern needs the colon right after the number, so the header and footer lines of that
    // page are left out.
    const QStringList lastPage = dump.filter(QRegularExpression(QStringLiteral("^%1: ").arg(last)));
    ASSERT_FALSE(lastPage.isEmpty());
    EXPECT_EQ(lastPage.first(), QStringLiteral("%1: Modbus Summary|").arg(last));
    EXPECT_EQ(dump.filter(": Modbus Summary|").size(), 1);
    QStringList rows;
    for (const QString &line : lastPage)
        rows << line.section(": ", 1);
    // Alarm addresses of the switch channels rise by 8, and broken wire is one below the alarm:
    // channel 6 is 10199 + 5 * 8 = 10239, with 10238 beside it. From channel 7 on there is a dash
    // instead of a broken wire address.
    EXPECT_EQ(rows.mid(0, 5), (QStringList{"Modbus Summary|", "Switch|", "Channel|Alarm|Broken Wire",
                                           "1|10199|10198", "2|10207|10206"}));
    EXPECT_TRUE(rows.contains("6|10239|10238"));
    EXPECT_TRUE(rows.contains("7|10247|-"));
    EXPECT_TRUE(rows.contains("12|10287|-"));
    const qsizetype analog = rows.indexOf("Analog|");
    EXPECT_EQ(rows.mid(analog, 3),
              (QStringList{"Analog|", "Channel|Alarm|Broken Wire|Value", "1|10295|10294|42832"}));
    // These are the ends of the analog channel runs. Channels 1 to 5 start at 10295, and channel 6
    // starts anew at 10415, again in steps of 8. Values rise by 1 but jump at channels 6 and 12,
    // so 11 has 42853 and 12 has 42864. Channels 12 to 17 have no broken wire address.
    for (const char *row : {"5|10327|10326|42836", "6|10415|10414|42848", "11|10455|10454|42853",
                            "12|10463|-|42864", "17|10503|-|42869"})
        EXPECT_TRUE(rows.contains(row)) << row;
    const qsizetype named = rows.indexOf("Additional Switch Inputs|");
    // Compares everything to the end of the page, so the row with the web address must be the last
    // one.
    EXPECT_EQ(
        rows.mid(named),
        (QStringList{"Additional Switch Inputs|", "61|10065|", "62|10064|", "Standby Operation|",
                     "In Standby|10009|", "In Local Mode|10024|", "Speed Sensor|", "Actual RPM|42839|",
                     "Overspeed|10344|", "Pickup Failure|10384|", "Battery|", "Battery Voltage|42837|(x10)",
                     "Low Battery Alarm|10352|", "Other|", "Engine running|10008|", "Ready to start|10145|",
                     "Common alarm (new/unack)|10019|", "Common alarm (acked)|10011|",
                     "For the complete overview|https://www.skarvenor.com/|"}));
    // Every page carries the frame with its number.
    for (int p = 0; p < doc.pageCount(); ++p)
        EXPECT_EQ(doc.pages().at(p).footer,
                  (QStringList{"Ann Example\r\nExample Marine", "", QStringLiteral("Page %1").arg(p + 1)}));
}

TEST_F(ReportBuilderTest, ADocumentThatCannotStartStaysEmpty)
{
    // Too small a page for the report to start on: the build returns an error and leaves no page
    // behind.
    doc.setPageSize(1000, 1000);
    EXPECT_FALSE(buildReport(doc, sources()).isOk());
    EXPECT_EQ(doc.pageCount(), 0);
}

TEST_F(ReportBuilderTest, SourcesWithoutASetupMakeNoReport)
{
    ReportSources s = sources();
    s.setup = nullptr;
    const common::Status built = buildReport(doc, s);
    EXPECT_FALSE(built.isOk());
    // The caller gets a reason to show, not just a failure.
    EXPECT_FALSE(built.error().isEmpty());
    EXPECT_EQ(doc.pageCount(), 0);
}

// A section that cannot read what it must print ends the build with its
// reason; no section after it is printed.
TEST_F(ReportBuilderTest, AFailingSectionEndsTheBuildWithItsReason)
{
    doc.setPageSize(11906, 16838);
    const common::Status built =
        buildReport(doc, sources(), report::testing::sectionsFailingAt(&printRelays));
    ASSERT_FALSE(built.isOk());
    EXPECT_EQ(built.error(), report::testing::kSectionFailure);
    const QString dump = doc.textDump();
    // Battery comes before the relays, and what was printed before the failure stays in the
    // document.
    EXPECT_TRUE(dump.contains(": Battery||"));
    for (const char *later : {": Backup System Settings|", ": Components used|", ": Modbus Summary|"})
        EXPECT_FALSE(dump.contains(QString::fromUtf8(later))) << later;
    // The document is closed even though the build broke off.
    EXPECT_FALSE(doc.isOpen());
}

TEST_F(ReportBuilderTest, ModbusSummaryFitsOnePageOfA4AndLetter)
{
    // Sizes are in 1440ths of an inch: Letter is 12240 / 1440 = 8.5 by 15840 / 1440 = 11 inches.
    for (const QSize page : {QSize(11906, 16838), QSize(12240, 15840)}) {
        SCOPED_TRACE(page.height());
        ReportDocument d;
        d.setPageSize(page.width(), page.height());
        ASSERT_TRUE(buildReport(d, sources()).isOk());
        ASSERT_GE(d.pageCount(), 2);
        // If the summary ran on to a second page, the last page would not begin with its heading.
        // Rows taken from a page carry no page number in front.
        EXPECT_EQ(d.pages().last().rows.first(), "Modbus Summary|");
        EXPECT_EQ(d.pages().last().rows.last(), "For the complete overview|https://www.skarvenor.com/|");
    }
}
