#include "ItemDefaults.h"

#include "MemberTable.h"
#include "common/Messages.h"

namespace setup {

namespace {

enum class From {
    Number,       // the value itself
    Text,         // the text of message `value`; empty when the library lacks it
    TextOrNoItem, // the same, but without the text the item is left out
};

// One member of the items first..last: item `first` gets `value`, every
// next item `step` more.
struct ItemDefault {
    Group group;
    int member; // index in the group's member list
    int first;
    int last;
    int value;
    int step;
    From from;
};

// clang-format off
const ItemDefault kItemDefaults[] = {
    // Switch inputs 1-12 lie on the terminals "7" to "18".
    {Group::SwitchInput, int(SwitchInputMember::Terminal), 1, 12, 901, 1, From::Text},
    // Analog inputs 1-5 on the base unit, 6-11 on the expansion card; 12-17
    // are read from the engine bus only, as J1939 signals.
    {Group::AnalogInput, int(AnalogInputMember::Terminal), 1, 11, 921, 1, From::Text},
    {Group::AnalogInput, int(AnalogInputMember::Terminal), 12, 17, 920, 0, From::Text},
    {Group::AnalogInput, int(AnalogInputMember::InputType), 12, 17, 4, 0, From::Number},
    // The terminal card's K7 (standby mode) and K9 (generator breaker
    // disconnect), both in use.
    {Group::TerminalCardRelay, int(RelayMember::Name), 1, 2, 6000, 1, From::Text},
    {Group::TerminalCardRelay, int(RelayMember::FunctionCode), 1, 1, 62, 0, From::Number},
    {Group::TerminalCardRelay, int(RelayMember::FunctionCode), 2, 2, 82, 0, From::Number},
    {Group::TerminalCardRelay, int(RelayMember::InUse), 1, 2, 1, 0, From::Number},
    // Speed relays 1-4, each named by the library; relay n drives the
    // relay function 73 + n.
    {Group::SpeedRelay, int(SpeedRelayMember::Name), 1, 4, 5274, 1, From::TextOrNoItem},
    {Group::SpeedRelay, int(SpeedRelayMember::FunctionCode), 1, 4, 74, 1, From::Number},
};
// clang-format on

// The collections without fixed entries: the items a new setup gives them.
struct NewItems {
    Group group;
    int first;
    int last;
};
const NewItems kNewItems[] = {{Group::TerminalCardRelay, 1, 2}, {Group::SpeedRelay, 1, 4}};

int valueFor(const ItemDefault &row, int number)
{
    return row.value + row.step * (number - row.first);
}

bool leftOut(Group group, int number, const MessageLookup &texts)
{
    for (const ItemDefault &row : kItemDefaults) {
        if (row.group == group && row.from == From::TextOrNoItem && number >= row.first &&
            number <= row.last && !texts(valueFor(row, number)))
            return true;
    }
    return false;
}

Value numberValue(Kind kind, qint64 n)
{
    return kind == Kind::Bool ? Value(n != 0) : Value(n);
}

// A library text as the member takes it: an image text is cut to the
// member's length, so that a longer text in another language cannot make
// a new setup that the project file and the image refuse to read back.
Value textValue(const MemberDesc &m, const std::optional<QString> &text)
{
    const QString t = text.value_or(QString());
    return Value(m.inImage() ? t.left(m.length) : t);
}

} // namespace

MessageLookup messageLibrary()
{
    return [](int id) -> std::optional<QString> {
        if (!common::messages::messageExists(id))
            return std::nullopt;
        return common::messages::loadMessage(id);
    };
}

SetupData defaultSetupData(const MessageLookup &texts)
{
    SetupData d = blankSetupData();
    for (const NewItems &items : kNewItems) {
        const GroupDesc &g = groupDesc(items.group);
        for (int number = items.first; number <= items.last; ++number) {
            if (!leftOut(items.group, number, texts))
                g.append(d, number);
        }
    }
    for (const GroupDesc &g : allGroups()) {
        for (int p = 0; p < g.count(d); ++p) {
            for (const MemberDesc &m : g.members) {
                // Without a default a member keeps the blank setup's value
                // (the additional switch inputs' terminals 61 and 62).
                for (int i = 0; i < m.count && m.defaults.count > 0; ++i)
                    m.set(g.mutableRecord(d, p), i, defaultValue(m, i));
            }
        }
    }
    for (const ItemDefault &row : kItemDefaults) {
        const GroupDesc &g = groupDesc(row.group);
        const MemberDesc &m = g.members[std::size_t(row.member)];
        for (int number = row.first; number <= row.last; ++number) {
            const int p = g.positionOf(d, number);
            if (p < 0)
                continue;
            const int value = valueFor(row, number);
            m.set(g.mutableRecord(d, p), 0,
                  row.from == From::Number ? numberValue(m.kind, value) : textValue(m, texts(value)));
        }
    }
    return d;
}

QString itemDefaultsTable()
{
    QString out = QStringLiteral("| collection | items | member | new setup |\n| --- | --- | --- | --- |\n");
    const auto range = [](int first, int last) {
        return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
    };
    for (const NewItems &items : kNewItems) {
        out += QStringLiteral("| %1 | %2 | | added |\n")
                   .arg(QLatin1String(groupDesc(items.group).collection), range(items.first, items.last));
    }
    for (const ItemDefault &row : kItemDefaults) {
        const GroupDesc &g = groupDesc(row.group);
        const MemberDesc &m = g.members[std::size_t(row.member)];
        const int lastValue = valueFor(row, row.last);
        QString value = row.from == From::Number
                            ? QString::number(row.value)
                            : QStringLiteral("text of message %1").arg(range(row.value, lastValue));
        if (row.from == From::Number && m.kind == Kind::Bool)
            value = row.value ? QStringLiteral("True") : QStringLiteral("False");
        else if (row.from == From::Number && row.step != 0)
            value = range(row.value, lastValue);
        if (row.from == From::TextOrNoItem)
            value += QStringLiteral("; without it the item is left out");
        out +=
            QStringLiteral("| %1 | %2 | %3 | %4 |\n")
                .arg(QLatin1String(g.collection), range(row.first, row.last), QLatin1String(m.name), value);
    }
    return out;
}

} // namespace setup
