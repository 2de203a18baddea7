#include "ProjectFileDialogsQt.h"

#include "ProjectFileCommands.h"
#include "frmFileVersionConflict.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"

#include <QFileDialog>
#include <QMessageBox>

namespace projectfiles {

namespace {
std::optional<QString> RunFileDialog(QWidget *parent, const FileDialogRequest &request, bool save)
{
    QFileDialog dialog(parent, request.title, request.initialFolder, QString::fromUtf8(kProjectFileFilter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(QStringLiteral("pwf3"));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> QtProjectFileDialogs::chooseFileToOpen(const FileDialogRequest &request)
{
    return RunFileDialog(m_parent, request, false);
}

std::optional<QString> QtProjectFileDialogs::chooseFileToSave(const FileDialogRequest &request)
{
    return RunFileDialog(m_parent, request, true);
}

void QtProjectFileDialogs::showVersionConflict(const QString &message)
{
    frmFileVersionConflict dialog(m_parent);
    dialog.Init(message);
    dialog.exec();
}

int ShowTextMessageBox(QWidget *parent, const QString &text, std::uint32_t style)
{
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromUtf8(program::kTitle));
    box.setText(text);
    switch (style & 0x70u) {
    case messages::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case messages::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case messages::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case messages::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int code;
    };
    std::vector<Choice> choices;
    switch (style & 0x7u) {
    case messages::OkCancel:
        choices = {{QMessageBox::Ok, messages::Ok}, {QMessageBox::Cancel, messages::Cancel}};
        break;
    case messages::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, messages::Abort},
                   {QMessageBox::Retry, messages::Retry},
                   {QMessageBox::Ignore, messages::Ignore}};
        break;
    case messages::YesNoCancel:
        choices = {{QMessageBox::Yes, messages::Yes},
                   {QMessageBox::No, messages::No},
                   {QMessageBox::Cancel, messages::Cancel}};
        break;
    case messages::YesNo:
        choices = {{QMessageBox::Yes, messages::Yes}, {QMessageBox::No, messages::No}};
        break;
    case messages::RetryCancel:
        choices = {{QMessageBox::Retry, messages::Retry}, {QMessageBox::Cancel, messages::Cancel}};
        break;
    default:
        choices = {{QMessageBox::Ok, messages::Ok}};
        break;
    }
    for (const Choice &choice : choices)
        box.addButton(choice.button);
    const std::size_t defaultIndex = (style & messages::DefaultButton2) && choices.size() > 1 ? 1 : 0;
    box.setDefaultButton(choices[defaultIndex].button);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Choice &choice : choices) {
        if (choice.button == pressed)
            return choice.code;
    }
    // Closed with the window's close button: the cancelling answer.
    return choices.size() > 1 ? choices.back().code : messages::Ok;
}

} // namespace projectfiles
