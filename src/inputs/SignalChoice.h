#pragma once

// What choosing an engine-bus signal writes into an input: the record's
// packing of the catalogue's id, position and size, the key by which the
// stored signal is found again in its list, and, for an analog input, the
// units, sensor range and scaling of the chosen unit. Plain code over the
// catalogue's fragments, so the pages' handlers only move the results.
//
// A definition the catalogue lacks, or one with a missing or unreadable
// number (id, position, size, resolution, offset, maximum), or whose
// position and size do not fit the record's position byte, gives no result:
// the caller stores nothing for it.

#include "setup/SignalRecord.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace inputs {

// The record's position byte: the byte position less one in the low four
// bits, the size in bytes in the high four. None for a position outside
// 1..16 or a size outside 0..15.
std::optional<quint8> packedSignalPosition(int position, int size);

// The key of the stored signal: the eight-digit id from IdHigh and IdLow,
// then the byte position taken back from the low four bits of Position.
// 0 for a record that names no signal (id and position all zero) and for
// id halves outside 0..FFFF, which no list holds.
double storedSignalKey(const setup::SignalRecord &record);

// What every signal choice takes from the definition itself.
struct SignalIdentity {
    qint32 idHigh = 0;
    qint32 idLow = 0;
    quint8 position = 0; // packed
    quint8 size = 0;
    quint8 timeout = 0;
    quint8 shr = 0;
};
std::optional<SignalIdentity> readSignalIdentity(const QString &definition);

// The switch input's record after its signal was chosen: ids, position,
// Shr and Timeout from the definition; Sub, Resolution and Offset kept.
std::optional<setup::SignalRecord> chosenSwitchSignal(const QString &definition,
                                                      const setup::SignalRecord &previous);

// An analog input's values after its signal or the signal's unit was
// chosen. A failed scaling keeps the previous Shr and Sub and gives the
// range 0 to 0; refusal names its status for the warning.
struct AnalogSignalChoice {
    setup::SignalRecord record;
    QString units;
    qint32 sensorMin = 0; // tenths of the unit
    qint32 sensorMax = 0;
    std::optional<std::int16_t> refusal;
};
// `alternative` is the fragment of the chosen alternative unit, empty for
// the signal's main unit. Timeout, ids and position always come from the
// definition.
std::optional<AnalogSignalChoice> chosenAnalogSignal(const QString &definition, const QString &alternative,
                                                     const setup::SignalRecord &previous);

// The sensor range the analog page shows for a chosen signal: offset and
// maximum of the alternative when there is one, else of the definition,
// else 0 and 0. Unreadable numbers count as 0.
struct SignalRange {
    double offset = 0;
    double maximum = 0;
};
SignalRange shownSignalRange(const QString &definition, const QString &alternative);

// The analog description a list entry gives: its text before the last "("
// without surrounding blanks ("Coolant Temperature (SPN 110)" gives
// "Coolant Temperature"); the whole text trimmed when it has no "(".
QString analogSignalDescription(const QString &entryText);

// The description a list entry gives an input whose description holds
// `length` characters: the switch page keeps the entry's whole text, the
// analog page its name (analogSignalDescription). A text too long for the
// description loses its bracketed part first and then its last words, so
// a description never ends in a cut word or a cut SPN number; a first word
// longer than the description is cut at its end.
enum class SignalBracket { Kept, Dropped };
QString fittedSignalDescription(const QString &entryText, int length, SignalBracket bracket);

} // namespace inputs
