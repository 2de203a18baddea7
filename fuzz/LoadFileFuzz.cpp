// Project files from arbitrary bytes: no crash, no hang; a file that loads
// saves and loads again to the same data.
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setup::Setup s;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!s.loadBytes(bytes))
        return 0;
    const QByteArray saved = s.saveBytes();
    setup::Setup again;
    if (!again.loadBytes(saved) || again.saveBytes() != saved)
        std::abort();
    return 0;
}
