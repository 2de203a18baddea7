/*
 * Holds the program-wide seam for the hooks, created on its first use.
 */
#include "LinkRoutineHooks.h"

namespace unitlink {

common::Seam<LinkRoutineHooks> &linkRoutineHooksSeam()
{
    static common::Seam<LinkRoutineHooks> seam;
    return seam;
}

const LinkRoutineHooks &linkRoutineHooks()
{
    return linkRoutineHooksSeam().get();
}

} // namespace unitlink
