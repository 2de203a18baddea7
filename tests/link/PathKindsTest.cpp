// Setup image files and unit logs are read and written only as regular
// files, whatever the user points the program at.
#include "PathKinds.h"

#include "link/SetupImageFile.h"
#include "link/UnitLogText.h"

#include <gtest/gtest.h>

namespace {

// Reads and writes are separate suites because each has its own parameter type, a file routine
// paired with a kind of path.
class ImageFileReads : public ::testing::TestWithParam<testenv::ReadCase> {};
class ImageFileWrites : public ::testing::TestWithParam<testenv::WriteCase> {};

std::vector<testenv::FileReader> readers()
{
    // The row carries a valid sample text and the size limit along with the routine. The lambda
    // drops the image and hands back only the error, so the shared check need not know the image
    // type.
    return {{"ImageFile", "image.log", unitlink::imageFileText({1, 2, 3}), unitlink::kMaxImageFileBytes,
             [](const QString &path) { return unitlink::readImageFile(path).error(); }}};
}

std::vector<testenv::FileWriter> writers()
{
    return {
        {"ImageFile", "image.log",
         [](const QString &path) {
             return unitlink::writeImageFile(path, {1, 2, 3}).error();
         }},
        {"UnitLog", "Control Unit Log.txt",
         [](const QString &path) {
             return unitlink::writeUnitLogFile(path, QStringLiteral("the log")).error();
         }},
    };
}

} // namespace

TEST_P(ImageFileReads, OnlyARegularFileWithinTheLimitIsRead)
{
    testenv::checkRead(GetParam());
}

TEST_P(ImageFileWrites, OnlyARegularFileIsReplaced)
{
    testenv::checkWrite(GetParam());
}

// Combine crosses each routine with each kind of path, so a new row in readers() or writers()
// meets all the kinds without a new test.
INSTANTIATE_TEST_SUITE_P(Kinds, ImageFileReads,
                         ::testing::Combine(::testing::ValuesIn(readers()),
                                            ::testing::ValuesIn(testenv::kindsReadersMeet())),
                         testenv::readCaseName);
INSTANTIATE_TEST_SUITE_P(Kinds, ImageFileWrites,
                         ::testing::Combine(::testing::ValuesIn(writers()),
                                            ::testing::ValuesIn(testenv::kindsWritersMeet())),
                         testenv::writeCaseName);
