#pragma once

// The Additional RUN detection list: one row per active switch input and
// per active analog input with an action, switch rows first, each group in
// channel order. A ticked row serves as an additional RUN signal.

#include <QList>
#include <QString>

namespace setup {
class Setup;
}

namespace inputs {

enum class RunSignalKind { Switch, Analog };

struct RunSignalRow {
    RunSignalKind kind = RunSignalKind::Switch;
    int channel = 0;
    QString key;  // "SW*3", "AI*12"
    QString text; // "SW 3", "AI 12"
    QString description;
    bool ticked = false;
    int icon = 0; // 1-based, in the combined RUN detection icon list
};

// The number of switch icons ahead of the analog ones in the combined list.
inline constexpr int kSwitchIconCount = 24;

// The row's icon in the combined list from the input's icon in its own
// list: a ticked input carries the RUN mark there, and its row here shows
// the active picture without it; an unticked row shows the inactive one.
int runRowIcon(RunSignalKind kind, int ownIcon, bool ticked);
// How far a row's icon moves when its tick changes: minus when ticked.
int runRowIconMove(RunSignalKind kind, bool nowTicked);

QList<RunSignalRow> runSignalRows(const setup::Setup &project);

// The key of a row's input in its own list and collection ("*3"), and the
// kind of input a row key names.
QString inputKeyOfRunRow(const QString &rowKey);
RunSignalKind runRowKind(const QString &rowKey);

// "None Selected", or the count followed by " Selected".
QString runSignalCaption(int ticked);

} // namespace inputs
