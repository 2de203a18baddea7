#include "WindowServices.h"

#include "KeyTracker.h"

#include "common/Beep.h"

#include <QApplication>

namespace common::ui {

void installWindowServices()
{
    KeyTracker::install();
    common::setBeepHandler([] { QApplication::beep(); });
}

} // namespace common::ui
