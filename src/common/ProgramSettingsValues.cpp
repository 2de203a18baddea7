/*
 * Turns the texts of the settings store into typed values and back. Getters fetch a text through
 * queryValue, parse it with the small helpers below and fall back to a default or an empty
 * optional when nothing usable is stored; setters format a value and pass it to setValue. No state
 * is kept here, so a getter sees what the store holds at that moment. Numbers are written without
 * a range check: the limits of the port and the unit address are applied on reading.
 */
#include "ProgramSettingsValues.h"

#include "FileHelpers.h"
#include "LeadingNumber.h"
#include "ProgramSettings.h"
#include "TextFields.h"

#include <QCoreApplication>
#include <QStringList>

#include <limits>

namespace common::programsettings {

namespace {

QString name(const char *valueName)
{
    return QString::fromUtf8(valueName);
}

// A missing value and a stored empty text come out alike, so the callers have only one empty case
// to handle.
QString textOf(const char *valueName)
{
    return queryValue(name(valueName)).value_or(QString());
}

void write(const char *valueName, const QString &text)
{
    setValue(name(valueName), text);
}

std::optional<int> wholeNumber(const QString &text, std::int64_t minimum, std::int64_t maximum)
{
    const auto number = common::leadingWholeNumber(text, minimum, maximum);
    if (!number)
        return std::nullopt;
    // The cast relies on both limits fitting an int, which the callers here keep to: the port
    // range, 1..247 or the full int range.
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
    const auto text = queryValue(name(valueName));
    // Blank text has to be ruled out before at(0) below, which needs at least one character.
    if (!text || common::trimBlanks(*text).isEmpty())
        return std::nullopt;
    const QString trimmed = common::trimBlanks(*text);
    const QChar first = trimmed.at(0);
    // Text such as "abc" ends here as no number, while int32Or0 would make it 0. A sign on its own
    // gets past this test and is left to wholeNumber.
    if (!first.isDigit() && first != u'-' && first != u'+')
        return std::nullopt;
    return wholeNumber(trimmed, kIntMin, kIntMax);
}

bool folderPresent(const QString &folder)
{
    return common::folderExists(folder);
}

bool flagSet(const char *valueName)
{
    return common::leadingFixedPointNumber(textOf(valueName)) != 0.0;
}

} // namespace

int getProgramMode()
{
    return int32Or0(textOf(names::Mode));
}

void setProgramMode(int mode)
{
    write(names::Mode, QString::number(mode));
}

int getCommPort()
{
    // A number out of range is not clamped: a stored 256 gives 0, not 255.
    return wholeNumber(textOf(names::CommPort), 0, kMaxCommPort).value_or(0);
}

void setCommPort(int port)
{
    write(names::CommPort, QString::number(port));
}

namespace {

QString commDeviceName(int n)
{
    return QString::fromUtf8(names::CommDevicePrefix) + QString::number(n);
}

} // namespace

QString getCommDevice(int n)
{
    // Port 0 stands for no port configured, so it has no device either and the store is not asked.
    if (n < 1 || n > kMaxCommPort)
        return QString();
    return common::trimBlanks(queryValue(commDeviceName(n)).value_or(QString()));
}

void setCommDevice(int n, const QString &device)
{
    if (n < 1 || n > kMaxCommPort)
        return;
    // Removing the value instead of storing an empty text keeps unused CommDevice entries out of
    // the store.
    if (device.isEmpty())
        deleteValue(commDeviceName(n));
    else
        setValue(commDeviceName(n), device);
}

int getUnitAddress()
{
    // Both 0 and 248 lie just outside the range and read as 1.
    return wholeNumber(textOf(names::UnitAddress), 1, 247).value_or(1);
}

void setUnitAddress(int address)
{
    write(names::UnitAddress, QString::number(address));
}

QPoint getWindowPosSetting()
{
    const QString text = textOf(names::Pos);
    const QString comma = QStringLiteral(",");
    // The two halves are parsed apart, so one bad half does not spoil the other: "abc,900" gives
    // (0, 900).
    return QPoint(int32Or0(common::leftOf(text, comma)), int32Or0(common::rightOf(text, comma)));
}

void setWindowPosSetting(int left, int top)
{
    write(names::Pos, QString::number(left) + QLatin1Char(',') + QString::number(top));
}

void setStartedFrom(const QString &programPath)
{
    // The fallback needs the application object to exist already, because Qt cannot name the
    // program's file before that.
    write(names::StartedFrom, programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath);
}

QString getFileOpenLocation()
{
    const QString folder = textOf(names::FileOpenLocation);
    // A folder that is gone is hidden from the caller but stays in the store, so it counts again
    // once it reappears, for example on a drive mounted later.
    return folderPresent(folder) ? folder : QString();
}

void setFileOpenLocation(const QString &folder)
{
    // The flag is read from the store at each call. To change a fixed folder, clear the flag
    // first, set the folder and then set the flag again; with the flag set, the new folder is
    // dropped without notice.
    if (!flagSet(names::FileOpenLocationAlways))
        write(names::FileOpenLocation, folder);
}

QString getFileSaveLocation()
{
    QString folder = textOf(names::FileSaveLocation);
    if (!folderPresent(folder))
        folder = getFileOpenLocation();
    // Checks whichever folder was chosen above. An empty result of the fallback stays empty on
    // either branch.
    return folderPresent(folder) ? folder : QString();
}

void setFileSaveLocation(const QString &folder)
{
    if (!flagSet(names::FileSaveLocationAlways))
        write(names::FileSaveLocation, folder);
}

bool getFileOpenLocationAlways()
{
    return flagSet(names::FileOpenLocationAlways);
}

void setFileOpenLocationAlways(bool always)
{
    write(names::FileOpenLocationAlways, always ? QStringLiteral("1") : QStringLiteral("0"));
}

bool getFileSaveLocationAlways()
{
    return flagSet(names::FileSaveLocationAlways);
}

void setFileSaveLocationAlways(bool always)
{
    write(names::FileSaveLocationAlways, always ? QStringLiteral("1") : QStringLiteral("0"));
}

QString getInfoTemplate()
{
    return textOf(names::InfoTemplate);
}

void setInfoTemplate(const QString &path)
{
    write(names::InfoTemplate, path);
}

QString getWebSite()
{
    return textOf(names::WebSite);
}

QString getPrinterDevice()
{
    return textOf(names::PrinterDevice);
}

void setPrinterDevice(const QString &printerName)
{
    write(names::PrinterDevice, printerName);
}

std::optional<int> getPrintState()
{
    // The number is not limited to 0..2: a stored 7 is returned as 7, and the caller has to cope
    // with it.
    return storedNumber(names::PrintState);
}

void setPrintState(int state)
{
    write(names::PrintState, QString::number(state));
}

PrintPlacementFields getPrintPlacement()
{
    PrintPlacementFields fields;
    // Splitting an empty text yields one empty part, so a missing value passes through the loop
    // once and leaves all four fields empty.
    const QStringList parts = textOf(names::Print).split(QLatin1Char(','));
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        const QString part = common::trimBlanks(parts.at(i));
        if (part.isEmpty())
            continue;
        bool ok = false;
        const int number = part.toInt(&ok);
        // Unlike the other numbers, the whole part must be a number, so "12px" fails.
        // "10,,800,600" gives 10, empty, 800, 600, while "10,x,800,600" gives 10 and three empty
        // fields.
        if (!ok)
            break;
        fields[std::size_t(i)] = number;
    }
    return fields;
}

void setPrintPlacement(const QRect &placement)
{
    // The order must match the field indexes of getPrintPlacement. The last two are width and
    // height, not the right and bottom edges.
    write(names::Print, QStringLiteral("%1,%2,%3,%4")
                            .arg(placement.left())
                            .arg(placement.top())
                            .arg(placement.width())
                            .arg(placement.height()));
}

std::optional<int> getZoom()
{
    return storedNumber(names::Zoom);
}

void setZoom(int percent)
{
    write(names::Zoom, QString::number(percent));
}

QString getOwnerName()
{
    // Comes from the installation's file rather than the user's store, which is why it has no
    // setter.
    return queryInstallationValue(name(names::RegOwner));
}

QString getCompanyName()
{
    return queryInstallationValue(name(names::RegCompany));
}

} // namespace common::programsettings
