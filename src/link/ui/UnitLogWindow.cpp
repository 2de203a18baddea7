/*
 * Shows a received log in a dialog and lets the user save, copy or print it. The constructor fills
 * empty hooks, builds the view and connects the buttons. The text exists twice: m_text keeps it as
 * received for saving, copying and printing, while the view gets a copy with changed line ends.
 * Saving offers a name made from the time of receipt and remembers the chosen folder under the
 * log's own kind.
 */
#include "UnitLogWindow.h"

#include "common/DialogFolders.h"
#include "common/Messages.h"
#include "common/ui/DesktopShell.h"
#include "link/UnitLogText.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace unitlink::ui {

namespace {

const QString kTextFilter = QStringLiteral("Text files (*.txt);;All files (*)");

void printWithDialog(QWidget *owner, const QString &text)
{
    QPrinter printer;
    // The dialog writes the user's choices into the same printer object that the document is
    // printed to. The fixed-width font keeps columns aligned as in the view.
    QPrintDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument document(text);
    document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    document.print(&printer);
}

} // namespace

UnitLogWindow::UnitLogWindow(const QString &text, QWidget *parent, Hooks hooks)
    : QDialog(parent), m_hooks(std::move(hooks)), m_text(text)
{
    // Both defaults must be in place before hasPrinter is called below, since calling an empty
    // std::function throws.
    if (!m_hooks.hasPrinter)
        m_hooks.hasPrinter = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    if (!m_hooks.print)
        m_hooks.print = &printWithDialog;

    setWindowTitle(QStringLiteral("Control Unit Log"));
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    setSizeGripEnabled(true);

    m_view = new QPlainTextEdit(this);
    m_view->setObjectName(QStringLiteral("logView"));
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The unit ends its lines with CR LF; the view breaks lines at LF only.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_view->setPlainText(shown);

    auto *buttons = new QDialogButtonBox(this);
    m_save = buttons->addButton(QStringLiteral("&Save As..."), QDialogButtonBox::ActionRole);
    m_save->setObjectName(QStringLiteral("saveAsButton"));
    m_copy = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    m_copy->setObjectName(QStringLiteral("copyButton"));
    // Asked once, while the window is built: without a printer m_print stays null, and one added
    // later brings no button to an open window.
    if (m_hooks.hasPrinter()) {
        m_print = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
        m_print->setObjectName(QStringLiteral("printButton"));
        connect(m_print, &QPushButton::clicked, this, [this] { m_hooks.print(this, m_text); });
    }
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    // Enter closes the window. The button is connected to accept through its own click, not
    // through the button box's signals.
    close->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &UnitLogWindow::saveAs);
    connect(m_copy, &QPushButton::clicked, this, &UnitLogWindow::copy);
    connect(close, &QPushButton::clicked, this, &UnitLogWindow::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(buttons);

    // Wide enough for the unit's lines of up to 80 characters.
    const QFontMetrics metrics(m_view->font());
    // 84 characters leave a little room beside a line of 80. The height of 30 lines is shared with
    // the buttons.
    resize(metrics.horizontalAdvance(QString(84, QLatin1Char('M'))), metrics.lineSpacing() * 30);
}

QString UnitLogWindow::offeredFileName() const
{
    // In the pattern MM is the month and mm the minutes. The time is the one held in the hooks, so
    // saving twice offers the same name.
    return QStringLiteral("Control Unit Log %1.txt")
        .arg(m_hooks.received.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")));
}

void UnitLogWindow::saveAs()
{
    const QString kind = QString::fromUtf8(common::dialogkind::UnitLog);
    const QString path = common::ui::desktopShell().chooseFileToSave(
        this, QStringLiteral("Save Control Unit Log"), kTextFilter,
        common::dialogStartPath(m_hooks.projectFilePath, kind, offeredFileName()));
    // An empty path means the dialog was cancelled, so nothing is written and no folder is
    // remembered.
    if (path.isEmpty())
        return;
    // Done before the write, so the folder is remembered even when saving fails.
    common::rememberDialogFolder(kind, path);
    // Both values go into one arg call, so a path that itself contains %2 is not filled in a
    // second time.
    if (const common::Status saved = writeUnitLogFile(path, m_text); !saved)
        common::messages::showFixedMessage(
            QStringLiteral("The Control Unit Log could not be saved as %1.\n%2")
                .arg(QDir::toNativeSeparators(path), saved.error()),
            common::messages::OkOnly | common::messages::Exclamation);
}

void UnitLogWindow::copy()
{
    // Copies the whole log with its original line ends, whatever is selected in the view.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_text);
}

} // namespace unitlink::ui
