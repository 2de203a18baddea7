/*
 * Gives typed access to named values that are kept as text. Reading goes through QueryRegValue and
 * the parsing helpers below, with a default or an empty optional when the text is missing or
 * unusable; writing formats the value and ends in SetRegValue. Nothing is remembered between
 * calls, so the folder setters look up their Always flag anew each time. Owner and company take a
 * separate path through QueryInstallationValue and can only be read.
 */
#include "RegistryValues.h"

#include "FileHelpers.h"
#include "LeadingNumber.h"
#include "RegistryStore.h"
#include "TextFields.h"

#include <QCoreApplication>
#include <QStringList>

#include <limits>

namespace registry {

namespace {

QString name(const char *valueName)
{
    return QString::fromUtf8(valueName);
}

// Folds a missing value into an empty text; storedNumber asks QueryRegValue itself because it
// reports absence to its caller.
QString textOf(const char *valueName)
{
    return QueryRegValue(name(valueName)).value_or(QString());
}

void write(const char *valueName, const QString &text)
{
    SetRegValue(name(valueName), text);
}

std::optional<int> wholeNumber(const QString &text, std::int64_t minimum, std::int64_t maximum)
{
    const auto number = common::LeadingWholeNumber(text, minimum, maximum);
    if (!number)
        return std::nullopt;
    // Narrowing to int is sound only while the limits passed in lie within the int range, so a new
    // caller must not pass wider ones.
    return static_cast<int>(*number);
}

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

int int32Or0(const QString &text)
{
    return wholeNumber(text, kIntMin, kIntMax).value_or(0);
}

// A stored number where only a value that really is a number counts.
std::optional<int> storedNumber(const char *valueName)
{
    const auto text = QueryRegValue(name(valueName));
    // This test also protects at(0) below, which must not be called on an empty text.
    if (!text || common::TrimBlanks(*text).isEmpty())
        return std::nullopt;
    const QString trimmed = common::TrimBlanks(*text);
    const QChar first = trimmed.at(0);
    // Keeps text that does not start like a number from being reported as one: "wide" gives an
    // empty optional, not 0.
    if (!first.isDigit() && first != u'-' && first != u'+')
        return std::nullopt;
    return wholeNumber(trimmed, kIntMin, kIntMax);
}

bool folderPresent(const QString &folder)
{
    return common::FolderExists(folder);
}

bool flagSet(const char *valueName)
{
    // The comparison is with zero, not with one, so a stored "2" or "-1" sets the flag as well.
    return common::LeadingNumber(textOf(valueName)) != 0.0;
}

} // namespace

int GetProgramMode()
{
    return int32Or0(textOf(names::Mode));
}

void SetProgramMode(int mode)
{
    write(names::Mode, QString::number(mode));
}

int GetCommPort()
{
    // Values outside the range fall back to 0 instead of being moved to the nearest limit.
    return wholeNumber(textOf(names::CommPort), 0, kMaxCommPort).value_or(0);
}

void SetCommPort(int port)
{
    write(names::CommPort, QString::number(port));
}

QPoint GetWindowPosSetting()
{
    const QString text = textOf(names::Pos);
    const QString comma = QStringLiteral(",");
    // "1200,900" gives the point (1200, 900). Each side falls back to 0 by itself, and negative
    // coordinates are kept, as the full int range is allowed.
    return QPoint(int32Or0(common::LeftOf(text, comma)), int32Or0(common::RightOf(text, comma)));
}

void SetWindowPosSetting(int left, int top)
{
    write(names::Pos, QString::number(left) + QLatin1Char(',') + QString::number(top));
}

void SetStartedFrom(const QString &programPath)
{
    // An empty path means the running program; Qt can supply that path only after the application
    // object has been created.
    write(names::StartedFrom, programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath);
}

QString GetFileOpenLocation()
{
    const QString folder = textOf(names::FileOpenLocation);
    // Only the result is emptied when the folder is missing; the stored text is left alone and is
    // tested afresh at the next call.
    return folderPresent(folder) ? folder : QString();
}

void SetFileOpenLocation(const QString &folder)
{
    // While the flag is set the stored folder is fixed and this call changes nothing, so the flag
    // must be cleared before another folder can be stored.
    if (!flagSet(names::FileOpenLocationAlways))
        write(names::FileOpenLocation, folder);
}

QString GetFileSaveLocation()
{
    QString folder = textOf(names::FileSaveLocation);
    // The fallback is used for this call only and is not written back as the save folder.
    if (!folderPresent(folder))
        folder = GetFileOpenLocation();
    return folderPresent(folder) ? folder : QString();
}

void SetFileSaveLocation(const QString &folder)
{
    // Depends on the save flag alone; a fixed open folder does not stop the save folder from
    // changing.
    if (!flagSet(names::FileSaveLocationAlways))
        write(names::FileSaveLocation, folder);
}

bool GetFileOpenLocationAlways()
{
    return flagSet(names::FileOpenLocationAlways);
}

void SetFileOpenLocationAlways(bool always)
{
    // flagSet must be able to read these texts back, so they have to stay numbers: a word such as
    // "true" would not start with a non-zero number.
    write(names::FileOpenLocationAlways, always ? QStringLiteral("1") : QStringLiteral("0"));
}

bool GetFileSaveLocationAlways()
{
    return flagSet(names::FileSaveLocationAlways);
}

void SetFileSaveLocationAlways(bool always)
{
    write(names::FileSaveLocationAlways, always ? QStringLiteral("1") : QStringLiteral("0"));
}

QString GetInfoTemplate()
{
    return textOf(names::InfoTemplate);
}

void SetInfoTemplate(const QString &path)
{
    write(names::InfoTemplate, path);
}

QString GetWebSite()
{
    return textOf(names::WebSite);
}

QString GetPrinterDevice()
{
    return textOf(names::PrinterDevice);
}

void SetPrinterDevice(const QString &printerName)
{
    write(names::PrinterDevice, printerName);
}

std::optional<int> GetPrintState()
{
    // An empty optional means that no number is stored, which differs from a stored 0.
    return storedNumber(names::PrintState);
}

void SetPrintState(int state)
{
    write(names::PrintState, QString::number(state));
}

PrintPlacementFields GetPrintPlacement()
{
    PrintPlacementFields fields;
    const QStringList parts = textOf(names::Print).split(QLatin1Char(','));
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        const QString part = common::TrimBlanks(parts.at(i));
        // An empty part skips its own field only, and later parts keep their positions:
        // ",,640,480" leaves the first two fields empty and sets the last two.
        if (part.isEmpty())
            continue;
        bool ok = false;
        const int number = part.toInt(&ok);
        // Stops at the first part that is not wholly an int, so fields already read stay and the
        // rest remain empty: "5,6,x,480" gives 5 and 6 only.
        if (!ok)
            break;
        fields[std::size_t(i)] = number;
    }
    return fields;
}

void SetPrintPlacement(const QRect &placement)
{
    // Written in the order in which GetPrintPlacement fills its fields: a rectangle at 10, 20 of
    // size 800 by 600 becomes "10,20,800,600".
    write(names::Print, QStringLiteral("%1,%2,%3,%4")
                            .arg(placement.left())
                            .arg(placement.top())
                            .arg(placement.width())
                            .arg(placement.height()));
}

std::optional<int> GetZoom()
{
    // The percentage is not checked against any range here, so limits are up to the caller.
    return storedNumber(names::Zoom);
}

void SetZoom(int percent)
{
    write(names::Zoom, QString::number(percent));
}

QString GetOwnerName()
{
    return QueryInstallationValue(name(names::RegOwner));
}

QString GetCompanyName()
{
    return QueryInstallationValue(name(names::RegCompany));
}

} // namespace registry
