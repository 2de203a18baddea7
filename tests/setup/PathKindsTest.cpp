// Project files are opened and saved only as regular files, whatever the
// user points the program at.
#include "PathKinds.h"

#include "setup/ProjectFile.h"
#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace {

// Both fixtures are empty because the parameter carries the whole case: Combine pairs each
// function under test with each kind of path, and the shared checks in testenv do the rest. A new
// kind or function adds cases without a new test body.
class ProjectFileReads : public ::testing::TestWithParam<testenv::ReadCase> {};
class ProjectFileWrites : public ::testing::TestWithParam<testenv::WriteCase> {};

std::vector<testenv::FileReader> readers()
{
    // The blank setup's saved bytes give the checks a content that loads, and the size limit comes
    // from the code under test, so the two can't drift apart.
    return {{"Project", "project.pwf3", setup::Setup().saveBytes(), setup::projectfile::kMaxFileBytes,
             [](const QString &path) {
                 // A new setup for each call keeps one case from leaving state to the next.
                 setup::Setup s;
                 return s.loadFile(path).error();
             }}};
}

std::vector<testenv::FileWriter> writers()
{
    return {{"Project", "project.pwf3",
             [](const QString &path) { return setup::Setup().saveFile(path).error(); }}};
}

} // namespace

TEST_P(ProjectFileReads, OnlyARegularFileWithinTheLimitIsRead)
{
    testenv::checkRead(GetParam());
}

TEST_P(ProjectFileWrites, OnlyARegularFileIsReplaced)
{
    testenv::checkWrite(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProjectFileReads,
                         ::testing::Combine(::testing::ValuesIn(readers()),
                                            ::testing::ValuesIn(testenv::kindsReadersMeet())),
                         testenv::readCaseName);
INSTANTIATE_TEST_SUITE_P(Kinds, ProjectFileWrites,
                         ::testing::Combine(::testing::ValuesIn(writers()),
                                            ::testing::ValuesIn(testenv::kindsWritersMeet())),
                         testenv::writeCaseName);
