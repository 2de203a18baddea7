#include "LinkRoutineHooks.h"

#include <utility>

namespace unitlink {

namespace {

LinkRoutineHooks &installed()
{
    static LinkRoutineHooks hooks;
    return hooks;
}

} // namespace

void setLinkRoutineHooks(LinkRoutineHooks hooks)
{
    installed() = std::move(hooks);
}

const LinkRoutineHooks &linkRoutineHooks()
{
    return installed();
}

ScopedLinkRoutineHooks::ScopedLinkRoutineHooks(LinkRoutineHooks hooks) : m_former(linkRoutineHooks())
{
    setLinkRoutineHooks(std::move(hooks));
}

ScopedLinkRoutineHooks::~ScopedLinkRoutineHooks()
{
    setLinkRoutineHooks(std::move(m_former));
}

} // namespace unitlink
