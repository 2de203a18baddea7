#pragma once

// A report built from a setup that a test prepares, and the rows of one
// section of its text dump.

#include "QtPrinters.h"
#include "common/Messages.h"
#include "report/ReportBuilder.h"
#include "setup/Setup.h"

#include <QLocale>
#include <QStringList>

#include <string>

#include <gtest/gtest.h>

namespace report::testing {

class SectionFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(common::messages::loadMessageLibrary(PARVEL_MESSAGE_LIBRARY)); }

    ReportSources sources()
    {
        ReportSources s;
        s.setup = &setup;
        s.userName = QStringLiteral("tester");
        s.printTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        return s;
    }

    QStringList build(const ReportSources &s)
    {
        doc.setPageSize(11906, 16838);
        EXPECT_TRUE(buildReport(doc, s).isOk());
        return doc.textDump().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList build() { return build(sources()); }

    // The rows from a section's heading to the next section's heading.
    static QStringList section(const QStringList &dump, const QString &heading)
    {
        QStringList rows;
        bool inside = false;
        for (const QString &line : dump) {
            if (line.contains(QStringLiteral(" header: ")) || line.contains(QStringLiteral(" footer: ")))
                continue;
            const QString row = line.section(QStringLiteral(": "), 1);
            if (row == heading)
                inside = true;
            else if (inside && isSectionHeading(row))
                break;
            else if (inside)
                rows << row;
        }
        return rows;
    }

    static bool isSectionHeading(const QString &row)
    {
        static const QStringList headings{"Configuration Information|",
                                          "Main||",
                                          "Switch Input Channels||",
                                          "Additional Switch Inputs||",
                                          "Analog Input Channels||",
                                          "Standby Operation||",
                                          "Prelube||",
                                          "Speed Sensor||",
                                          "Speed Relays||",
                                          "Battery||",
                                          "Information||",
                                          "Relays - Terminal Card QT-33|",
                                          "Relays - Optional Relay Card XR-4, XR-9|",
                                          "Service||",
                                          "Fuel Consumption||",
                                          "Backup System Settings|",
                                          "Components used|",
                                          "Modbus Summary|"};
        return headings.contains(row);
    }

    // The headings in the order the report printed them.
    static QStringList headings(const QStringList &dump)
    {
        QStringList found;
        for (const QString &line : dump) {
            const QString row = line.section(QStringLiteral(": "), 1);
            if (!line.contains(QStringLiteral(" header: ")) && isSectionHeading(row))
                found << row;
        }
        return found;
    }

    setup::Setup setup;
    ReportDocument doc;
};

// A new setup as the program makes it, with every page's defaults; numbers
// in the C locale so that separators read the same on every machine.
class DefaultSetupFixture : public SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        QLocale::setDefault(QLocale::c());
        setup = setup::Setup::newWithDefaults();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// The name of a parametrized case: its name field.
struct CaseName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};

} // namespace report::testing
