#pragma once

// The description of one setup member: its name (also its element in the
// project file), its type, how many values it holds (indexed members), its
// range, where it lives in the unit's setup image, and what it means to the
// pages and the report: display unit, scale, step, limits, the value a new
// setup gives it and where the texts of its codes live. The project file,
// the image codec, the pages, the report, the generated documentation and
// the tests all read these descriptions; nothing else lists the members.

#include "SignalRecord.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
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
    Latin1, // fixed number of bytes taken unconverted, each the character of its
            // Windows-1252 code, as the password scrambler makes them
            // (scrambled password; the name is the member table's)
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
    ServiceBlock, // the unit's service records (ServiceRecord.h), fixed place
};

enum class Access { ReadWrite, ReadOnly };

// A member value in its widest form.
using Value = std::variant<bool, qint64, double, QString, QDateTime, SignalRecord>;

// Where the texts of a coded member's values live in the message library.
struct CodeTexts {
    enum class Form {
        None,   // no texts in the library (fixed words of a page, or no code)
        List,   // the messages first..last each hold "code-name" ("2-Alarm")
        ByCode, // the text of code c is message first + c (c up to last - first)
    };
    Form form = Form::None;
    int first = 0;
    int last = 0;
};

// The value a new setup gives a member: none (the blank value), one for
// every index, or one per index. Booleans are 0 and 1.
struct Defaults {
    std::array<double, 4> values{};
    int count = 0;
};

struct MemberDesc {
    const char *name;
    Kind kind;
    int count; // 1, or the number of indexed values
    Enc enc;
    int length; // bytes of a text in the image; maximum characters
    Area area;
    int fixedOffset; // byte offset within the record's fixed block (CounterBlock, ServiceBlock)
    Access access;
    // --- meaning ---
    const char *unit; // as the pages show it ("Seconds", "RPM"); "" for none or one that varies
    int scale;        // stored value = shown value x scale (10: tenths of the unit)
    double step;      // the page box's step, stored units; 0 for a member without a number box
    double minimum;   // the pages' limits, stored units; NaN: the member's own range
    double maximum;
    int rangeMessage; // the message naming the limits (%1, %2); 0: none
    Defaults defaults;
    CodeTexts texts;
    Value (*get)(const void *record, int index);
    void (*set)(void *record, int index, const Value &value);
    // The field that holds the value at that index, of the type SetupData
    // keeps a value of this kind in (Storage in SetupData.h): for the
    // project file, which reads and writes thousands of values, without a
    // Value in between. Reached through fieldOf().
    void *(*field)(void *record, int index);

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

// Whether a whole number lies in the member's range, and whether a real
// number is one the member can hold (finite, and within a float for a
// Single): checkValue's tests for numbers, without a reason.
bool inRange(const MemberDesc &m, qint64 n);
bool holdsReal(const MemberDesc &m, double d);

// Where a text comes from: anywhere, or decoded from bytes already found to
// be UTF-8 without a NUL (a project file's), which need not be looked at again.
enum class TextSource { Unchecked, Sound };

// Checks a value against a member: right type, in range, encodable. Returns
// an empty text when the value fits, else the reason (without the member's name).
QString checkValue(const MemberDesc &m, const Value &v, TextSource source = TextSource::Unchecked);
// checkValue's test for a text member's text, for a reader that holds the
// text already and need not wrap it in a Value.
QString checkText(const MemberDesc &m, const QString &s, TextSource source);

// The default (blank) value of a member of this kind.
Value blankValue(Kind k);

// --- meaning, for the pages and the report ---

// The value a new setup gives the member at that index (blank when the
// table gives none).
Value defaultValue(const MemberDesc &m, int index);

// The pages' lower and upper limit in stored units: the table's where it
// gives them, else the member's own range (a Single or Double without
// limits: the largest finite numbers). Booleans 0..1; 0..0 for a text, date
// or signal record.
double lowerLimit(const MemberDesc &m);
double upperLimit(const MemberDesc &m);
bool hasLimits(const MemberDesc &m);

// True when a number lies within the pages' limits. Loading and the setters
// never use this: a stored value outside the limits is kept as it is, and a
// page shows it as no entry or as it stands.
bool withinLimits(const MemberDesc &m, const Value &v);

// A number member's value as a number: a flag 0 or 1, and 0 for a text,
// date or signal record.
double numericValue(const Value &v);
// A stored number as a value of the member's kind (a whole-number member's
// rounded to the nearest).
Value valueOfNumber(const MemberDesc &m, double stored);

// The shown number of a stored one (divided by the scale), and the stored
// number of a shown one (times the scale, whole-number members rounded to
// the nearest, halves to even).
double shownValue(const MemberDesc &m, double stored);
double storedValue(const MemberDesc &m, double shown);

// Decimal places a page or the report shows for the member: those of its
// step in the shown unit (0.01 gives 2; tenths give 1).
int shownDecimals(const MemberDesc &m);

// How a shown number is written. The pages write every member with its
// decimal places; the report writes some sections in other forms.
enum class NumberForm {
    Decimals,        // the member's decimal places and the user's decimal separator
    GroupedDecimals, // the same in the user's whole number format, digit grouping included
    General,         // a single-precision number's shortest form: up to seven significant
                     // digits, no trailing zeros, no separator for a whole value
                     // (24 gives "24", 0.1 gives "0.1")
};

// A stored number as the pages and the report show it: in the shown unit,
// written in the form (the member's decimal places, unless the form says
// otherwise) with the user's decimal separator.
QString shownText(const MemberDesc &m, double stored, NumberForm form = NumberForm::Decimals);

// The member's unit as a page writes it after a shown number: the table's
// plural, its singular ("Second") while the number is exactly 1. Empty for
// a member without a unit.
QString unitWord(const MemberDesc &m, std::optional<double> shown);

// The member's range message with the pages' limits in the shown unit
// ("Relay Activate Speed must be between 0 and 6000 RPM!"); empty for a
// member that names no range.
QString rangeText(const MemberDesc &m);

// The table's vocabulary for the meaning columns.
namespace table {
inline constexpr double Own = std::numeric_limits<double>::quiet_NaN();
inline constexpr CodeTexts NoTexts{};
constexpr CodeTexts list(int first, int last)
{
    return CodeTexts{CodeTexts::Form::List, first, last};
}
constexpr CodeTexts byCode(int first, int last)
{
    return CodeTexts{CodeTexts::Form::ByCode, first, last};
}
constexpr Defaults values(std::initializer_list<double> list)
{
    Defaults d;
    for (double v : list)
        d.values[std::size_t(d.count++)] = v;
    return d;
}
} // namespace table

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
template <typename T> void *fieldAt(T &field, int)
{
    return &field;
}
template <typename T, std::size_t N> void *fieldAt(std::array<T, N> &field, int i)
{
    return &field[std::size_t(i)];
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

// The member's field at that index in a record; T is the type its kind is kept in.
template <typename T> T &fieldOf(const MemberDesc &m, void *record, int index)
{
    return *static_cast<T *>(m.field(record, index));
}
template <typename T> const T &fieldOf(const MemberDesc &m, const void *record, int index)
{
    // Only read through: the accessor serves both.
    return *static_cast<const T *>(m.field(const_cast<void *>(record), index));
}

} // namespace setup
