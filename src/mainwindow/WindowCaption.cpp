/*
 * Derives the main window's caption, the marked file name and the Close state purely from the
 * given name and flag, so it keeps no state.
 */
#include "WindowCaption.h"

#include "common/ProgramInfo.h"

namespace mainwindow::caption {

QString windowCaptionText(const QString &fileName)
{
    const QString title = QString::fromUtf8(common::program::kTitle);
    return fileName.isEmpty() ? title : title + " - " + fileName;
}

QString captionFileName(const QString &fileName, bool readOnly)
{
    return readOnly ? fileName + kReadOnlyMark : fileName;
}

bool closeEnabled(const QString &fileName)
{
    return !fileName.trimmed().isEmpty();
}

} // namespace mainwindow::caption
