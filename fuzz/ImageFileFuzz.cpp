// Setup image text files from arbitrary bytes: the reader, the word swap and
// a decode of what it read. No crash, no hang; a file that reads gives the
// same words when written and read again.
#include "link/SetupImageFile.h"
#include "setup/Setup.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const char *const firmwares[] = {"N/A", "6.39", "6.40", "6.50", "6.53", "7.1"};
    if (size < 1)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    auto words = unitlink::parseImageFileText(text);
    if (!words)
        return 0;
    const auto again = unitlink::parseImageFileText(unitlink::imageFileText(words.value()));
    if (!again || again.value() != words.value())
        std::abort();
    if (data[0] & 0x80)
        (void)unitlink::swapImageWords(words.value());
    setup::Setup s;
    (void)s.decodeImage(words.value(), QString::fromLatin1(firmwares[data[0] % 6]));
    return 0;
}
