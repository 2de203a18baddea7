/*
 * Shows the switch positions computed from a setup in a dialog that can only be closed. The
 * constructor builds the pictures without values, initSettings fills them, and
 * showBackupSystemSettings does both before it hands the dialog to the installed runner or to
 * exec. The menu command stores the unit's firmware version in the program state first and then
 * takes the same way.
 */
#include "BackupSystemDialog.h"

#include "BackupSwitchesPictures.h"
#include "settings/UnitVersionReader.h"

#include "common/ui/HourglassPointer.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

QLabel *bold(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

BackupSystemDialog::BackupSystemDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Backup System Settings"));
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    const QStringList descriptions{QStringLiteral("S1 = Pulses/Revolution (Most Significant)"),
                                   QStringLiteral("S2 = Pulses/Revolution (Least Significant)"),
                                   QStringLiteral("S3 = Overspeed"), QStringLiteral("S4 = Shutdowns")};
    // Columns 0 to 2 hold the hexadecimal switches, column 3 the levers. Labels made without a
    // parent get one when their layout belongs to a widget.
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(bold(QStringLiteral("S%1").arg(i + 1)), 0, i);
        QWidget *picture = nullptr;
        if (i < 3) {
            m_hexSwitches[std::size_t(i)] = new HexSwitchPicture(this);
            picture = m_hexSwitches[std::size_t(i)];
        } else {
            auto *levers = new QWidget(this);
            auto *column = new QVBoxLayout(levers);
            column->addWidget(new QLabel(QStringLiteral("ON")));
            m_levers = new LeverRowPicture(levers);
            // ON stands above and OFF below because the picture draws a lever at the top when it
            // is on.
            column->addWidget(m_levers);
            column->addWidget(new QLabel(QStringLiteral("OFF")));
            picture = levers;
        }
        grid->addWidget(picture, 1, i, Qt::AlignHCenter | Qt::AlignTop);
    }
    layout->addLayout(grid);
    for (const QString &text : descriptions)
        layout->addWidget(new QLabel(text, this));
    auto *instruction = new QLabel(
        QStringLiteral("Please adjust switches on the Control Unit back-panel according to this figure."),
        this);
    instruction->setWordWrap(true);
    layout->addWidget(instruction);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box reports it as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void BackupSystemDialog::initSettings(const setup::Setup &project)
{
    // The dialog keeps no reference to the setup; a later change shows only after another call.
    const settings::BackupSwitches switches = settings::backupSwitches(project);
    m_hexSwitches[0]->setDigit(switches.s1);
    m_hexSwitches[1]->setDigit(switches.s2);
    m_hexSwitches[2]->setDigit(switches.s3);
    m_levers->setLevers(switches.s4);
}

QString BackupSystemDialog::switchDigit(int index) const
{
    // Counts from 0, so S1 is 0 and S3 is 2.
    return m_hexSwitches[std::size_t(index)]->digit();
}

bool BackupSystemDialog::leverOn(int lever) const
{
    return m_levers->leverOn(lever);
}

void showBackupSystemSettings(pagekit::PageHost &host)
{
    // The dialog lives on the stack, so a runner must not keep the reference after it returns.
    BackupSystemDialog dialog(host.dialogParent());
    dialog.initSettings(host.state().setup());
    if (backupDialogRunnerSeam())
        backupDialogRunnerSeam()(dialog);
    else
        dialog.exec();
}

void runBackupSystemSettingsCommand(pagekit::PageHost &host)
{
    {
        // The inner block destroys this object once the version is stored, before the modal dialog
        // opens.
        common::ui::HourglassPointer busy;
        host.state().setUnitFirmwareVersion(readUnitVersion(true));
    }
    showBackupSystemSettings(host);
}

common::Seam<BackupDialogRunner> &backupDialogRunnerSeam()
{
    static common::Seam<BackupDialogRunner> seam;
    return seam;
}

} // namespace settings::ui
