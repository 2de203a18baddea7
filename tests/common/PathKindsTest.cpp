// The shared reader and writer, and the catalogue that is read with it,
// meet every kind of path a user can point them at.
#include "PathKinds.h"
#include "TestEnvironment.h"

#include "common/Catalogue.h"
#include "common/FileReplace.h"
#include "common/RegularFile.h"

#include <gtest/gtest.h>

namespace {

using testenv::FileReader;
using testenv::FileWriter;

// Kept small, so a file above the limit is still quick to make.
constexpr qint64 kLimit = 4096;

// Each entry gives a name for the test, a file name, valid contents, the size limit and a call
// that returns the error text. The catalogue needs contents that really parse, so they come from
// the test data.
std::vector<FileReader> readers()
{
    return {
        {"RegularFile", "file.bin", "bytes", kLimit,
         [](const QString &path) { return common::readRegularFile(path, kLimit).error(); }},
        {"Catalogue", "Parvelr3.xml", testenv::readAll(testenv::dataDir() + "/catalogue_plain.xml"),
         common::Catalogue::kMaxFileSize,
         [](const QString &path) {
             // A new catalogue for each call, so nothing from an earlier read can hide a failure.
             common::Catalogue catalogue;
             return catalogue.init(path).error();
         }},
    };
}

std::vector<FileWriter> writers()
{
    return {{"ReplaceFile", "project.pwf3",
             [](const QString &path) { return common::replaceFile(path, "new bytes").error(); }}};
}

// Two fixtures are needed because a parameterized suite has a single parameter type.
class CommonFileReads : public ::testing::TestWithParam<testenv::ReadCase> {};
class CommonFileWrites : public ::testing::TestWithParam<testenv::WriteCase> {};

} // namespace

TEST_P(CommonFileReads, OnlyARegularFileWithinTheLimitIsRead)
{
    testenv::checkRead(GetParam());
}

TEST_P(CommonFileWrites, OnlyARegularFileIsReplaced)
{
    testenv::checkWrite(GetParam());
}

// Combine pairs each reader with each kind of path. The lists are built when GoogleTest registers
// the tests, so readers() loads its catalogue before the test bodies run.
INSTANTIATE_TEST_SUITE_P(Kinds, CommonFileReads,
                         ::testing::Combine(::testing::ValuesIn(readers()),
                                            ::testing::ValuesIn(testenv::kindsReadersMeet())),
                         testenv::readCaseName);
INSTANTIATE_TEST_SUITE_P(Kinds, CommonFileWrites,
                         ::testing::Combine(::testing::ValuesIn(writers()),
                                            ::testing::ValuesIn(testenv::kindsWritersMeet())),
                         testenv::writeCaseName);
