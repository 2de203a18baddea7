#pragma once

#include <QtGlobal>

namespace setup {

// Names one engine-bus signal of a switch or analog input. Passed by value:
// callers read it, change fields and write the whole record back.
// Position packs the signal's byte position less one in its low four bits
// and the signal's size in bytes in its high four bits.
struct SignalRecord {
    quint8 Timeout = 0;
    quint8 Position = 0;
    qint32 IdLow = 0;
    qint32 IdHigh = 0;
    quint8 Shr = 0;
    quint8 Sub = 0;
    float Resolution = 0.0f;
    float Offset = 0.0f;

    bool operator==(const SignalRecord &) const = default;
};

} // namespace setup
