#include "Beep.h"

namespace common {

namespace {
BeepHandler &handler()
{
    static BeepHandler instance;
    return instance;
}
} // namespace

void setBeepHandler(BeepHandler newHandler)
{
    handler() = std::move(newHandler);
}

void beep()
{
    if (handler())
        handler()();
}

} // namespace common
