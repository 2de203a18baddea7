#include "WindowServices.h"

#include "KeyTracker.h"

#include "common/Beep.h"

#include <QApplication>

namespace commonui {

void installWindowServices()
{
    KeyTracker::install();
    common::setBeepHandler([] { QApplication::beep(); });
}

} // namespace commonui
