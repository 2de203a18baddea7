/*
 * Turns a firmware version into the word ranges a transfer moves. A receive reads the spans of
 * receiveSpans and lays them into one zero-filled image with assembleImage; a transmit cuts its
 * encoded image into blocks with writeBlocks. A block read a second time is then held against the
 * first by firstDifference. The functions keep no state between calls.
 */
#include "TransferPlan.h"

#include "setup/FirmwareTable.h"

#include <algorithm>

namespace unitlink {

namespace {

using setup::Area;
using setup::image::kWholeImageWords;
namespace firmware = setup::firmware;
using firmware::Feature;

// The diagnosis data a receive reads back: the area of the SPN alarms.
bool readsDiagnosis(const QString &unitFirmware)
{
    return firmware::holds(Area::Fw653, unitFirmware);
}

WordBlock blockOf(const setup::SetupImage &image, int address, int count)
{
    WordBlock block;
    block.address = address;
    // The image must reach at least address + count words; writeBlocks sees to that by resizing
    // its copy first.
    block.words.assign(image.begin() + address, image.begin() + address + count);
    return block;
}

} // namespace

QList<BlockSpan> receiveSpans(const QString &unitFirmware)
{
    QList<BlockSpan> spans{{0, firmware::setupBlockWords(unitFirmware)}};
    if (readsDiagnosis(unitFirmware)) {
        const firmware::WordSpan diagnosis = firmware::areaWords(Area::Fw653);
        spans.append({diagnosis.word, diagnosis.words});
    }
    return spans;
}

setup::SetupImage assembleImage(const QList<WordBlock> &blocks, const QString &unitFirmware)
{
    const int size =
        readsDiagnosis(unitFirmware) ? kWholeImageWords : firmware::setupBlockWords(unitFirmware);
    setup::SetupImage image(std::size_t(size), 0);
    for (const WordBlock &block : blocks) {
        // A block is cut off at the image's end, and one that starts beyond it adds nothing: with
        // 2364 words, a block at word 5834 is skipped.
        const int end = std::min(block.end(), size);
        for (int a = block.address; a < end; ++a)
            image[std::size_t(a)] = block.words[std::size_t(a - block.address)];
    }
    return image;
}

QList<WordBlock> writeBlocks(const setup::SetupImage &encoded, const QString &unitFirmware, bool noDiagnose)
{
    setup::SetupImage image = encoded;
    image.resize(std::size_t(kWholeImageWords), 0);
    int first = firmware::setupBlockWords(unitFirmware);
    // The whole image already covers the written-only area, so a second block is needed just with
    // noDiagnose: 6.52 then gets words 0 to 2363 and 5472 to 5537.
    if (firmware::has(Feature::DiagnoseBlocks, unitFirmware) && !noDiagnose)
        first = kWholeImageWords;
    QList<WordBlock> blocks{blockOf(image, 0, first)};
    // Without the diagnosis data the written-only area goes apart.
    if (noDiagnose && firmware::holds(Area::Fw652, unitFirmware)) {
        const firmware::WordSpan written = firmware::areaWords(Area::Fw652);
        blocks.append(blockOf(image, written.word, written.words));
    }
    return blocks;
}

int firstDifference(const WordBlock &expected, const setup::SetupImage &readBack)
{
    const std::size_t common = std::min(expected.words.size(), readBack.size());
    for (std::size_t i = 0; i < common; ++i)
        if (expected.words[i] != readBack[i])
            return expected.address + int(i);
    // The read-back is indexed from the block's own address: 64 words expected at 100 and 60 equal
    // ones returned give 160.
    if (expected.words.size() != readBack.size())
        return expected.address + int(common);
    return -1;
}

} // namespace unitlink
