#pragma once

// The controls of the Speed Sensor page.

#include "EngineForms.h"

#include <array>

#include <QString>

class QComboBox;
class QLabel;
class QTreeWidget;
class QWidget;

namespace pagekit {
class NumberBox;
}

namespace settings::ui {

struct SpeedSensorPageForm {
    // Additional RUN Detection.
    QTreeWidget *runList = nullptr;
    QLabel *runCaption = nullptr;
    pagekit::NumberBox *runDelay = nullptr;
    QLabel *runDelayUnit = nullptr;
    // Speed Sensing, pickups indexed 0 and 1.
    std::array<QComboBox *, 2> source{};
    std::array<forms::RowGroup, 2> pickupSettings; // sender, pulses and their labels
    std::array<QComboBox *, 2> sender{};
    std::array<pagekit::NumberBox *, 2> pulses{};
    std::array<QLabel *, 2> pulsesLabel{};
    forms::RowGroup pickupTwo; // pickup two's source
    pagekit::NumberBox *ready = nullptr;
    QLabel *nominalLabel = nullptr;
    pagekit::NumberBox *nominal = nullptr;
    pagekit::NumberBox *overspeed = nullptr;
    QLabel *overspeedCaption = nullptr;
    pagekit::NumberBox *delay = nullptr;
    QLabel *delayUnit = nullptr;
    pagekit::NumberBox *runAt = nullptr;
};

SpeedSensorPageForm buildSpeedSensorPageForm(QWidget *page);

// The label of a pickup's pulses box for its sender, with the pickup's own
// access key whichever count it names.
QString pulsesCaption(int pickup, int sender);

} // namespace settings::ui
