#pragma once

#include "common/Result.h"

#include <functional>
#include <initializer_list>

namespace inputs {

// Runs the stores in order and stops at the first one the setup refuses:
// what was stored before it stays stored.
using StoreStep = std::function<common::Status()>;
common::Status storeInOrder(std::initializer_list<StoreStep> steps);

} // namespace inputs
