/*
 * Answers what can be asked about a member from its description: its width in the image, the
 * values it accepts, its default, and how its number is shown. Whole-number ranges are the overlap
 * of what the kind and the image encoding can hold. checkValue tests the variant's type first and
 * then goes on to inRange, holdsReal or checkText; an empty result means the value is accepted,
 * otherwise it is the reason. The limits behind withinLimits are a separate test that checkValue
 * does not make. shownValue and storedValue convert between the stored number and the scaled one
 * on display.
 */
#include "Member.h"

#include "UnitText.h"

#include "common/LocaleInfo.h"
#include "common/Messages.h"
#include "common/Windows1252.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace setup {

namespace {

qint64 kindMinimum(Kind k)
{
    // Kinds that are not whole numbers get 0 here and in kindMaximum, so callers must treat them
    // apart.
    switch (k) {
    case Kind::Byte:
        return 0;
    case Kind::Integer:
        return std::numeric_limits<qint16>::min();
    case Kind::Long:
        return std::numeric_limits<qint32>::min();
    default:
        return 0;
    }
}

qint64 kindMaximum(Kind k)
{
    switch (k) {
    case Kind::Byte:
        return 255;
    case Kind::Integer:
        return std::numeric_limits<qint16>::max();
    case Kind::Long:
        return std::numeric_limits<qint32>::max();
    default:
        return 0;
    }
}

bool isImageText(Enc e)
{
    return e == Enc::Text || e == Enc::Latin1 || e == Enc::Lines;
}

// The information window: a header line and at most 8 window lines, each at
// most `width` characters, joined by CR LF.
QString checkLines(const QString &text, int width)
{
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // The split gives at least one part, the header, so nine parts are a header and eight window
    // lines. The message leaves the header out: 11 parts are reported as 10 window lines.
    if (lines.size() > 9)
        return QStringLiteral("has %1 window lines, at most 8 fit").arg(lines.size() - 1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > width)
            return QStringLiteral("line %1 has %2 characters, at most %3 fit")
                .arg(i + 1)
                .arg(lines[i].size())
                .arg(width);
    }
    return QString();
}

} // namespace

namespace {

// Inlined into the range check, which a load runs for every number.
inline qint64 lowestOf(const MemberDesc &m)
{
    // Unsigned encodings start at 0 even when the kind allows negative numbers, as their bytes
    // would read back positive.
    switch (m.enc) {
    case Enc::U8:
    case Enc::U16:
    case Enc::Bool8:
    case Enc::Hours:
        return 0;
    case Enc::I16:
        return std::max<qint64>(kindMinimum(m.kind), std::numeric_limits<qint16>::min());
    default:
        return kindMinimum(m.kind);
    }
}

inline qint64 highestOf(const MemberDesc &m)
{
    switch (m.enc) {
    case Enc::U8:
        // The tighter bound wins: an Integer stored in one byte ends at 255, while an Integer
        // stored as an unsigned word still ends at 32767.
        return std::min<qint64>(kindMaximum(m.kind), 255);
    case Enc::U16:
        return std::min<qint64>(kindMaximum(m.kind), 65535);
    case Enc::I16:
        return std::min<qint64>(kindMaximum(m.kind), std::numeric_limits<qint16>::max());
    case Enc::Hours:
        // Equals 255 * 10000 + 9999, the most that a ten-thousands byte with a remainder word can
        // carry, although the four-byte field could hold more.
        return 2559999;
    default:
        return kindMaximum(m.kind);
    }
}

} // namespace

qint64 minimumOf(const MemberDesc &m)
{
    return lowestOf(m);
}

qint64 maximumOf(const MemberDesc &m)
{
    return highestOf(m);
}

