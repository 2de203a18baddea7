#include "LogDelivery.h"

#include "common/Messages.h"
#include "common/ui/DesktopShell.h"
#include "link/UnitLogText.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

namespace unitlink::ui {

namespace {

constexpr int kOnClipboardOnly = 139;

QString writeLogFile(const QString &text, const QString &folder, const QDateTime &when)
{
    const QString dir =
        folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : folder;
    const QString path = QDir(dir).absoluteFilePath(
        QStringLiteral("Control Unit Log %1.txt").arg(when.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"))));
    if (!unitlink::writeUnitLogFile(path, text))
        return QString();
    return path;
}

} // namespace

QString deliverUnitLog(const QString &text, const QString &folder, const QDateTime &when)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
    const QString path = writeLogFile(text, folder, when);
    if (path.isEmpty() || !common::ui::openDocument(path))
        common::messages::showMessage(kOnClipboardOnly,
                                      common::messages::OkOnly | common::messages::Information);
    return path;
}

} // namespace unitlink::ui
