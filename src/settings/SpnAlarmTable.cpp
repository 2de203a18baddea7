/*
 * Maintains the setup's table of SPN alarms, whose entries are numbered from 1 and marked as in
 * use or free. New setups get every entry added and cleared, and the other functions find, order
 * and describe entries by number. Sorting swaps alarms among the places already in use, so free
 * entries stay where they are.
 */
#include "SpnAlarmTable.h"

#include "common/Messages.h"
#include "setup/Setup.h"

#include <algorithm>

namespace settings::spn {

namespace {

constexpr int kFirstAction = 4011;
constexpr int kLastAction = 4013;

// The first failure of several stores, each of which is still made.
class FirstFailure {
public:
    void operator<<(const common::Status &status)
    {
        // Later failures are dropped once one is held.
        if (m_status && !status)
            m_status = status;
    }
    common::Status status() const { return m_status; }

private:
    common::Status m_status = common::Status::ok();
};

} // namespace

QList<ActionChoice> actionChoices()
{
    QList<ActionChoice> choices;
    for (int id = kFirstAction; id <= kLastAction; ++id) {
        const common::messages::CodeText entry =
            common::messages::splitCodeText(common::messages::getMessageText(id));
        // Code and caption both come from the message text, so the offered codes follow the loaded
        // messages.
        choices.append({entry.code, entry.caption});
    }
    return choices;
}

bool offersAction(qint64 code)
{
    const QList<ActionChoice> choices = actionChoices();
    return std::any_of(choices.begin(), choices.end(),
                       [code](const ActionChoice &c) { return c.code == code; });
}

common::Status writeSpnDefaults(setup::Setup &project)
{
    FirstFailure result;
    for (int n = 1; n <= kEntries; ++n) {
        const common::Result<setup::SPNAlarm> added = project.spnAlarms().add(n);
        if (!added) {
            result << common::Status::fail(added.error());
            // An entry that could not be added cannot be cleared, but the remaining ones are still
            // attempted.
            continue;
        }
        result << clearAlarm(added.value());
    }
    return result.status();
}

common::Status clearAlarm(setup::SPNAlarm alarm)
{
    FirstFailure result;
    result << alarm.SetDelay(0);
    result << alarm.SetUneditedByte(0);
    result << alarm.SetSPN(0);
    result << alarm.SetFMI(0);
    result << alarm.SetInUse(false);
    // A cleared entry holds action 1, not 0 like the other numbers.
    result << alarm.SetAction(1);
    result << alarm.SetText(QString());
    return result.status();
}

QList<int> entriesInUse(const setup::Setup &project)
{
    QList<int> numbers;
    for (const setup::SPNAlarmView alarm : project.spnAlarms()) {
        if (alarm.InUse())
            numbers.append(alarm.Number());
    }
    return numbers;
}

int firstFreeEntry(const setup::Setup &project)
{
    for (const setup::SPNAlarmView alarm : project.spnAlarms()) {
        if (!alarm.InUse())
            return alarm.Number();
    }
    // Zero is no entry number, so it can signal a full table.
    return 0;
}

qint64 sortKey(const setup::SPNAlarmView &alarm)
{
    // Orders by SPN, then FMI, as long as FMI stays below 32: 190-31 gives 6111, just before 191-0
    // with 6112.
    return qint64(alarm.SPN()) * 32 + alarm.FMI();
}

common::Status sortAlarms(setup::Setup &project)
{
    const QList<int> places = entriesInUse(project);
    // holder[k]: the entry whose alarm now stands at places[k].
    QList<int> holder = places;
    QList<int> wanted = places;
    // Sorts entry numbers only; no alarm moves yet, and equal keys keep their order.
    std::stable_sort(wanted.begin(), wanted.end(), [&project](int a, int b) {
        return sortKey(*project.spnAlarms().item(a)) < sortKey(*project.spnAlarms().item(b));
    });
    for (qsizetype k = 0; k < places.size(); ++k) {
        // Places before k are settled, so the search starts at k. With places 2, 5, 7 and keys 30,
        // 10, 20, wanted is 5, 7, 2: swapping entries 2 and 5, then 5 and 7, finishes the sort. A
        // failed swap leaves the earlier ones in effect.
        const qsizetype from = holder.indexOf(wanted.at(k), k);
        if (from == k)
            continue;
        const common::Status swapped = project.swapSPNAlarms(places.at(k), places.at(from));
        if (!swapped)
            return swapped;
        holder.swapItemsAt(k, from);
    }
    return common::Status::ok();
}

QString spnFmiText(const setup::SPNAlarmView &alarm)
{
    if (alarm.SPN() == 0)
        return QString();
    return QStringLiteral("%1-%2").arg(alarm.SPN()).arg(alarm.FMI());
}

QString removeQuestion(int position, const QString &spnFmi, const QString &text)
{
    // Both texts go into one arg call, so a %2 inside the first is not taken for a placeholder.
    return QStringLiteral("Remove line %1 (%2 - %3)?").arg(position).arg(spnFmi, text);
}

} // namespace settings::spn
