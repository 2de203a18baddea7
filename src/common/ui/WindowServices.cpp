/*
 * Installs the key tracker, then makes QApplication::beep the beep handler and returns that
 * handler's guard.
 */
#include "WindowServices.h"

#include "KeyTracker.h"

#include "common/Beep.h"

#include <QApplication>

namespace common::ui {

common::SeamGuard installWindowServices()
{
    KeyTracker::install();
    return common::beepHandlerSeam().install([] { QApplication::beep(); });
}

} // namespace common::ui
