/*
 * Lets the user pick a serial port and stores it on OK. The constructor fills the list, selects
 * the stored port and calls portChosen, which from then on runs at each change of selection to
 * update the warning and the OK button. accept and reject record the outcome in m_cancelled, which
 * choosePort returns inverted. The show and hide events keep one arrow pointer on the
 * application's cursor stack while the dialog is visible.
 */
#include "CommSetupDialog.h"

#include "link/CommPortList.h"

#include "common/KeyState.h"
#include "common/ProgramSettingsValues.h"
#include "common/ui/ComboBoxSink.h"
#include "common/ui/ListControls.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace unitlink::ui {

CommSetupDialog::CommSetupDialog(QWidget *owner, Hooks hooks) : QDialog(owner), m_hooks(std::move(hooks))
{
    // Empty hooks are filled in here, so the code below can call them without checking.
    if (!m_hooks.shiftHeld)
        m_hooks.shiftHeld = [] { return common::keysDown(common::vk::Shift); };
    if (!m_hooks.serialPorts)
        m_hooks.serialPorts = &systemSerialPorts();

    setWindowTitle(tr("Communication Setup"));
    if (owner)
        setWindowIcon(owner->windowIcon());

    m_port = new QComboBox(this);
    m_port->setObjectName(QStringLiteral("commPortCombo"));
    // Wide enough for the longest device name behind a port.
    m_port->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *portLabel = new QLabel(tr("COM &Port"), this);
    portLabel->setObjectName(QStringLiteral("commSetupLabel"));
    portLabel->setBuddy(m_port);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("commErrorLabel"));
    m_error->setWordWrap(true);
    m_error->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CommSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CommSetupDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(portLabel, m_port);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_port, &QComboBox::currentIndexChanged, this, &CommSetupDialog::portChosen);
    common::ui::ComboBoxSink portList(*m_port);
    fillCommPortCombo(portList, m_hooks.shiftHeld(), *m_hooks.serialPorts);
    // A combo box selects its first entry by itself when filled. Taking that back means a stored
    // port that is not in the list leaves nothing selected, instead of offering a port the user
    // never chose.
    m_port->setCurrentIndex(-1);
    common::ui::findItemData(m_port, common::programsettings::getCommPort(), true);
    // Called directly because the signal stays silent when the index does not change, and the
    // warning and OK button need their first state either way.
    portChosen();
}

CommSetupDialog::~CommSetupDialog()
{
    // Override cursors form a stack, so one still pushed when the dialog is destroyed would stay
    // in force for the whole application.
    if (m_pointerShown)
        QGuiApplication::restoreOverrideCursor();
}

bool CommSetupDialog::choosePort(QWidget *owner)
{
    CommSetupDialog dialog(owner);
    dialog.exec();
    return !dialog.cancelled();
}

void CommSetupDialog::accept()
{
    // The slot can be reached without the OK button; with nothing selected the dialog stays open
    // and stores nothing.
    const int index = m_port->currentIndex();
    if (index < 0)
        return;
    m_cancelled = false;
    storeCommPort(m_port->itemData(index).toInt(), *m_hooks.serialPorts);
    QDialog::accept();
}

void CommSetupDialog::reject()
{
    // Set again here because an earlier OK on the same dialog object would have left it false.
    m_cancelled = true;
    QDialog::reject();
}

void CommSetupDialog::showEvent(QShowEvent *event)
{
    // Callers may open the dialog under the hourglass; the user gets the
    // normal pointer while choosing.
    if (!m_pointerShown) {
        // Pushed once, however many show events arrive, since hideEvent takes off just one.
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        m_pointerShown = true;
    }
    QDialog::showEvent(event);
}

void CommSetupDialog::hideEvent(QHideEvent *event)
{
    if (m_pointerShown) {
        QGuiApplication::restoreOverrideCursor();
        m_pointerShown = false;
    }
    QDialog::hideEvent(event);
}

void CommSetupDialog::portChosen()
{
    const QString warning = commPortWarning(m_port->currentText());
    m_error->setText(warning);
    m_error->setVisible(!warning.isEmpty());
    // Depends on the selection alone; a warning does not block OK.
    m_ok->setEnabled(m_port->currentIndex() >= 0);
}

} // namespace unitlink::ui
