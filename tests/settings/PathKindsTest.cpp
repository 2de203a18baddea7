// SPN alarm lists and information-window templates are read and written only
// as regular files, whatever the user points the page at.
#include "PathKinds.h"

#include "settings/InfoTemplate.h"
#include "settings/SpnAlarmFile.h"
#include "settings/SpnAlarmTable.h"
#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace {

// Each parameter is one reader, or one writer in the class below, paired with one kind of path.
class SettingsFileReads : public ::testing::TestWithParam<testenv::ReadCase> {};
class SettingsFileWrites : public ::testing::TestWithParam<testenv::WriteCase> {};

// A list with a single complete alarm, used as the content that the import reader is expected to
// accept.
QByteArray oneAlarmList()
{
    return "<spns><spn><spn>190</spn><fmi>0</fmi><text>Speed</text><action>2</action><delay>5</delay></spn>"
           "</spns>";
}

// Brings the import's optional failure into the form the shared check takes: the description, or
// an empty string when the read succeeded.
QString spnImportFailure(const QString &path)
{
    const settings::spnfile::ImportRead read = settings::spnfile::readImportFile(path);
    return read.failure ? read.failure->description : QString();
}

// Each row gives a name, a file name, content, the size limit and a function that returns the
// failure text. The limits come from the code under test, so the check follows them when they
// change.
std::vector<testenv::FileReader> settingsReaders()
{
    return {
        {"SpnImport", "alarms.xml", oneAlarmList(), settings::spnfile::kMaxImportBytes, spnImportFailure},
        {"Template", "info.txt", "Engine\r\nline one\r\n", settings::infowindow::kMaxTemplateBytes,
         [](const QString &path) { return settings::infowindow::loadTemplateFile(path).readFailure; }},
    };
}

std::vector<testenv::FileWriter> settingsWriters()
{
    return {
        {"SpnExport", "alarms.xml",
         [](const QString &path) {
             // The project is filled with the default alarms first, so the export has a list to
             // write. The check is an EXPECT because an ASSERT can't be used in a function that
             // returns a value.
             setup::Setup project;
             EXPECT_TRUE(settings::spn::writeSpnDefaults(project));
             return settings::spnfile::exportFile(path, project).error();
         }},
        {"Template", "info.txt",
         [](const QString &path) {
             return settings::infowindow::saveTemplateFile(path, {"Engine", "line one"}).error();
         }},
    };
}

TEST_P(SettingsFileReads, OnlyARegularFileWithinTheLimitIsRead)
{
    testenv::checkRead(GetParam());
}

TEST_P(SettingsFileWrites, OnlyARegularFileIsReplaced)
{
    testenv::checkWrite(GetParam());
}

// Combine makes a test of every reader with every kind, so a new row in settingsReaders() is run
// against all kinds without further work. The writers below are built the same way.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileReads,
                         ::testing::Combine(::testing::ValuesIn(settingsReaders()),
                                            ::testing::ValuesIn(testenv::kindsReadersMeet())),
                         testenv::readCaseName);
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileWrites,
                         ::testing::Combine(::testing::ValuesIn(settingsWriters()),
                                            ::testing::ValuesIn(testenv::kindsWritersMeet())),
                         testenv::writeCaseName);

} // namespace
