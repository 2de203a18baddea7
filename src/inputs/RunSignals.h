#pragma once

// The Additional RUN Detection list of the Speed Sensor page: besides the
// speed pickups the unit tells that the engine runs from any active input
// marked for additional RUN detection. The list offers every active switch
// input and every active analog input with an action, ticked when it serves
// as an additional RUN signal; an inactive input, or an analog input without
// an action, keeps its mark in the setup but is edited only on its page.
// The page that shows the list fills it from runSignalRows and writes a
// tick back through setRunSignal.

#include "common/Result.h"

#include <QList>
#include <QString>

namespace setup {
class Setup;
}

namespace inputs {

enum class RunSignalSource { Switch, Analog };

struct RunSignalRow {
    RunSignalSource source;
    int channel;
    QString key;  // "SW*3", "AI*5": the source and the input's row key
    QString text; // "SW 3", "AI 5"
    QString description;
    bool ticked; // the input's AdditionalRunDetection
    // 1-based position in the RUN detection icon list (every switch icon,
    // then every analog icon): a ticked row shows its input's active icon
    // without the RUN mark, an unticked row the inactive one.
    int icon;
};

// Switch rows first, then analog rows, each in channel order.
QList<RunSignalRow> runSignalRows(const setup::Setup &project);

// Stores a row's tick into its input's AdditionalRunDetection; the input's
// row on its own page then shows the RUN mark or loses it. A key of another
// form, or one naming no input, is refused.
common::Status setRunSignal(setup::Setup &project, const QString &key, bool ticked);

// "None Selected", else the number of ticked rows followed by " Selected".
QString runSignalCaption(int tickedRows);

} // namespace inputs
