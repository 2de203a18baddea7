/*
 * Shows help pages in one dialog shared by the whole program. A static guarded pointer holds the
 * dialog: instance() fills it when it is empty, showPage() loads a page and brings the dialog to
 * the front, and closing the dialog deletes it, which empties the pointer again. Link clicks come
 * back to the class, which loads the target in the same browser or passes it to openAddress.
 */
#include "HelpWindow.h"

#include "DesktopShell.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace common::ui {

namespace {

QPointer<HelpWindow> &theWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

bool insideHelp(const QUrl &link)
{
    // A bare anchor or file name has no scheme and counts as relative; an http or mailto link is
    // neither relative nor a local file.
    return link.isRelative() || link.isLocalFile();
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Parvel R3 Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Every click comes to followLink, which keeps the help's own links here
    // and hands the rest to the desktop.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    auto *back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("backButton"));
    // Off until backwardAvailable reports a page to go back to.
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &HelpWindow::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);
    resize(720, 560);
}

void HelpWindow::showPage(const QUrl &page)
{
    m_browser->setSource(page);
    show();
    raise();
    activateWindow();
}

void HelpWindow::followLink(const QUrl &link)
{
    if (insideHelp(link)) {
        // Resolved against the page on view, so "b.html#x" is looked up beside the current file.
        m_browser->setSource(m_browser->source().resolved(link));
        return;
    }
    openAddress(link);
}

HelpWindow &HelpWindow::instance(QWidget *parent)
{
    // The parent counts only when the window is made; later calls get the existing window whatever
    // parent they pass.
    if (!theWindow())
        theWindow() = new HelpWindow(parent);
    return *theWindow();
}

HelpWindow *HelpWindow::openInstance()
{
    return theWindow();
}

} // namespace common::ui
