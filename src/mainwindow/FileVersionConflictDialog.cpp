#include "FileVersionConflictDialog.h"

#include "common/Messages.h"
#include "common/ui/DesktopShell.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mainwindow {

FileVersionConflictDialog::FileVersionConflictDialog(QWidget *parent, WebSiteOpener openWebSite)
    : QDialog(parent), m_openWebSite(openWebSite ? std::move(openWebSite) : WebSiteOpener([] {
          const common::Status opened = common::ui::openWebSite();
          if (!opened)
              common::messages::showFixedMessage(opened.error(),
                                                 common::messages::Exclamation | common::messages::OkOnly);
      }))
{
    setObjectName(QStringLiteral("frmFileVersionConflict"));
    setWindowTitle(QStringLiteral("Parvel R2 - File Version Conflict"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    if (parent)
        setWindowIcon(parent->windowIcon());
    else
        setWindowIcon(QApplication::windowIcon());

    lblMessage = new QLabel(QStringLiteral("Your copy of Parvel is too old to open this file!"), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setTextFormat(Qt::PlainText);
    lblWeb = new QLabel(QStringLiteral("Please download the latest version from the Parvel website"), this);
    lblWeb->setObjectName(QStringLiteral("lblWeb"));
    cmdWeb = new QPushButton(QStringLiteral("Parvel Web"), this);
    cmdWeb->setObjectName(QStringLiteral("cmdWeb"));
    cmdCancel = new QPushButton(QStringLiteral("Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdWeb);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(lblWeb);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdWeb, &QPushButton::clicked, this, [this] {
        m_openWebSite();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FileVersionConflictDialog::init(const QString &message)
{
    lblMessage->setText(message);
}

} // namespace mainwindow
