/*
 * Tells the user how to connect a unit that did not answer, and lets them test the line again
 * without leaving the dialog. The constructor fills empty hooks with the real link routines, then
 * builds a text pane beside the picture above a row of buttons. The two action buttons go through
 * the hooks, so a caller can replace the unit and the port dialog. No result of a check is kept:
 * each press of the re-check button asks the unit afresh.
 */
#include "CommTestDialog.h"

#include "CommSetupDialog.h"
#include "UnitBackPicture.h"
#include "common/Messages.h"
#include "common/ui/HourglassPointer.h"
#include "link/UnitRoutines.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace unitlink::ui {

namespace {

constexpr int kUnitAnswersNow = 92;
constexpr int kUnitStillSilent = 93;

const char *const kInstructions =
    "Parvel R3 could not find a Control Unit.\n\n"
    "1. Connect the communication cable to a serial port (COM port) of this computer, or to a "
    "USB-to-RS232 adapter in one of its USB ports.\n\n"
    "2. Use only the communication cable type approved by Skarvenor.\n\n"
    "3. Connect the other end of the cable to the communication socket at the back of the Control "
    "Unit, as the picture shows. Hold a mouse button down on the picture to enlarge it.\n\n"
    "4. Check that Parvel R3 uses the port the cable is connected to (Open Communication Setup), "
    "then press Re-check Communication.";

} // namespace

CommTestDialog::CommTestDialog(QWidget *owner, Hooks hooks) : QDialog(owner), m_hooks(std::move(hooks))
{
    // Defaults are filled in here so that the button handlers can call both hooks without testing
    // them; calling an empty std::function throws std::bad_function_call.
    if (!m_hooks.readFirmware)
        m_hooks.readFirmware = [] { return readUnitFirmwareVersion(); };
    if (!m_hooks.openCommSetup)
        m_hooks.openCommSetup = [](QWidget *owner) { CommSetupDialog::choosePort(owner); };

    setWindowTitle(tr("Control Unit Communication Setup"));
    if (owner)
        setWindowIcon(owner->windowIcon());

    auto *text = new QPlainTextEdit(tr(kInstructions), this);
    text->setObjectName(QStringLiteral("commTestView"));
    text->setReadOnly(true);
    text->setMinimumWidth(300);
    m_back = new UnitBackView(this);

    auto *buttons = new QDialogButtonBox(this);
    // ActionRole buttons emit neither accepted nor rejected from the button box, so pressing them
    // leaves the dialog open. Close has the reject role and arrives through the rejected signal
    // below.
    auto *tryAgain = buttons->addButton(tr("&Re-check Communication"), QDialogButtonBox::ActionRole);
    tryAgain->setObjectName(QStringLiteral("tryAgainButton"));
    auto *setup = buttons->addButton(tr("&Open Communication Setup..."), QDialogButtonBox::ActionRole);
    setup->setObjectName(QStringLiteral("commSetupButton"));
    auto *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(tryAgain, &QPushButton::clicked, this, &CommTestDialog::tryAgain);
    connect(setup, &QPushButton::clicked, this, &CommTestDialog::openCommSetup);
    connect(buttons, &QDialogButtonBox::rejected, this, &CommTestDialog::reject);

    auto *content = new QHBoxLayout;
    content->addWidget(text, 1);
    content->addWidget(m_back, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(content);
    layout->addWidget(buttons);
}

void CommTestDialog::tryAgain()
{
    QString version;
    {
        // The inner block destroys the busy object before either message box opens, so it covers
        // the read and not the wait for the user.
        common::ui::HourglassPointer busy;
        version = m_hooks.readFirmware();
    }
    if (version.isEmpty())
        common::messages::showMessage(kUnitStillSilent,
                                      common::messages::OkOnly | common::messages::Exclamation);
    else
        common::messages::showMessage(kUnitAnswersNow,
                                      common::messages::OkOnly | common::messages::Information);
}

void CommTestDialog::openCommSetup()
{
    common::ui::HourglassPointer busy;
    // The port dialog gets this dialog as its owner, not the widget given to the constructor, so
    // it opens over the window the user is working in.
    m_hooks.openCommSetup(this);
}

} // namespace unitlink::ui
