/*
 * Turns relay entries into display rows and brings the texts stored in the entries up to date. An
 * entry's code goes through decodeFunction, and the input or speed relay of that number then
 * supplies text, picture, colour and tag. filledRows must come first, because refreshRow works on
 * an existing row and leaves parts of it alone for fixed functions and unused entries. refreshRow
 * hands the text back instead of storing it, which lets refreshRows write it to the setup and
 * rowsAsShown drop it.
 */
#include "RelayRowBuilder.h"

#include "RelayFunctionCode.h"
#include "SpeedRelayText.h"
#include "common/CodeWords.h"
#include "common/Messages.h"

namespace relays {

namespace cw = common::codewords;

namespace {

constexpr int kFirstSharedEntry = 12;
constexpr int kLastSharedEntry = 14;
constexpr int kFirstExpansionInput = 6;
constexpr int kLastExpansionInput = 11;
// Input types up to this one count as wired; kJ1939InputType lies above it, so a J1939 input
// neither takes the shared terminals nor gets the no-action mark.
constexpr int kLastWiredInputType = 2;

// Appends to the function text, so the caller must have set that text anew; marking twice would
// repeat the suffix.
void mark(RelayRow &row, const char *suffix, const char *tag)
{
    row.function += QLatin1String(suffix);
    row.red = true;
    row.tag = QLatin1String(tag);
}

// A word is needed just for the two-level actions, where one input has two codes: with action 4,
// code 13 reads "ALARM" and code 205 "WARNING". Other actions give an empty word.
QString analogLevelWord(int action, bool warningLevel)
{
    if (action == 4)
        return warningLevel ? QStringLiteral("WARNING") : QStringLiteral("ALARM");
    if (action == 5)
        return warningLevel ? QStringLiteral("WARNING") : QStringLiteral("SHUTDOWN");
    return {};
}

QString refreshSwitch(RelayRow &row, const setup::SwitchInputView &input, const DecodedFunction &f)
{
    const bool active = input.Active();
    row.image = switchImage(input.SwitchType() != 0, int(input.Action()), f.warningLevel, active);
    row.red = false;
    // Kept apart from row.function, so that the text returned for storing stays free of the mark
    // added below.
    const QString text = cw::switchRelayFunctionText(f.number, input.Description());
    row.function = text;
    if (!active)
        mark(row, cw::kNotActiveMark, kNotActiveTag);
    return text;
}

QString refreshAnalog(RelayRow &row, Card card, const setup::AnalogInputView &input, const DecodedFunction &f)
{
    const int action = int(input.Action());
    const QString text =
        cw::analogRelayFunctionText(f.number, analogLevelWord(action, f.warningLevel), input.Description());
    row.function = text;
    row.red = false;
    // The level picture comes first and the cases below replace or shift it, so their order
    // matters; the J1939 picture is set last and wins over the others.
    row.image = analogLevelImage(action, f.warningLevel, input.ActionDirection() == 1);
    if (!input.Active()) {
        // An inactive input keeps its level picture in the inactive set: action 2 above the limit
        // is 17 + 2 = 19 and becomes 27.
        row.image = action != 0 ? row.image + image::kAnalogInactiveOffset : image::kAnalogOff;
        mark(row, cw::kNotActiveMark, kNotActiveTag);
    } else if (action == 0 && input.InputType() <= kLastWiredInputType) {
        row.image = image::kAnalogOff;
        mark(row, cw::kNoActionMark, kNoActionTag);
    } else if (action == 0 && card == Card::TerminalCard) {
        // Reached by an active input of a type above 2 without action. On the relay card such a
        // row keeps the warning picture that analogLevelImage gives for action 0.
        row.image = image::kEvent;
    }
    // Colour and tag from the checks above stay, so an inactive J1939 input carries both marks in
    // its text.
    if (input.InputType() == kJ1939InputType) {
        row.image = image::kAnalogJ1939;
        row.function += QLatin1String(cw::kJ1939Mark);
    }
    return text;
}

// The text is returned as shown, so for a relay not in use the not-active wording itself goes into
// the entry. The tag needs no reset here because refreshRow has already cleared it.
QString refreshSpeedRelay(RelayRow &row, const setup::SpeedRelayView &relay, int number)
{
    if (!relay.InUse()) {
        row.function = cw::speedRelayNotActiveText(number);
        row.red = true;
        row.image = image::kRelayOff;
        row.tag = QLatin1String(kNotActiveTag);
    } else {
        row.function = speedRelayText(number, relay.Speed());
        row.red = false;
        row.image = image::kRelay;
    }
    return row.function;
}

// A fixed function keeps its picture and mark; the library's name replaces
// the text. A code the library does not name reads as the fill shows it
// ("No 99 - Invalid!"), not as an empty text that hides the code.
void refreshFixedFunction(RelayRow &row, const setup::RelayView &entry)
{
    const int code = entry.FunctionCode();
    const QString name = cw::hasFixedFunctionName(code) ? cw::fixedFunctionName(code)
                                                        : cw::relayFunctionName(code, entry.Text());
    if (name != row.function)
        row.function = name;
}

} // namespace

setup::Relays entriesOf(setup::Setup &project, Card card)
{
    return card == Card::TerminalCard ? project.terminalCardRelays() : project.relayCardRelays();
}

setup::RelaysView entriesOf(const setup::Setup &project, Card card)
{
    return card == Card::TerminalCard ? project.terminalCardRelays() : project.relayCardRelays();
}

QList<RelayRow> filledRows(const setup::Setup &project, Card card)
{
    QList<RelayRow> rows;
    for (const setup::RelayView entry : entriesOf(project, card)) {
        RelayRow row;
        // refreshRows and rowsAsShown build the same key to find this row again, so the format
        // must stay equal in all three.
        row.key = QStringLiteral("*%1").arg(entry.Number());
        row.text = card == Card::TerminalCard ? entry.Name() : QString::number(entry.Number());
        showRow(row, project, entry);
        rows.append(row);
    }
    return rows;
}

// Leaves the tag untouched; refreshRow is where it is reset.
void showRow(RelayRow &row, const setup::Setup &project, const setup::RelayView &entry)
{
    row.function = cw::relayFunctionName(entry.FunctionCode(), entry.Text());
    applyImageRule(row, project, entry);
}

void refreshSelectedRow(RelayRow &row, const setup::Setup &project, const setup::RelayView &entry)
{
    row.function = entry.Text();
    applyImageRule(row, project, entry);
}

void applyImageRule(RelayRow &row, const setup::Setup &project, const setup::RelayView &entry)
{
    const int code = entry.FunctionCode();
    // Decodes with the full four speed relays, whereas refreshRow passes the setup's own count. No
    // speed relay is looked up here: its code reaches fixedFunctionImage, which gives the plain
    // relay picture.
    const DecodedFunction f = decodeFunction(code);
    row.red = false;
    switch (f.kind) {
    case FunctionKind::None:
        row.image = image::kNone;
        return;
    case FunctionKind::SwitchInput:
        if (const auto input = project.switchInputs().item(f.number)) {
            // Active is passed as true whatever the input's state, so the inactive switch pictures
            // appear only after refreshRow.
            row.image = switchImage(input->SwitchType() != 0, int(input->Action()), f.warningLevel, true);
            return;
        }
        break;
    case FunctionKind::AnalogInput:
        if (const auto input = project.analogInputs().item(f.number)) {
            if (!input->Active()) {
                row.image = image::kAnalogOff;
                row.red = true;
            } else {
                row.image =
                    analogLevelImage(int(input->Action()), f.warningLevel, input->ActionDirection() == 1);
            }
            return;
        }
        break;
    default:
        break;
    }
    // Also the fallback for a switch or analog code whose input the setup does not hold: code 5
    // without input 5 shows the event picture.
    row.image = fixedFunctionImage(code);
}

std::optional<QString> refreshRow(RelayRow &row, const setup::Setup &project, Card card,
                                  const setup::RelayView &entry)
{
    // Cleared before the in-use test, so that an entry taken out of use does not keep an old tag.
    row.tag.clear();
    if (!entry.InUse())
        return std::nullopt;
    const DecodedFunction f = decodeFunction(entry.FunctionCode(), project.speedRelays().count());
    switch (f.kind) {
    case FunctionKind::SwitchInput:
        if (const auto input = project.switchInputs().item(f.number))
            return refreshSwitch(row, *input, f);
        break;
    case FunctionKind::AnalogInput:
        if (const auto input = project.analogInputs().item(f.number))
            return refreshAnalog(row, card, *input, f);
        break;
    case FunctionKind::SpeedRelay:
        if (const auto relay = project.speedRelays().item(f.number))
            return refreshSpeedRelay(row, *relay, f.number);
        break;
    default:
        break;
    }
    // Codes whose input or speed relay is not found end here as well. The empty result tells
    // refreshRows to leave the entry's stored text alone.
    refreshFixedFunction(row, entry);
    return std::nullopt;
}

common::Status refreshRows(QList<RelayRow> &rows, setup::Setup &project, Card card)
{
    for (setup::Relay entry : entriesOf(project, card)) {
        RelayRow *row = findRow(rows, QStringLiteral("*%1").arg(entry.Number()));
        if (!row)
            continue;
        const std::optional<QString> text = refreshRow(*row, project, card, entry);
        // The setup is written only when the text differs. The first failed store ends the loop:
        // earlier entries keep their new texts and later rows stay unrefreshed.
        if (text && *text != entry.Text()) {
            const common::Status stored = entry.SetText(*text);
            if (!stored)
                return stored;
        }
    }
    return common::Status::ok();
}

bool sharedEntriesTaken(const setup::Setup &project)
{
    for (int n = kFirstExpansionInput; n <= kLastExpansionInput; ++n) {
        const auto input = project.analogInputs().item(n);
        if (input && input->Active() && input->InputType() <= kLastWiredInputType)
            return true;
    }
    return false;
}

void ghostSharedRows(QList<RelayRow> &relayCardRows, bool ghost)
{
    for (int position = kFirstSharedEntry; position <= kLastSharedEntry; ++position) {
        // Rows are taken by position, not by key, so entry 12 must be at index 11; a shorter list
        // is left as it is.
        if (position <= relayCardRows.size())
            relayCardRows[position - 1].ghosted = ghost;
    }
}

QList<RelayRow> rowsAsShown(const setup::Setup &project, Card card)
{
    // The fill supplies the text and picture that refreshRow does not touch for an entry not in
    // use.
    QList<RelayRow> rows = filledRows(project, card);
    for (const setup::RelayView entry : entriesOf(project, card)) {
        if (RelayRow *row = findRow(rows, QStringLiteral("*%1").arg(entry.Number())))
            refreshRow(*row, project, card, entry);
    }
    if (card == Card::RelayCard)
        ghostSharedRows(rows, sharedEntriesTaken(project));
    return rows;
}

common::Status copyEntry(const setup::Relay &source, setup::Relay target, bool move)
{
    // The three values are read before the first write, so that writing the target cannot change
    // what is copied. The clearing of a move runs last, so source and target must be different
    // entries.
    const bool inUse = source.InUse();
    const quint8 code = source.FunctionCode();
    const QString text = source.Text();
    common::Status s = target.SetInUse(inUse);
    if (s)
        s = target.SetFunctionCode(code);
    if (s)
        s = target.SetText(text);
    // The source is cleared only after the three writes to the target have succeeded. A failure
    // before that can leave the target partly written, but the source still holds its function.
    if (s && move) {
        setup::Relay from = source;
        s = from.SetInUse(false);
        if (s)
            s = from.SetFunctionCode(0);
        if (s)
            s = from.SetText(QString());
    }
    return s;
}

common::Status clearEntry(setup::Relay entry)
{
    common::Status s = entry.SetFunctionCode(0);
    if (s)
        s = entry.SetText(QString());
    if (s)
        s = entry.SetInUse(false);
    return s;
}

// The pointer leads into the list and holds only until rows are added or removed; it is null when
// no row has the key.
RelayRow *findRow(QList<RelayRow> &rows, const QString &key)
{
    for (RelayRow &row : rows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

} // namespace relays
