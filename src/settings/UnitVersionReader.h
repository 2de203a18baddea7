#pragma once

// How the settings editors ask the connected unit for its version: the
// program installs the link's reader; tests install their own. Without
// one no unit answers.

#include "common/Seam.h"

#include <QString>

#include <functional>

namespace settings {

// firmware true: the firmware version ("6.48"); false: the hardware
// version. "N/A" when no unit answered.
using UnitVersionRead = std::function<QString(bool firmware)>;

common::Seam<UnitVersionRead> &unitVersionReaderSeam();
QString readUnitVersion(bool firmware);

} // namespace settings
