#pragma once

// Two-way map between the items of a J1939 signal list and the signal keys
// that a setup stores.
//
// A signal key (J1939SignalKey) is the signal's eight-digit hexadecimal id
// followed by its byte position as two hexadecimal digits: a number of up to
// 40 bits, held exactly in a double. Its text form is ten upper-case
// hexadecimal digits with leading zeros.

#include "Result.h"

#include <QHash>
#include <QString>

#include <cstdint>

namespace common {

class SignalMap {
public:
    // Records that the list item at `position` shows the signal with the given
    // key text. The value recorded for the position is the key text read as
    // upper-case hexadecimal (a text with any other character records 0); the
    // position is found again only from a value whose ten-digit text equals
    // the key text, letter case aside. Fails, recording nothing, when the
    // position or the key text (letter case aside) is already recorded.
    Status addJDataHex(const QString &keyText, std::int32_t position);

    // The key recorded for the item at `position`; 0 when none is.
    double getJData(std::int32_t position) const;

    // The item position recorded for the key `value`; -1 when the list holds
    // no such key, so that a signal missing from the list selects no item.
    std::int32_t getJDataPosition(double value) const;

    // Number of recorded pairs.
    qsizetype count() const { return m_ValueByPosition.size(); }

private:
    // Keys of m_PositionByKey are held upper-cased: the lookup ignores case.
    QHash<std::int32_t, double> m_ValueByPosition;
    QHash<QString, std::int32_t> m_PositionByKey;
};

} // namespace common
