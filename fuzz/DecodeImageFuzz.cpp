// Setup images from arbitrary bytes: the first byte picks the firmware, the
// rest are the words. No crash, no hang; an image that decodes encodes and
// decodes again to the same setup.
#include "setup/Setup.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const char *const firmwares[] = {"N/A", "6.39", "6.40", "6.49", "6.50", "6.52", "6.53", "7.1"};
    if (size < 1)
        return 0;
    const QString fw = QString::fromLatin1(firmwares[data[0] % 8]);
    setup::SetupImage words((size - 1) / 2);
    for (size_t w = 0; w < words.size(); ++w)
        words[w] = quint16((data[1 + 2 * w] << 8) | data[2 + 2 * w]);
    // Short inputs are stretched, so that most runs get past the size check.
    if (words.size() < 7242 && data[0] & 0x80)
        words.resize(7242);
    setup::Setup s;
    if (!s.decodeImage(words, fw))
        return 0;
    setup::Setup again;
    if (!again.decodeImage(s.encodeImage(), fw) || again.encodeImage() != s.encodeImage())
        std::abort();
    return 0;
}
