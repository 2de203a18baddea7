#include "StoreSteps.h"

namespace inputs {

Status storeInOrder(std::initializer_list<StoreStep> steps)
{
    for (const StoreStep &step : steps) {
        if (Status s = step(); !s)
            return s;
    }
    return Status::ok();
}

} // namespace inputs
