#include "MessageLibraryCheck.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"

#include <QDir>

#include <cstdio>

namespace common::ui {

QString missingMessageLibraryText()
{
    // The library is only ever loaded from the program's own folder, so the
    // text sends the user there rather than to the system's search path.
    const QString title = QString::fromLatin1(common::program::kTitle);
    return QStringLiteral("Language component %1 could not be loaded. %2 need this library to run. "
                          "Please make sure this library is located in the program folder %3!\n\n"
                          "%2 will now exit.")
        .arg(common::messages::messageLibraryFileName(), title,
             QDir::toNativeSeparators(common::program::folder()));
}

bool loadMessageLibraryOrExplain()
{
    const Status loaded = common::messages::loadMessageLibrary();
    if (loaded)
        return true;
    const QString text = missingMessageLibraryText();
    std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(text), qUtf8Printable(loaded.error()));
    std::fflush(stderr);
    common::messages::showFixedMessage(text, common::messages::OkOnly | common::messages::Critical,
                                       {loaded.error(), QString()});
    return false;
}

} // namespace common::ui