int imageWidth(const MemberDesc &m)
{
    // build() advances by this width, so it must cover what encodeValue writes; change both
    // together. Lines of 20 bytes take 1 + 9 * 20 = 181 bytes.
    switch (m.enc) {
    case Enc::None:
        return 0;
    case Enc::Bool8:
    case Enc::U8:
        return 1;
    case Enc::I16:
    case Enc::U16:
        return 2;
    case Enc::I32:
    case Enc::Hours:
    case Enc::F32:
        return 4;
    case Enc::F64:
        return 8;
    case Enc::Text:
    case Enc::Latin1:
        return m.length;
    case Enc::Lines:
        return 1 + 9 * m.length;
    case Enc::Signal:
        return 24;
    }
    return 0;
}

const char *kindName(Kind k)
{
    switch (k) {
    case Kind::Bool:
        return "Boolean";
    case Kind::Byte:
        return "Byte";
    case Kind::Integer:
        return "Integer";
    case Kind::Long:
        return "Long";
    case Kind::Single:
        return "Single";
    case Kind::Double:
        return "Double";
    case Kind::String:
        return "String";
    case Kind::Date:
        return "Date";
    case Kind::Signal:
        return "SignalRecord";
    }
    return "";
}

Value blankValue(Kind k)
{
    // The variant type chosen here is the one checkValue demands for the kind; a Single therefore
    // travels as a double.
    switch (k) {
    case Kind::Bool:
        return Value(false);
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        return Value(qint64(0));
    case Kind::Single:
    case Kind::Double:
        return Value(0.0);
    case Kind::String:
        return Value(QString());
    case Kind::Date:
        return Value(QDateTime());
    case Kind::Signal:
        return Value(SignalRecord{});
    }
    return Value(false);
}

Value defaultValue(const MemberDesc &m, int index)
{
    if (m.defaults.count == 0)
        return blankValue(m.kind);
    // A short list repeats its last entry: defaults 5 and 7 give 5, 7, 7 for the indexes 0 to 2.
    const double v = m.defaults.values[std::size_t(std::clamp(index, 0, m.defaults.count - 1))];
    switch (m.kind) {
    case Kind::Bool:
        return Value(v != 0);
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        return Value(qint64(v));
    case Kind::Single:
        // Rounded to single precision first, so that the default equals the same value after a
        // trip through the image.
        return Value(double(float(v)));
    case Kind::Double:
        return Value(v);
    default:
        return blankValue(m.kind);
    }
}

bool hasLimits(const MemberDesc &m)
{
    // NaN marks a limit that is not set; one set limit is enough.
    return !std::isnan(m.minimum) || !std::isnan(m.maximum);
}

double lowerLimit(const MemberDesc &m)
{
    if (!std::isnan(m.minimum))
        return m.minimum;
    switch (m.kind) {
    case Kind::Single:
        // The negated maximum is needed, because min() of a floating type is its smallest positive
        // normal number.
        return -double(std::numeric_limits<float>::max());
    case Kind::Double:
        return -std::numeric_limits<double>::max();
    default:
        return double(minimumOf(m));
    }
}

double upperLimit(const MemberDesc &m)
{
    if (!std::isnan(m.maximum))
        return m.maximum;
    switch (m.kind) {
    // Bool needs its own case, since maximumOf gives 0 for it and True would lie above the limit.
    case Kind::Bool:
        return 1;
    case Kind::Single:
        return double(std::numeric_limits<float>::max());
    case Kind::Double:
        return std::numeric_limits<double>::max();
    default:
        return double(maximumOf(m));
    }
}

bool withinLimits(const MemberDesc &m, const Value &v)
{
    double n = 0;
    if (const auto *b = std::get_if<bool>(&v))
        n = *b ? 1 : 0;
    else if (const auto *i = std::get_if<qint64>(&v))
        n = double(*i);
    else if (const auto *d = std::get_if<double>(&v))
        n = *d;
    else
        return true; // texts, dates and signal records have no limits
    // A Single holds its limit only as near as single precision reaches.
    const auto near = [&](double limit) { return m.kind == Kind::Single ? double(float(limit)) : limit; };
    // Both ends belong to the range, and NaN fails the comparison. Without the rounding, a Single
    // holding 0.1, which is about 0.1000000015, would exceed a maximum of 0.1.
    return n >= near(lowerLimit(m)) && n <= near(upperLimit(m));
}

