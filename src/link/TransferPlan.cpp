#include "TransferPlan.h"

#include "common/VersionCompare.h"

#include <algorithm>

namespace unitlink {

namespace {

using namespace setup::image;

bool atLeast(const QString &firmware, const char *version)
{
    return common::compareVersion(firmware, QString::fromLatin1(version)) >= 0;
}

int baseWords(const QString &firmware)
{
    if (!atLeast(firmware, "6.40"))
        return kBaseWords;
    if (!atLeast(firmware, "6.50"))
        return kFw640Words;
    return kFw650Words;
}

WordBlock blockOf(const setup::SetupImage &image, int address, int count)
{
    WordBlock block;
    block.address = address;
    block.words.assign(image.begin() + address, image.begin() + address + count);
    return block;
}

} // namespace

QList<BlockSpan> receiveSpans(const QString &firmware)
{
    QList<BlockSpan> spans{{0, baseWords(firmware)}};
    if (atLeast(firmware, "6.53"))
        spans.append({kFw653ExtraWord, kFw653ExtraWords});
    return spans;
}

setup::SetupImage assembleImage(const QList<WordBlock> &blocks, const QString &firmware)
{
    const int size = atLeast(firmware, "6.53") ? kWholeImageWords : baseWords(firmware);
    setup::SetupImage image(std::size_t(size), 0);
    for (const WordBlock &block : blocks) {
        const int end = std::min(block.end(), size);
        for (int a = block.address; a < end; ++a)
            image[std::size_t(a)] = block.words[std::size_t(a - block.address)];
    }
    return image;
}

QList<WordBlock> writeBlocks(const setup::SetupImage &encoded, const QString &firmware, bool noDiagnose)
{
    setup::SetupImage image = encoded;
    image.resize(std::size_t(kWholeImageWords), 0);
    int first = baseWords(firmware);
    if (atLeast(firmware, "6.50") && !noDiagnose)
        first = kWholeImageWords;
    QList<WordBlock> blocks{blockOf(image, 0, first)};
    if (noDiagnose && atLeast(firmware, "6.52"))
        blocks.append(blockOf(image, kFw652ExtraWord, kFw652ExtraWords));
    return blocks;
}

int firstDifference(const WordBlock &expected, const setup::SetupImage &readBack)
{
    const std::size_t common = std::min(expected.words.size(), readBack.size());
    for (std::size_t i = 0; i < common; ++i)
        if (expected.words[i] != readBack[i])
            return expected.address + int(i);
    if (expected.words.size() != readBack.size())
        return expected.address + int(common);
    return -1;
}

} // namespace unitlink
