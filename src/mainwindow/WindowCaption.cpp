#include "WindowCaption.h"

#include "common/ProgramInfo.h"

namespace caption {

QString WindowCaptionText(const QString &fileName)
{
    const QString title = QString::fromUtf8(program::kTitle);
    return fileName.isEmpty() ? title : title + " - " + fileName;
}

QString CaptionFileName(const QString &fileName, bool readOnly)
{
    return readOnly ? fileName + kReadOnlyMark : fileName;
}

bool CloseEnabled(const QString &fileName)
{
    return !fileName.trimmed().isEmpty();
}

} // namespace caption
