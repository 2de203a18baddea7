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
    switch (style & 0xF) {
    case common::messages::YesNo:
    case common::messages::YesNoCancel:
        return common::messages::Yes;
    default:
        return common::messages::Ok;
    }
}

int FakePageHost::showFixedMessage(const QString &text, std::uint32_t style, const QString &title)
{
    fixedMessages.append({text, style, title});
    if (fixedAnswer != 0)
        return fixedAnswer;
    return (style & 0xF) == common::messages::YesNo || (style & 0xF) == common::messages::YesNoCancel
               ? common::messages::Yes
               : common::messages::Ok;
}

QString FakePageHost::chooseFile(const FileDialogRequest &request)
{
    fileDialogs.append(request);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

bool FakePageHost::keysDown(const QList<int> &virtualKeys)
{
    for (int key : virtualKeys) {
        if (!heldKeys.contains(key))
            return false;
    }
    return !virtualKeys.isEmpty();
}
