/*
 * Keeps the transcript as a list of lines and formats the lines that go into it. The Transcript
 * methods change just that list, and the line breaks come in when its text is joined. The free
 * functions build their lines from the values handed to them and touch no transcript, so a caller
 * has to append what they return. The two that describe a setup read it through its settings
 * objects and leave it unchanged.
 */
#include "TransferTranscript.h"

#include "common/Catalogue.h"
#include "setup/FirmwareTable.h"
#include "setup/Setup.h"

namespace unitlink {

namespace {

// "No Relays", "1 Relay", "3 Relays".
QString countLine(int count, const char *singular, const char *plural)
{
    if (count == 0)
        return QStringLiteral("No %1").arg(QLatin1String(plural));
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? singular : plural));
}

// The predicate lets one loop serve inputs, which tell their use by Active(), and relays, which
// tell it by InUse().
template <typename Collection, typename InUse> int countOf(const Collection &items, InUse inUse)
{
    int n = 0;
    for (const auto &item : items)
        if (inUse(item))
            ++n;
    return n;
}

// The transcript's own short words for the modes ("Combi", not the Main
// page's "Combined"): users compare the summary with what the unit shows.
QString operationModeLine(qint64 mode)
{
    // A mode outside 0..3 gives an empty string, which setupSummaryLines takes as no line at all.
    switch (mode) {
    case 0:
        return QStringLiteral("Operation Mode Auxiliary");
    case 1:
        return QStringLiteral("Operation Mode Combi");
    case 2:
        return QStringLiteral("Operation Mode Propulsion");
    case 3:
        return QStringLiteral("Operation Mode Emergency");
    default:
        return QString();
    }
}

} // namespace

void Transcript::reset(const QString &line)
{
    m_lines = QStringList{line};
}

void Transcript::append(const QString &line)
{
    m_lines.append(line);
}

void Transcript::append(const QStringList &lines)
{
    m_lines.append(lines);
}

void Transcript::completeLast(const QString &tail)
{
    // An empty list has no last line to extend, so the tail becomes the first line.
    if (m_lines.isEmpty())
        m_lines.append(tail);
    else
        m_lines.last().append(tail);
}

QString versionLine(const QString &programVersion, const QString &setupVersion)
{
    // The versions are compared as text: "3.1" and "3.1.0" count as different and are both shown.
    if (setupVersion == programVersion)
        return QStringLiteral("Parvel Version: ") + programVersion;
    // Both values go into one arg call, so a percent sign in the first is not taken for a
    // placeholder of the second.
    return QStringLiteral("Parvel Version: %1   (Engine: %2)").arg(programVersion, setupVersion);
}

QString unitVersionLine(const QString &firmware)
{
    return QStringLiteral("Control Unit Version: ") + firmware;
}

QString portLine(int port)
{
    return QStringLiteral("Using commport %1").arg(port);
}

QStringList setupSummaryLines(const setup::Setup &project, const QString &unitFirmware,
                              const common::Catalogue *catalogue)
{
    QStringList lines;
    const auto main = project.mainSettings();
    if (const QString mode = operationModeLine(main.OperationMode()); !mode.isEmpty())
        lines << mode;
    // Both conditions must hold: on firmware without unit passwords, a setup that has one still
    // gets no line.
    if (setup::firmware::has(setup::firmware::Feature::UnitPasswords, unitFirmware) &&
        !main.Password().isEmpty())
        lines << QStringLiteral("Password Protected");
    if (main.AckOnWarning())
        lines << QStringLiteral("Warning Requires Acknowledge");
    // The catalogue may be null; the maker's number is narrowed to 16 bits for the lookup.
    const QString maker = catalogue
                              ? catalogue->getManufacturerFromID(std::int16_t(main.EngineManufacturer()))
                              : QStringLiteral("Unknown");
    lines << QStringLiteral("Engine Manufacturer ") + maker;
    const auto active = [](const auto &input) { return input.Active(); };
    const auto inUse = [](const auto &entry) { return entry.InUse(); };
    lines << countLine(countOf(project.switchInputs(), active), "Switch Input", "Switch Inputs");
    lines << countLine(countOf(project.analogInputs(), active), "Analog Input", "Analog Inputs");
    lines << QStringLiteral("Nominal/Max Speed %1 RPM").arg(project.speedSensorSettings().NominalSpeed());
    lines << countLine(countOf(project.speedRelays(), inUse), "Speed Relay", "Speed Relays");
    // Relays of both cards share one line: two in use on the relay card and one on the terminal
    // card give "3 Relays". Speed relays are counted apart, above.
    const int relays =
        countOf(project.relayCardRelays(), inUse) + countOf(project.terminalCardRelays(), inUse);
    lines << countLine(relays, "Relay", "Relays");
    return lines;
}

QStringList serviceEnabledLines(const setup::Setup &project, const std::vector<int> &intervals)
{
    QStringList lines;
    const auto service = project.serviceSettings();
    // Each number serves both as the index into the service settings and as the number shown, so
    // it must be a valid interval, 0 to 3. The lines keep the order of the list, and an empty list
    // gives none.
    for (const int i : intervals)
        lines << QStringLiteral(
                     "Service %1 (%2) was disabled in the Control Unit: enabled, next service at %3 "
                     "hours")
                     .arg(i)
                     .arg(service.Text(i).trimmed())
                     .arg(service.NextServiceAt(i));
    return lines;
}

} // namespace unitlink
