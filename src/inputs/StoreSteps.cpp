/*
 * Calls the steps until one fails and returns that status; an empty list gives ok.
 */
#include "StoreSteps.h"

namespace inputs {

common::Status storeInOrder(std::initializer_list<StoreStep> steps)
{
    for (const StoreStep &step : steps) {
        if (common::Status s = step(); !s)
            return s;
    }
    return common::Status::ok();
}

} // namespace inputs