double numericValue(const Value &v)
{
    // Texts, dates and signal records come out as 0, so a caller cannot tell them from a real
    // zero.
    if (const auto *whole = std::get_if<qint64>(&v))
        return double(*whole);
    if (const auto *real = std::get_if<double>(&v))
        return *real;
    if (const auto *flag = std::get_if<bool>(&v))
        return *flag ? 1 : 0;
    return 0;
}

Value valueOfNumber(const MemberDesc &m, double stored)
{
    if (m.kind == Kind::Single || m.kind == Kind::Double)
        return Value(stored);
    // Halves round away from zero here, 2.5 to 3, unlike in storedValue, where 2.5 becomes 2.
    return Value(qint64(std::llround(stored)));
}

double shownValue(const MemberDesc &m, double stored)
{
    // A scale of 1 or less leaves the number alone; with a scale of 10 a stored 125 shows as 12.5.
    return m.scale > 1 ? stored / m.scale : stored;
}

double storedValue(const MemberDesc &m, double shown)
{
    const double v = m.scale > 1 ? shown * m.scale : shown;
    const bool whole = m.kind == Kind::Byte || m.kind == Kind::Integer || m.kind == Kind::Long;
    // Rounding also removes the error of the multiplication: 0.29 * 100 comes out just below 29
    // and must be stored as 29.
    return whole ? std::nearbyint(v) : v; // the default rounding mode takes halves to even
}

int shownDecimals(const MemberDesc &m)
{
    double step = shownValue(m, m.step);
    int places = 0;
    // Counts the decimals the step needs: a step of 5 with scale 100 is 0.05, then 0.5, then 5, so
    // two places. The tolerance absorbs floating-point error, and the cap of six ends the loop for
    // steps such as a third.
    while (step > 0 && places < 6 && std::abs(step - std::round(step)) > 1e-9) {
        step *= 10;
        ++places;
    }
    return places;
}

QString shownText(const MemberDesc &m, double stored, NumberForm form)
{
    const double shown = shownValue(m, stored);
    if (form == NumberForm::General) {
        // Seven significant digits of the single-precision value hide its noise, so 0.1 reads as
        // 0.1. Large numbers switch to exponent form: 12345678 gives 1.234568e+07.
        QString text = QString::number(double(float(shown)), 'g', 7);
        return text.replace(QLatin1Char('.'), common::decimalSeparator());
    }
    const int decimals = shownDecimals(m);
    if (form == NumberForm::GroupedDecimals) {
        const QLocale locale;
        const QString text = locale.toString(shown, 'f', decimals);
        const QString zero = locale.toString(0.0, 'f', decimals);
        // Keeps a small negative number from showing as minus zero: -0.04 with one decimal becomes
        // 0.0. The locale has already set the separators, so none is replaced.
        return text == locale.negativeSign() + zero ? zero : text;
    }
    QString text = QString::number(shown, 'f', decimals);
    // No "-0.0" for a negative number that rounds to nothing.
    const QString zero = QString::number(0.0, 'f', decimals);
    if (text == QLatin1Char('-') + zero)
        text = zero;
    return text.replace(QLatin1Char('.'), common::decimalSeparator());
}

QString unitWord(const MemberDesc &m, std::optional<double> shown)
{
    // Without a number the word stays in its plural.
    QString word = QString::fromLatin1(m.unit);
    // The table's plurals are words of time ("Seconds", "Minutes", "Hours");
    // the other units ("RPM", "Volt", "l/H") read alike for one.
    if (shown && *shown == 1.0 && word.endsWith(QLatin1Char('s')))
        word.chop(1);
    return word;
}

bool inRange(const MemberDesc &m, qint64 n)
{
    return n >= lowestOf(m) && n <= highestOf(m);
}

