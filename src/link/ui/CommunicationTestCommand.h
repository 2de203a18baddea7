#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace unitlink::ui {

// What the communication test reaches outside itself; tests give fakes.
struct CommunicationTestHooks {
    // The unit's firmware version, empty when no unit answers
    // (unitlink::readUnitFirmwareVersion when empty).
    std::function<QString()> readFirmware;
    // Shows CommTestDialog modally over the owner when empty.
    std::function<void(QWidget *owner)> showNotFound;
};

// Help > Communication Test: reads the unit's firmware version under the
// hourglass; "Communication ok!" when a unit answered, else the dialog that
// helps to connect it.
void runCommunicationTest(QWidget *owner, CommunicationTestHooks hooks = {});

} // namespace unitlink::ui
