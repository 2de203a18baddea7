#include "PageHost.h"

#include "common/Messages.h"
#include "common/ui/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QFileDialog>

namespace pagekit {

int PageHost::showFixedMessage(const QString &text, std::uint32_t style, const QString &title)
{
    if (title.isEmpty())
        return messages::ShowFixedMessage(text, style);
    if (ui::isUnattendedPlatform())
        return ui::unattendedAnswer(style);
    std::unique_ptr<QMessageBox> box = ui::buildMessageBox(text, style, dialogParent());
    box->setWindowTitle(title);
    box->exec();
    QAbstractButton *clicked = box->clickedButton();
    if (clicked == nullptr)
        clicked = box->escapeButton();
    return clicked ? ui::buttonCode(box->standardButton(clicked)) : messages::NoButton;
}

QString PageHost::chooseFile(const FileDialogRequest &request)
{
    // Nobody could answer a dialog on a platform that shows no windows.
    if (ui::isUnattendedPlatform())
        return QString();
    if (request.kind == FileDialogRequest::Save)
        return QFileDialog::getSaveFileName(dialogParent(), request.title, request.initialPath,
                                            request.filter);
    return QFileDialog::getOpenFileName(dialogParent(), request.title, request.initialPath, request.filter);
}

} // namespace pagekit
