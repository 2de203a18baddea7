#pragma once

// The description of one setup member: its name (also its element in the
// project file), its type, how many values it holds (indexed members), its
// range, and where it lives in the unit's setup image. The project file,
// the image codec, the generated image documentation and the round-trip
// tests all read these descriptions; nothing else lists the members.

#include "SignalRecord.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <variant>

namespace setup {

// The member's type as callers see it.
enum class Kind { Bool, Byte, Integer, Long, Single, Double, String, Date, Signal };

// How the member is stored in the setup image (and therefore its range).
enum class Enc {
    None,   // not in the image (project file only)
    Bool8,  // one byte, 0 or 1
    U8,     // one byte, 0..255
    I16,    // one word, -32768..32767
    U16,    // one word, 0..65535
    I32,    // two words, high word first
    Hours,  // two words, high word first; 0..2559999 (an hour count the
            // unit's service records hold as ten-thousands and remainder)
    F32,    // IEEE single, high word first
    F64,    // IEEE double, high word first
    Text,   // fixed number of bytes in the unit's code page, NUL padded
    Latin1, // fixed number of bytes taken unconverted (scrambled password)
    Lines,  // information window: line count byte, then 9 lines of 38 bytes
    Signal, // 24-byte signal record
};

// The image areas; each is held by a range of firmware versions.
enum class Area {
    File,         // project file only
    Base,         // every firmware (bytes 0-4215)
    Fw640,        // firmware 6.40 and later (bytes 4216-4727)
    Fw652,        // firmware 6.52 and later, written only (bytes 10944-11075)
    Fw653,        // firmware 6.53 and later (bytes 11668-14483)
    CounterBlock, // the unit's counter block (bytes 3072-3095), fixed place
    ServiceBlock, // the unit's service records (bytes 3584-3759), fixed place
};

enum class Access { ReadWrite, ReadOnly };

// A member value in its widest form.
using Value = std::variant<bool, qint64, double, QString, QDateTime, SignalRecord>;

struct MemberDesc {
    const char *name;
    Kind kind;
    int count; // 1, or the number of indexed values
    Enc enc;
    int length; // bytes of a text in the image; maximum characters
    Area area;
    int fixedOffset; // byte offset within the record's fixed block (CounterBlock, ServiceBlock)
    Access access;
    Value (*get)(const void *record, int index);
    void (*set)(void *record, int index, const Value &value);

    bool inImage() const { return enc != Enc::None && area != Area::File; }
};

// Smallest and largest whole number a member holds.
qint64 minimumOf(const MemberDesc &m);
qint64 maximumOf(const MemberDesc &m);

// Bytes the member takes in the image (per index).
int imageWidth(const MemberDesc &m);

// Type name for documentation ("Byte", "Long", ...).
const char *kindName(Kind k);

// Longest text a member that has no field in the unit may hold (a project
// name, comments): the unit does not bound these, so a damaged file could
// otherwise bring in a text of any size.
inline constexpr qsizetype kFileTextMaxLength = 32767;

// Checks a value against a member: right type, in range, encodable. Returns
// an empty text when the value fits, else the reason (without the member's name).
QString checkValue(const MemberDesc &m, const Value &v);

// The default (blank) value of a member of this kind.
Value blankValue(Kind k);

namespace detail {

template <typename T> Value toValue(const T &v)
{
    if constexpr (std::is_same_v<T, bool>)
        return Value(v);
    else if constexpr (std::is_integral_v<T>)
        return Value(qint64(v));
    else if constexpr (std::is_floating_point_v<T>)
        return Value(double(v));
    else
        return Value(v);
}

template <typename T> void fromValue(T &out, const Value &v)
{
    if constexpr (std::is_same_v<T, bool>)
        out = std::get<bool>(v);
    else if constexpr (std::is_integral_v<T>)
        out = T(std::get<qint64>(v));
    else if constexpr (std::is_floating_point_v<T>)
        out = T(std::get<double>(v));
    else
        out = std::get<T>(v);
}

template <typename T> Value getAt(const T &field, int)
{
    return toValue(field);
}
template <typename T, std::size_t N> Value getAt(const std::array<T, N> &field, int i)
{
    return toValue(field[std::size_t(i)]);
}
template <typename T> void setAt(T &field, int, const Value &v)
{
    fromValue(field, v);
}
template <typename T, std::size_t N> void setAt(std::array<T, N> &field, int i, const Value &v)
{
    fromValue(field[std::size_t(i)], v);
}

} // namespace detail

} // namespace setup
