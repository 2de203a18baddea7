#pragma once

#include "common/Seam.h"

#include <QtGlobal>

#include <functional>

namespace setup::testhooks {

// Simulates a save that stops part way (a crash, a full disk): the hook gets
// the file's size and returns how many bytes get written before the writing
// stops. An empty hook writes everything. For tests only.
common::Seam<std::function<qint64(qint64 total)>> &saveInterruptionSeam();

} // namespace setup::testhooks
