#pragma once

// Which words of the unit a transfer reads, writes and reads back, by the
// unit's firmware version, as the firmware table (setup/FirmwareTable.h)
// gives the areas and the setup block of each firmware.

#include "setup/SetupImage.h"

#include <QList>
#include <QString>

namespace unitlink {

// A run of words of the unit's memory, from a word address on.
struct WordBlock {
    int address = 0;
    setup::SetupImage words;

    int end() const { return address + int(words.size()); }
    friend bool operator==(const WordBlock &, const WordBlock &) = default;
};

// Where a block lies, before its words are known.
struct BlockSpan {
    int address = 0;
    int count = 0;
    friend bool operator==(const BlockSpan &, const BlockSpan &) = default;
};

// The blocks a receive reads: word 0 on, 2108 words below 6.40, 5472 below
// 6.50, 2364 from 6.50 on; from 6.53 on also 1408 words at word 5834.
QList<BlockSpan> receiveSpans(const QString &unitFirmware);

// The image a receive hands to the decoder: as long as the firmware's
// setup image (7242 words from 6.53 on), the blocks in their places, the
// words between them 0.
setup::SetupImage assembleImage(const QList<WordBlock> &blocks, const QString &unitFirmware);

// The blocks a transmit writes of an encoded image: the image is taken as
// 7242 words (missing ones 0, further ones dropped); block 1 from word 0
// holds 2108 words below 6.40, 5472 below 6.50, and from 6.50 on 7242, or
// 2364 with noDiagnose; with noDiagnose from 6.52 on block 2 follows, the
// 66 words at word 5472.
QList<WordBlock> writeBlocks(const setup::SetupImage &image, const QString &unitFirmware, bool noDiagnose);

// The first word of the read-back that differs from what was sent or read
// first; -1 when all are equal. A read-back of another length differs at
// the first word one of them lacks.
int firstDifference(const WordBlock &expected, const setup::SetupImage &readBack);

} // namespace unitlink