bool holdsReal(const MemberDesc &m, double d)
{
    // 1e39 is finite as a double but overflows a float, so a Single refuses it and a Double takes
    // it.
    return std::isfinite(d) && (m.kind == Kind::Double || std::isfinite(float(d)));
}

QString rangeText(const MemberDesc &m)
{
    if (m.rangeMessage == 0)
        return QString();
    // The limits are scaled as the value is on display, so the text matches what the user enters.
    return common::messages::getMessageText(m.rangeMessage, shownValue(m, lowerLimit(m)),
                                            shownValue(m, upperLimit(m)));
}

QString checkText(const MemberDesc &m, const QString &s, TextSource source)
{
    // A NUL inside a Latin1 text would end it early when decodeValue reads it back.
    if (source == TextSource::Unchecked && s.contains(QChar(0)))
        return QStringLiteral("holds a NUL character");
    if (source == TextSource::Unchecked && !s.isValidUtf16())
        return QStringLiteral("holds a broken character");
    // A text that does not go into the image has only the file's length limit and no restriction
    // to a character set.
    if (!m.inImage() || !isImageText(m.enc)) {
        if (s.size() > kFileTextMaxLength)
            return QStringLiteral("has %1 characters, at most %2 fit").arg(s.size()).arg(kFileTextMaxLength);
        return QString();
    }
    if (m.enc == Enc::Latin1) {
        for (QChar c : s) {
            if (common::charToWindows1252(c) < 0)
                return QStringLiteral("holds a character without a Windows-1252 code");
        }
    } else if (!unittext::encodable(s)) {
        return QStringLiteral("holds a character the unit cannot show");
    }
    // Here the member's length is the width of one line, so the whole text must not be measured
    // against it.
    if (m.enc == Enc::Lines)
        return checkLines(s, m.length);
    // Refused here because putText would cut the surplus without a word.
    if (s.size() > m.length)
        return QStringLiteral("has %1 characters, at most %2 fit").arg(s.size()).arg(m.length);
    return QString();
}

QString checkValue(const MemberDesc &m, const Value &v, TextSource source)
{
    switch (m.kind) {
    case Kind::Bool:
        return std::holds_alternative<bool>(v) ? QString() : QStringLiteral("needs True or False");
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long: {
        if (!std::holds_alternative<qint64>(v))
            return QStringLiteral("needs a whole number");
        const qint64 n = std::get<qint64>(v);
        if (!inRange(m, n))
            return QStringLiteral("%1 lies outside %2..%3").arg(n).arg(minimumOf(m)).arg(maximumOf(m));
        return QString();
    }
    case Kind::Single:
    case Kind::Double: {
        if (!std::holds_alternative<double>(v))
            return QStringLiteral("needs a number");
        const double d = std::get<double>(v);
        return holdsReal(m, d) ? QString() : QStringLiteral("%1 is not a number it can hold").arg(d);
    }
    case Kind::String:
        if (!std::holds_alternative<QString>(v))
            return QStringLiteral("needs a text");
        return checkText(m, std::get<QString>(v), source);
    case Kind::Date: {
        if (!std::holds_alternative<QDateTime>(v))
            return QStringLiteral("needs a date and time");
        const QDateTime &t = std::get<QDateTime>(v);
        // A null date stands for no date and is accepted, as blankValue produces it.
        return t.isNull() || t.isValid() ? QString() : QStringLiteral("is not a valid date and time");
    }
    case Kind::Signal: {
        if (!std::holds_alternative<SignalRecord>(v))
            return QStringLiteral("needs a signal record");
        const SignalRecord &r = std::get<SignalRecord>(v);
        // Only the two floats can be unusable after decoding, as any bytes make valid whole
        // numbers but some make NaN or infinity.
        if (!std::isfinite(r.Resolution) || !std::isfinite(r.Offset))
            return QStringLiteral("Resolution and Offset must be numbers");
        return QString();
    }
    }
    return QString();
}

} // namespace setup
