#pragma once

// The Additional RUN Detection list of the Speed Sensor page belongs to the
// input editors: they fill it from the switch and analog inputs marked for
// RUN detection and edit those inputs through it. The page owns the list
// and its caption and asks the installed fill to rebuild them whenever it
// comes into view or the inputs change.

#include "common/Seam.h"

#include <functional>

class QLabel;
class QTreeWidget;

namespace pagekit {
class PageHost;
}

namespace settings {

using RunSignalFill = std::function<void(QTreeWidget &list, QLabel &caption, pagekit::PageHost &host)>;

// The fill in force (an empty one: the list stays as it is).
common::Seam<RunSignalFill> &runSignalFillSeam();
void fillRunSignals(QTreeWidget &list, QLabel &caption, pagekit::PageHost &host);

} // namespace settings
