// The message texts library: a sorted table of texts and a lookup by id.
// Nothing here uses the C++ or C run-time library, so the library needs
// nothing of the system at load time.
#include "SKVLAN3.h"

#include "MessageTable.h"

namespace {

// Binary search over the ids, which the generator emits in ascending order.
const messages::TextEntry *findText(unsigned id)
{
    unsigned low = 0;
    unsigned high = messages::kTextEntryCount;
    while (low < high) {
        const unsigned middle = low + (high - low) / 2;
        const messages::TextEntry &entry = messages::kTextEntries[middle];
        if (entry.id == id)
            return &entry;
        if (entry.id < id)
            low = middle + 1;
        else
            high = middle;
    }
    return nullptr;
}

} // namespace

extern "C" int SKVLAN3_LoadString(unsigned int id, char16_t *buffer, int bufferLength)
{
    if (buffer == nullptr || bufferLength < 1)
        return 0;
    const messages::TextEntry *entry = findText(id);
    if (entry == nullptr || entry->length == 0) {
        buffer[0] = u'\0';
        return 0;
    }
    const unsigned room = static_cast<unsigned>(bufferLength) - 1;
    const unsigned count = entry->length < room ? entry->length : room;
    const char16_t *text = messages::kTextPool + entry->offset;
    for (unsigned i = 0; i < count; ++i)
        buffer[i] = text[i];
    buffer[count] = u'\0';
    return static_cast<int>(count);
}
