/*
 * Keeps the beep handler in one function-local static, built on first use.
 */
#include "Beep.h"

namespace common {

Seam<BeepHandler> &beepHandlerSeam()
{
    static Seam<BeepHandler> seam;
    return seam;
}

void beep()
{
    if (beepHandlerSeam())
        beepHandlerSeam()();
}

} // namespace common
