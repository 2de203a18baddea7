#include "KeyState.h"

namespace common {

namespace {
KeyStateSource &source()
{
    static KeyStateSource instance;
    return instance;
}
KeyStateSource &override_()
{
    static KeyStateSource instance;
    return instance;
}
} // namespace

void setKeyStateSource(KeyStateSource newSource)
{
    source() = std::move(newSource);
}

void setKeyStateOverride(KeyStateSource state)
{
    override_() = std::move(state);
}

bool isKeyDown(int virtualKey)
{
    if (override_())
        return override_()(virtualKey);
    return source() ? source()(virtualKey) : false;
}

bool keysDownList(std::initializer_list<int> virtualKeys)
{
    for (const int key : virtualKeys) {
        if (!isKeyDown(key))
            return false;
    }
    return virtualKeys.size() > 0;
}

} // namespace common
