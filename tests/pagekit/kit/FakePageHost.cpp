#include "FakePageHost.h"

#include "common/Messages.h"

bool loadMessageTexts()
{
    return messages::IsMessageLibraryLoaded() ||
           messages::LoadMessageLibrary(QStringLiteral(PARVEL_MESSAGE_LIBRARY));
}

int FakePageHost::showMessage(int id, std::uint32_t style, const QStringList &args)
{
    messages.append({id, style, args});
    if (answers.contains(id))
        return answers.value(id);
    switch (style & 0xF) {
    case messages::YesNo:
    case messages::YesNoCancel:
        return messages::Yes;
    default:
        return messages::Ok;
    }
}

bool FakePageHost::keysDown(const QList<int> &virtualKeys)
{
    for (int key : virtualKeys) {
        if (!heldKeys.contains(key))
            return false;
    }
    return !virtualKeys.isEmpty();
}
