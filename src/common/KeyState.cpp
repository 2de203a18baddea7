/*
 * Answers key questions from two replaceable functions, the override before the installed source.
 * Both are created on first use, so they exist however early they are asked for.
 */
#include "KeyState.h"

namespace common {

Seam<KeyStateSource> &keyStateSourceSeam()
{
    static Seam<KeyStateSource> seam;
    return seam;
}

Seam<KeyStateSource> &keyStateOverrideSeam()
{
    static Seam<KeyStateSource> seam;
    return seam;
}

bool isKeyDown(int virtualKey)
{
    if (keyStateOverrideSeam())
        return keyStateOverrideSeam()(virtualKey);
    return keyStateSourceSeam() ? keyStateSourceSeam()(virtualKey) : false;
}

bool keysDownList(std::initializer_list<int> virtualKeys)
{
    for (const int key : virtualKeys) {
        if (!isKeyDown(key))
            return false;
    }
    // An empty list would otherwise pass as held.
    return virtualKeys.size() > 0;
}

} // namespace common
