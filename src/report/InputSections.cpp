#include "ModbusNumbers.h"
#include "ReportSections.h"
#include "SectionForms.h"

#include "common/CodeWords.h"
#include "inputs/ActionLimits.h"
#include "inputs/AnalogInputRules.h"
#include "inputs/SignalOffset.h"
#include "setup/Setup.h"

#include <QStringList>

// The switch, additional switch and analog input sections. Action and
// contact texts come from the codes through the shared code words, never
// from what an input page's list happened to hold last: a Classifiable
// page leaves Shutdown out of its list for channels above 6, yet such an
// input on Shutdown must still print its event.

namespace report {

namespace {

using common::codewords::InputKind;
using setup::AnalogInputMember;
using setup::SwitchInputMember;

// A limit or sensor value as the analog page shows it: the member table's
// scale and decimals.
QString shown(AnalogInputMember member, qint64 stored)
{
    return memberText(member, double(stored));
}

// A value the page shows in the member's unit, written as the page's box
// writes it.
QString shownInUnit(AnalogInputMember member, double value)
{
    return memberText(member, setup::storedValue(setup::describe(member), value));
}

const QString kBlockFormat = QStringLiteral("<2500|<7200");
constexpr int kEngineBusSignal = 4;
constexpr int kJ1587Signal = 3;

// An engine-bus signal's timeout, whole seconds (a part of the signal
// record, which the member table does not describe).
QString timeoutText(int value)
{
    return QString::number(value) + QStringLiteral(" Seconds");
}

// A wide identifier keeps all its digits; one that fits 16 bits gets four.
QString hex4(qint64 value)
{
    return QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// The engine-bus signal's rows: its message group, the bytes it takes
// (low nibble of Position = first byte - 1, high nibble = byte count) and
// its timeout.
using Rows = QList<QStringList>;

Rows signalRows(const setup::SignalRecord &signal)
{
    const int first = (signal.Position & 0x0F) + 1;
    const int count = signal.Position >> 4;
    QStringList bytes;
    for (int b = first; b < first + count; ++b)
        bytes << QString::number(b);
    return {
        {QStringLiteral("\tMessage Group"), hex4(signal.IdHigh) + hex4(signal.IdLow)},
        {count < 2 ? QStringLiteral("\tByte") : QStringLiteral("\tBytes"), bytes.join(QStringLiteral(", "))},
        {QStringLiteral("\tTimeout"), timeoutText(signal.Timeout)}};
}

// A channel block: the framed title, then its rows. A block that goes on
// over a page repeats its title there, marked "(continued)".
void printBlock(ReportDocument &doc, const QStringList &title, const Rows &rows, const Rows &modbusRows)
{
    const double size = doc.font().size;
    doc.setFontSize(size + 1);
    doc.setTableBorder(TableBorder::Box);
    doc.addTable(kBlockFormat, title, {}, kGroupShade, 0);
    doc.setContinuedTitle(kBlockFormat, title, kGroupShade, 75);
    doc.setTableBorder(TableBorder::None);
    doc.moveDown(75);
    doc.setFontSize(size);
    for (const QStringList &row : rows)
        printRow(doc, kBlockFormat, row, kGroupShade);
    doc.moveDown(50);
    // The first Modbus row is the group's label.
    for (qsizetype i = 0; i < modbusRows.size(); ++i) {
        if (i == 0)
            printGroupLabel(doc, kBlockFormat, modbusRows.at(i), kGroupShade);
        else
            printRow(doc, kBlockFormat, modbusRows.at(i), kGroupShade);
    }
    doc.clearContinuedTitle();
    doc.moveDown(100);
}

QStringList channelTitle(const char *kind, int channel)
{
    return {QString::fromUtf8(kind) + QString::number(channel), QString()};
}

void printSectionStart(ReportDocument &doc, const char *heading, int closingMove)
{
    doc.moveDown(500);
    printHeading(doc, heading);
    doc.moveDown(closingMove);
}

// initialDelay: the initial delay with its unit.
Rows runRows(bool onRunOnly, const QString &initialDelay, bool runDetection)
{
    Rows rows;
    if (onRunOnly) {
        rows << fixedCells("On Run Only|Yes") << QStringList{QStringLiteral("Initial Delay"), initialDelay};
    } else {
        rows << fixedCells("On Run Only|No");
    }
    rows << QStringList{QStringLiteral("Run Detection"), yesNo(runDetection)};
    return rows;
}

// The contact of a wired switch: only the unit's two codes have a word.
QString switchTypeText(qint64 type)
{
    return type == 0 || type == 1 ? common::codewords::contactTypeWord(int(type)) : QString();
}

// Wired switch inputs have only the unit's own type 0; both kinds may read
// a signal from either engine bus. A type with no text prints an empty cell.
QString inputTypeText(InputKind kind, qint64 type)
{
    static const QStringList analogTypes{QStringLiteral("4..20mA"), QStringLiteral("0..20mA / 0..5V"),
                                         QStringLiteral("0..10V"), QStringLiteral("J1587"),
                                         QStringLiteral("J1939")};
    if (kind == InputKind::Switch && type == 0)
        return QStringLiteral("Torvo Default");
    if (kind == InputKind::Switch && type != kJ1587Signal && type != kEngineBusSignal)
        return QString();
    return type >= 0 && type < analogTypes.size() ? analogTypes.at(qsizetype(type)) : QString();
}

QString switchDelayLabel(qint64 action)
{
    switch (action) {
    case 1:
        return QStringLiteral("Warning Delay");
    case 2:
        return QStringLiteral("Alarm Delay");
    case 3:
        return QStringLiteral("Shutdown Delay");
    default:
        return QString();
    }
}

struct LimitRows {
    QStringList limits; // labels, and which limit text (0 or 1) each shows
    QList<int> which;
    QString delayLabel;
};

// The rows of the limits the action watches, as the analog page offers them.
LimitRows limitRows(qint64 action)
{
    const std::optional<inputs::ActionLimits> limits = inputs::actionLimits(int(action));
    if (!limits)
        return {};
    if (limits->rpmDependent)
        return {{QStringLiteral("Lower Limit"), QStringLiteral("Upper Limit")},
                {inputs::kLowerSetpoint, inputs::kUpperSetpoint},
                QStringLiteral("Alarm Delay")};
    LimitRows rows;
    QStringList names;
    const auto add = [&](bool used, const QString &name, int which) {
        if (!used)
            return;
        rows.limits << name + QStringLiteral(" Limit");
        rows.which << which;
        names << name;
    };
    add(limits->warning, QStringLiteral("Warning"), inputs::kWarningLimit);
    add(limits->alarm, QStringLiteral("Alarm"), inputs::kAlarmOrShutdownLimit);
    add(limits->shutdown, QStringLiteral("Shutdown"), inputs::kAlarmOrShutdownLimit);
    if (!names.isEmpty())
        rows.delayLabel = names.join(QStringLiteral(" and ")) + QStringLiteral(" Delay");
    return rows;
}

bool rpmDependent(qint64 action)
{
    const std::optional<inputs::ActionLimits> limits = inputs::actionLimits(int(action));
    return limits && limits->rpmDependent;
}

} // namespace

common::Status printSwitchInputs(ReportDocument &doc, const ReportSources &sources)
{
    const setup::Setup &project = *sources.setup;
    bool any = false;
    for (const auto &input : project.switchInputs())
        any = any || input.Active();
    if (!any)
        return common::Status::ok();
    printSectionStart(doc, "Switch Input Channels||", 100);

    const int mode = int(project.mainSettings().OperationMode());
    for (const auto &input : project.switchInputs()) {
        if (!input.Active())
            continue;
        const int channel = input.traceChannel();
        Rows rows{{QStringLiteral("Description"), input.Description()},
                  {QStringLiteral("Input Type"), inputTypeText(InputKind::Switch, input.InputType())}};
        if (input.InputType() == kEngineBusSignal)
            rows << signalRows(input.Signal());
        rows << QStringList{QStringLiteral("Event"),
                            common::codewords::actionWord(InputKind::Switch, mode, int(input.Action()))};
        const QString delayLabel = switchDelayLabel(input.Action());
        if (!delayLabel.isEmpty())
            rows << QStringList{delayLabel, memberTextWithUnit(SwitchInputMember::Delay, input.Delay())};
        rows << QStringList{QStringLiteral("Switch Type"), switchTypeText(input.SwitchType())};
        rows << runRows(input.AlarmOnRunOnly(),
                        memberTextWithUnit(SwitchInputMember::InitialDelay, input.InitialDelay()),
                        input.AdditionalRunDetection());
        rows << QStringList{QStringLiteral("Broken Wire Detection"), yesNo(input.BrokenWireDetection())};
        rows << QStringList{QStringLiteral("Comments"), input.Comments().trimmed()};

        Rows modbusRows{fixedCells("Modbus Events|"),
                        {QStringLiteral("\tSum Event"), QString::number(modbus::switchAlarmEvent(channel))}};
        if (const auto brokenWire = modbus::switchBrokenWireEvent(channel))
            modbusRows << QStringList{QStringLiteral("\tBroken Wire"), QString::number(*brokenWire)};
        printBlock(doc, channelTitle("Switch Input Channel ", channel), rows, modbusRows);
    }
    return common::Status::ok();
}

common::Status printAdditionalSwitchInputs(ReportDocument &doc, const ReportSources &sources)
{
    const setup::Setup &project = *sources.setup;
    bool any = false;
    for (const auto &input : project.additionalSwitchInputs())
        any = any || input.Enabled();
    if (!any)
        return common::Status::ok();
    printSectionStart(doc, "Additional Switch Inputs||", 75);

    const QString format = QStringLiteral("<1200|<3800|<4700");
    for (const auto &input : project.additionalSwitchInputs()) {
        if (input.Enabled())
            printRow(doc, format, {QStringLiteral("Terminal %1").arg(input.Terminal()), input.Text()});
    }
    doc.moveDown(50);
    printGroupLabel(doc, format, "Modbus Events|");
    printRow(doc, format, {QStringLiteral("\t61"), QString::number(modbus::kTerminal61Event), QString()});
    printRow(doc, format, {QStringLiteral("\t62"), QString::number(modbus::kTerminal62Event), QString()});
    return common::Status::ok();
}

common::Status printAnalogInputs(ReportDocument &doc, const ReportSources &sources)
{
    const setup::Setup &project = *sources.setup;
    bool any = false;
    for (const auto &input : project.analogInputs())
        any = any || input.Active();
    if (!any)
        return common::Status::ok();
    printSectionStart(doc, "Analog Input Channels||", 100);

    const int mode = int(project.mainSettings().OperationMode());
    for (const auto &input : project.analogInputs()) {
        if (!input.Active())
            continue;
        const int channel = input.traceChannel();
        const qint64 action = input.Action();
        const QString unit = QLatin1Char(' ') + input.Units();
        const QString actionText = common::codewords::actionWord(InputKind::Analog, mode, int(action));
        // "when above Warning limit" and the like; the limit's name goes in
        // by concatenation, as the units after a value do, so that no text
        // of the setup is ever read for a placeholder.
        QString below;
        QString limitWord;
        if (action != 0) {
            below =
                input.ActionDirection() == 1 ? QStringLiteral("when below ") : QStringLiteral("when above ");
            limitWord = rpmDependent(action) ? QStringLiteral("limits") : QStringLiteral("limit");
        }
        const auto direction = [&](const QString &limitName) { return below + limitName + limitWord; };
        // An engine-bus input shows its signal's range, and its limits
        // counted from the signal's offset, as the page does.
        const std::optional<inputs::SignalRange> scale =
            input.InputType() == kEngineBusSignal
                ? inputs::signalScale(sources.catalogue, inputs::storedSignalKey(input.Signal()),
                                      input.Units())
                : std::nullopt;
        const auto limitText = [&](int which) {
            if (rpmDependent(action))
                return shown(AnalogInputMember::RPMLimit, input.RPMLimit(which));
            if (scale)
                return shownInUnit(AnalogInputMember::Limit,
                                   inputs::shownLimit(input.Limit(which), scale->offset));
            return shown(AnalogInputMember::Limit, input.Limit(which));
        };
        const QString sensorMin = scale ? shownInUnit(AnalogInputMember::SensorMin, scale->offset)
                                        : shown(AnalogInputMember::SensorMin, input.SensorMin());
        const QString sensorMax = scale ? shownInUnit(AnalogInputMember::SensorMax, scale->maximum)
                                        : shown(AnalogInputMember::SensorMax, input.SensorMax());

        Rows rows{{QStringLiteral("Description"), input.Description()},
                  {QStringLiteral("Input Type"), inputTypeText(InputKind::Analog, input.InputType())}};
        if (input.InputType() == kEngineBusSignal)
            rows << signalRows(input.Signal());
        rows << QStringList{QStringLiteral("Sensor Min"), sensorMin + unit}
             << QStringList{QStringLiteral("Sensor Max"), sensorMax + unit}
             << QStringList{QStringLiteral("Double Scale"), yesNo(input.DoubleScale())};
        if (action == 4 || action == 5) {
            const QString second = action == 4 ? QStringLiteral("Alarm ") : QStringLiteral("Shutdown ");
            rows << QStringList{QStringLiteral("Events"),
                                QStringLiteral("Warning ") + direction(QStringLiteral("Warning ")) +
                                    QStringLiteral("\r\n") + second + direction(second)};
        } else if (action == 0) {
            rows << QStringList{QStringLiteral("Event"), actionText};
        } else {
            rows << QStringList{QStringLiteral("Event"),
                                actionText + QLatin1Char(' ') + direction(QString())};
        }
        const LimitRows limits = limitRows(action);
        for (qsizetype i = 0; i < limits.limits.size(); ++i)
            rows << QStringList{limits.limits.at(i), limitText(limits.which.at(i)) + unit};
        if (!limits.delayLabel.isEmpty())
            rows << QStringList{limits.delayLabel,
                                memberTextWithUnit(AnalogInputMember::AlarmDelay, input.AlarmDelay())};
        rows << runRows(input.AlarmOnRunOnly(),
                        memberTextWithUnit(AnalogInputMember::InitialDelay, input.InitialDelay()),
                        input.AdditionalRunDetection());
        rows << QStringList{QStringLiteral("Comments"), input.Comments().trimmed()};

        const Rows modbusRows{
            fixedCells("Modbus Events|"),
            {QStringLiteral("\tSum Event"), QString::number(modbus::analogAlarmEvent(channel))},
            {QStringLiteral("\tValue"), QString::number(modbus::analogValueRegister(channel))}};
        printBlock(doc, channelTitle("Analog Input Channel ", channel), rows, modbusRows);
    }
    return common::Status::ok();
}

} // namespace report
