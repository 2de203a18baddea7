/*
 * Switches the tests' one message library between the real texts, the edge-case texts and none,
 * remembering the loaded path so that a repeated request loads nothing.
 */
#include "RelayTexts.h"

#include "common/Messages.h"

namespace {

QString g_loaded;

void use(const QString &path)
{
    // The library can also be freed elsewhere, so the remembered path alone is not enough.
    if (g_loaded == path && common::messages::isMessageLibraryLoaded())
        return;
    ASSERT_TRUE(common::messages::loadMessageLibrary(path)) << path.toStdString();
    g_loaded = path;
}

} // namespace

void useRealTexts()
{
    use(QStringLiteral(PARVEL_MESSAGE_LIBRARY));
}

void useEdgeCaseTexts()
{
    use(QStringLiteral(PARVEL_RELAY_TEXTS_LIBRARY));
}

void useNoTexts()
{
    common::messages::freeMessageLibrary();
    g_loaded.clear();
}
