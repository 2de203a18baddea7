/*
 * Shows a built-in text in a message box and asks for a file path, as the page host's own dialogs.
 * Each checks for an unattended platform before it opens a window itself, since a modal dialog
 * there would wait for an answer forever.
 */
#include "PageHost.h"

#include "common/Messages.h"
#include "common/ui/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QFileDialog>

namespace pagekit {

int PageHost::showFixedMessage(const QString &text, std::uint32_t style, const QString &title)
{
    if (title.isEmpty())
        return common::messages::showFixedMessage(text, style);
    if (common::ui::isUnattendedPlatform())
        return common::ui::unattendedAnswer(style);
    std::unique_ptr<QMessageBox> box = common::ui::buildMessageBox(text, style, dialogParent());
    box->setWindowTitle(title);
    box->exec();
    QAbstractButton *clicked = box->clickedButton();
    // With no button clicked, the box's escape button stands for the answer; a box without one
    // gives NoButton.
    if (clicked == nullptr)
        clicked = box->escapeButton();
    return clicked ? common::ui::buttonCode(box->standardButton(clicked)) : common::messages::NoButton;
}

QString PageHost::chooseFile(const FileDialogRequest &request)
{
    // Nobody could answer a dialog on a platform that shows no windows.
    if (common::ui::isUnattendedPlatform())
        return QString();
    // Qt returns an empty string on cancel, the same answer as on an unattended platform.
    if (request.kind == FileDialogRequest::Save)
        return QFileDialog::getSaveFileName(dialogParent(), request.title, request.initialPath,
                                            request.filter);
    return QFileDialog::getOpenFileName(dialogParent(), request.title, request.initialPath, request.filter);
}

} // namespace pagekit
