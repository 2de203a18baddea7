/*
 * Keeps a record of the messages shown, answers them, and tells which keys count as held.
 */
#include "FakePageHost.h"

#include "common/Messages.h"

bool loadMessageTexts()
{
    return common::messages::isMessageLibraryLoaded() ||
           common::messages::loadMessageLibrary(QStringLiteral(PARVEL_MESSAGE_LIBRARY));
}

int FakePageHost::showMessage(int id, std::uint32_t style, const QStringList &args)
{
    messages.append({id, style, args});
    if (answers.contains(id))
        return answers.value(id);
    // Only the low four bits choose the default answer; other style flags play no part.
    switch (style & 0xF) {
    case common::messages::YesNo:
    case common::messages::YesNoCancel:
        return common::messages::Yes;
    default:
        return common::messages::Ok;
    }
}

bool FakePageHost::keysDown(const QList<int> &virtualKeys)
{
    for (int key : virtualKeys) {
        if (!heldKeys.contains(key))
            return false;
    }
    // An empty list counts as not held, though the loop finds nothing missing.
    return !virtualKeys.isEmpty();
}
