/*
 * Shows the program's versions at once and the unit's after reading them. Each showing by the
 * program resets the two unit fields, disables OK and starts a one-shot timer, whose timeout runs
 * readUnit; that fills both fields and enables OK again. The enabled state of OK is the shared
 * flag: unitRead reports it, and closeEvent and reject refuse to close while it is off.
 */
#include "AboutBox.h"

#include "common/ui/HourglassPointer.h"

#include "common/ProgramInfo.h"
#include "link/UnitRoutines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mainwindow {

namespace {
const char *const kPending = "...";
}

AboutBox::AboutBox(QWidget *owner, const QString &supportedFirmware, Hooks hooks)
    : QDialog(owner), m_hooks(std::move(hooks))
{
    // readUnit calls the hook without a test, so an empty one must be replaced here.
    if (!m_hooks.readUnitVersion)
        m_hooks.readUnitVersion = [](bool firmware) { return unitlink::readUnitVersion(firmware); };

    setObjectName("frmAbout");
    setWindowTitle(tr("About %1").arg(QString::fromUtf8(common::program::kTitle)));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    if (owner)
        setWindowIcon(owner->windowIcon());

    auto *picture = new QLabel(this);
    // Read after the owner's icon has been set above, so the picture matches the title bar; a null
    // icon falls back to the style's computer symbol.
    const QIcon icon = windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon) : windowIcon();
    picture->setPixmap(icon.pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);

    auto *grid = new QGridLayout;
    auto *heading = new QLabel(tr("Version Information"), this);
    heading->setObjectName("versionLabel0");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 2);
    // Adds a caption and an empty value side by side and returns the value label for later
    // filling. The value can be selected with the mouse for copying. Row 0 belongs to the heading,
    // so callers start at 1.
    const auto addRow = [&](int row, const QString &caption, const char *captionName, const char *valueName) {
        auto *label = new QLabel(caption, this);
        label->setObjectName(captionName);
        auto *value = new QLabel(this);
        value->setObjectName(valueName);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        return value;
    };
    m_exe = addRow(1, tr("EXE"), "versionLabel1", "versionEXELabel");
    m_pwf = addRow(2, tr("PWF"), "versionLabel2", "versionPWFLabel");
    m_supported = addRow(3, tr("Supported FW"), "versionLabel5", "fwSupportLabel");
    m_firmware = addRow(4, tr("Firmware"), "versionLabel4", "versionFWLabel");
    m_hardware = addRow(5, tr("Hardware"), "versionLabel3", "versionHWLabel");
    grid->setColumnMinimumWidth(1, 120);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName("okButton");
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The window follows its contents and cannot be resized by hand, so it grows when a longer
    // version replaces the dots.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_exe->setText(common::program::version());
    m_supported->setText(supportedFirmware.isEmpty() ? QStringLiteral("N/A") : supportedFirmware);
    m_firmware->setText(kPending);
    m_hardware->setText(kPending);
    m_ok->setEnabled(false);

    m_timer.setSingleShot(true);
    // The short delay returns control to the event loop first, so the box can appear before the
    // blocking reads begin.
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &AboutBox::readUnit);
}

void AboutBox::setPwfVersion(const QString &version)
{
    m_pwf->setText(version);
}

void AboutBox::showAbout(QWidget *owner, const QString &pwfVersion, const QString &supportedFirmware)
{
    AboutBox box(owner, supportedFirmware);
    {
        // The inner braces end the busy pointer's life before exec, which blocks until the box is
        // closed.
        common::ui::HourglassPointer busy;
        box.setPwfVersion(pwfVersion);
    }
    box.exec();
}

bool AboutBox::unitRead() const
{
    return m_ok->isEnabled();
}

void AboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored,
    // and must not start another read.
    if (event->spontaneous())
        return;
    // Every showing reads the unit anew; nothing is kept from the last one.
    m_firmware->setText(kPending);
    m_hardware->setText(kPending);
    m_ok->setEnabled(false);
    m_timer.start();
}

void AboutBox::closeEvent(QCloseEvent *event)
{
    // Covers the title bar's close button: an ignored event leaves the window open.
    if (!m_ok->isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so it needs the same guard.
void AboutBox::reject()
{
    if (m_ok->isEnabled())
        QDialog::reject();
}

void AboutBox::readUnit()
{
    // Two complete exchanges with the unit; the window does not respond
    // meanwhile, and closing stays refused until both have ended.
    m_firmware->setText(m_hooks.readUnitVersion(true));
    // The argument picks the version: true above for the firmware, false here for the hardware.
    m_hardware->setText(m_hooks.readUnitVersion(false));
    // Must stay last, because it is what allows the box to close.
    m_ok->setEnabled(true);
}

} // namespace mainwindow
