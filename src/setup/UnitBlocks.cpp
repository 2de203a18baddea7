/*
 * Copies a unit's counter block into an image word by word, passing over the four password words
 * in its middle.
 */
#include "SetupImage.h"

namespace setup::image {

bool keepUnitCounterBlock(SetupImage &image, const SetupImage &unitCounterBlock)
{
    constexpr int first = kCounterBlockByte / 2;
    constexpr int words = kCounterBlockBytes / 2;
    // The image must reach word 1547, so it needs at least 1548 words.
    if (int(unitCounterBlock.size()) != words || int(image.size()) < first + words)
        return false;
    for (int i = 0; i < words; ++i) {
        const bool password = i >= 4 && i < 8; // words 1540-1543 stay the setup's
        if (!password)
            image[std::size_t(first + i)] = unitCounterBlock[std::size_t(i)];
    }
    return true;
}

} // namespace setup::image
