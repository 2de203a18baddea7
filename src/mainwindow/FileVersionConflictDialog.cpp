/*
 * Builds a small fixed-size notice with a message, a download hint and two buttons. The
 * constructor sets up everything with a default message, which init can replace. The web button
 * runs the stored opener and accepts, while the close button rejects, so the dialog's result tells
 * the two apart.
 */
#include "FileVersionConflictDialog.h"

#include "common/Messages.h"
#include "common/ui/DesktopShell.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mainwindow {

// An empty opener is replaced here, so m_openWebSite can be called without a test. The default
// captures nothing of the dialog, so its late callback does not depend on the dialog's lifetime.
FileVersionConflictDialog::FileVersionConflictDialog(QWidget *parent, WebSiteOpener openWebSite)
    : QDialog(parent), m_openWebSite(openWebSite ? std::move(openWebSite) : WebSiteOpener([] {
          // The dialog has closed by the time the browser's outcome comes.
          common::ui::openWebSite([](const common::Status &opened) {
              if (!opened)
                  common::messages::showFixedMessage(opened.error(), common::messages::Exclamation |
                                                                         common::messages::OkOnly);
          });
      }))
{
    setObjectName(QStringLiteral("frmFileVersionConflict"));
    setWindowTitle(QStringLiteral("Parvel R2 - File Version Conflict"));
    // Replaces the whole set of flags, so each wanted title-bar part has to be named.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    if (parent)
        setWindowIcon(parent->windowIcon());
    else
        setWindowIcon(QApplication::windowIcon());

    m_message = new QLabel(QStringLiteral("Your copy of Parvel is too old to open this file!"), this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    // Shows markup characters in a message given to init as they are.
    m_message->setTextFormat(Qt::PlainText);
    m_webNote =
        new QLabel(QStringLiteral("Please download the latest version from the Parvel website"), this);
    m_webNote->setObjectName(QStringLiteral("webNote"));
    m_webButton = new QPushButton(QStringLiteral("Parvel Web"), this);
    m_webButton->setObjectName(QStringLiteral("webButton"));
    m_closeButton = new QPushButton(QStringLiteral("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_webButton);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_webNote);
    layout->addLayout(buttons);
    // Ties the dialog to its size hint, so it follows a longer message and cannot be resized by
    // hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_webButton, &QPushButton::clicked, this, [this] {
        m_openWebSite();
        accept();
    });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void FileVersionConflictDialog::init(const QString &message)
{
    m_message->setText(message);
}

} // namespace mainwindow
