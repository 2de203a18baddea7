#pragma once

// The setup's table of J1939 SPN alarms: always 64 entries, of which those
// in use hold an alarm. Adding takes the first free entry, removing clears
// one where it is; the table is kept sorted by SPN x 32 + FMI.

#include "common/Result.h"

#include <QList>
#include <QString>

namespace setup {
class SPNAlarm;
class SPNAlarmView;
class Setup;
} // namespace setup

namespace settings::spn {

inline constexpr int kEntries = 64;
// The action codes whose alarms the list marks with an icon.
inline constexpr int kWarningAction = 1;
inline constexpr int kAlarmAction = 2;

// One entry of the editor's action list: the code stored as the alarm's
// action and the name shown.
struct ActionChoice {
    int code = 0;
    QString name;
};
// The actions the editor offers, in its order: the library's texts 4011 to
// 4013, each "code-name"; a missing text gives an empty entry with code 0.
// An imported alarm must name one of them too.
QList<ActionChoice> actionChoices();
bool offersAction(qint64 code);

// Entries 1 to 64, all cleared.
common::Status writeSpnDefaults(setup::Setup &project);

// Delay, unedited byte, SPN and FMI 0, not in use, action 1, no text; the
// members in this order.
common::Status clearAlarm(setup::SPNAlarm alarm);

// The numbers of the entries in use, in collection order: the list's rows.
QList<int> entriesInUse(const setup::Setup &project);
// The first entry not in use, in collection order; 0 when all are.
int firstFreeEntry(const setup::Setup &project);

qint64 sortKey(const setup::SPNAlarmView &alarm);

// Orders the alarms of every entry in use by their sort key, keeping the
// order of equal keys; free entries keep their places.
common::Status sortAlarms(setup::Setup &project);

// The list's "SPN-FMI" column: "190-0", or "" while the SPN is 0.
QString spnFmiText(const setup::SPNAlarmView &alarm);

// The Remove button's question about the row at that position (from 1).
QString removeQuestion(int position, const QString &spnFmi, const QString &text);

} // namespace settings::spn
