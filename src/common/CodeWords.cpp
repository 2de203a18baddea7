/*
 * Turns stored codes into words. For actions and input types, codedList loads a range of message
 * ids and splits each text into code and caption, and textOfCode searches the result; the
 * functions differ mainly in the range they pick. Relay function names load a single message
 * instead, 5200 plus the code. Lists are built anew on each call and nothing is kept between
 * calls.
 */
#include "CodeWords.h"

#include "Messages.h"

namespace common::codewords {

namespace {

// Message ids of the coded lists.
constexpr int kSwitchActions = 2001, kSwitchActionsLast = 2003;
// Both ends of a range are included; a message added after the last id stays unseen until the
// constant is raised.
constexpr int kSwitchEmergencyActions = 2201, kSwitchEmergencyActionsLast = 2202;
constexpr int kAnalogActions = 1001, kAnalogActionsLast = 1009;
constexpr int kAnalogPropulsionActions = 1101, kAnalogPropulsionActionsLast = 1109;
constexpr int kAnalogEmergencyActions = 1201, kAnalogEmergencyActionsLast = 1206;
constexpr int kRestrictedActions = 1391, kRestrictedActionsLast = 1395;
// Analog type list of channel 1, the one that names every analog type.
constexpr int kAnalogTypes = 1341, kAnalogTypesLast = 1345;
constexpr int kSwitchTypes = 2311, kSwitchTypesLast = 2313;
constexpr int kRelayFunctionNames = 5200;

// Removes one mark at most: "!!Oil" becomes "!Oil".
QString withoutMark(QString name)
{
    if (name.startsWith(QLatin1Char('!')))
        name.remove(0, 1);
    return name;
}

} // namespace

QList<CodedEntry> codedList(int firstId, int lastId)
{
    QList<CodedEntry> list;
    for (int id = firstId; id <= lastId; ++id) {
        if (!common::messages::messageExists(id))
            continue;
        const common::messages::CodeText entry =
            common::messages::splitCodeText(common::messages::loadMessage(id));
        list.append({entry.code, entry.caption});
    }
    return list;
}

// Searches by the code in the text, not by message id or place in the list; with duplicate codes
// the first entry wins.
QString textOfCode(const QList<CodedEntry> &list, int code)
{
    for (const CodedEntry &entry : list) {
        if (entry.code == code)
            return entry.text;
    }
    return {};
}

QList<CodedEntry> operationModeList()
{
    // Fixed words: the unit's modes are not library texts.
    return {{3, QStringLiteral("Emergency")},
            {0, QStringLiteral("Auxiliary")},
            {1, QStringLiteral("Combined")},
            {2, QStringLiteral("Propulsion")}};
}

// A mode outside the list, such as 4, gives the empty text.
QString operationModeWord(int mode)
{
    return textOfCode(operationModeList(), mode);
}

QList<CodedEntry> actionList(InputKind kind, int operationMode)
{
    // Switch inputs have only two lists, so Propulsion shares the normal one with Auxiliary and
    // Combined.
    if (kind == InputKind::Switch) {
        return operationMode == kEmergency ? codedList(kSwitchEmergencyActions, kSwitchEmergencyActionsLast)
                                           : codedList(kSwitchActions, kSwitchActionsLast);
    }
    switch (operationMode) {
    case kEmergency:
        return codedList(kAnalogEmergencyActions, kAnalogEmergencyActionsLast);
    case kPropulsion:
        return codedList(kAnalogPropulsionActions, kAnalogPropulsionActionsLast);
    // Auxiliary, Combined and any unknown mode end up here.
    default:
        return codedList(kAnalogActions, kAnalogActionsLast);
    }
}

QList<CodedEntry> restrictedAnalogActionList()
{
    return codedList(kRestrictedActions, kRestrictedActionsLast);
}

// The code is looked up in the list of the given mode, so an action that this mode does not offer
// gives the empty text.
QString actionWord(InputKind kind, int operationMode, int action)
{
    return textOfCode(actionList(kind, operationMode), action);
}

QString inputTypeWord(InputKind kind, int inputType)
{
    return kind == InputKind::Switch ? textOfCode(codedList(kSwitchTypes, kSwitchTypesLast), inputType)
                                     : textOfCode(codedList(kAnalogTypes, kAnalogTypesLast), inputType);
}

QString contactTypeWord(int switchType)
{
    return switchType == 0 ? QStringLiteral("Normally Closed") : QStringLiteral("Normally Open");
}

QString fixedFunctionName(int code)
{
    return withoutMark(common::messages::loadMessage(kRelayFunctionNames + code));
}

std::optional<QString> offeredFixedFunctionName(int code)
{
    // Existence is tested first, so a missing message and a blank one both give none.
    if (!common::messages::messageExists(kRelayFunctionNames + code))
        return std::nullopt;
    const QString text = common::messages::loadMessage(kRelayFunctionNames + code);
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return withoutMark(text);
}

QString switchRelayFunctionText(int channel, const QString &description)
{
    // Both values go in with one arg call, so a "%1" inside the description stays as typed.
    return QStringLiteral("SW%1, %2").arg(QString::number(channel), description);
}

QString analogRelayFunctionText(int channel, const QString &levelWord, const QString &description)
{
    if (levelWord.isEmpty())
        return QStringLiteral("AI%1, %2").arg(QString::number(channel), description);
    return QStringLiteral("AI%1, (%2) %3").arg(QString::number(channel), levelWord, description);
}

QString speedRelayFunctionText(int number, const QString &speed)
{
    // The speed is appended rather than inserted, so a percent sign in it has no effect.
    return QStringLiteral("Speed Relay %1, ").arg(number) + speed;
}

QString speedRelayNotActiveText(int number)
{
    return QStringLiteral("Speed Relay %1").arg(number) + QLatin1String(kNotActiveMark);
}

bool hasFixedFunctionName(int code)
{
    return common::messages::messageExists(kRelayFunctionNames + code);
}

QString relayFunctionName(int code, const QString &entryText)
{
    // Code 0 is tested before the entry's own text, so such an entry shows nothing even if it has
    // a text.
    if (code == 0)
        return {};
    const QString own = entryText.trimmed();
    if (!own.isEmpty())
        return own;
    if (hasFixedFunctionName(code))
        return fixedFunctionName(code);
    // Reached only without an own text and a library name: code 12 then reads "No 12 - Invalid!".
    return QStringLiteral("No %1 - Invalid!").arg(code);
}

} // namespace common::codewords
