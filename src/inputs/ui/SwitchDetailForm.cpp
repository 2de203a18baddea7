/*
 * Builds the controls of one switch input and lays them out, the Active box on top and everything
 * else inside the detail container. The controls are public, so the page binds values and rules to
 * them, while the methods here only switch groups of them on or off. The hidden or greyed state of
 * a group spans its container and a label outside it, so go through these methods rather than the
 * container alone. Nothing here reads or writes the setup.
 */
#include "SwitchDetailForm.h"

#include "FormParts.h"

#include "inputs/InputCodes.h"
#include "inputs/SwitchInputRules.h"

#include "pagekit/NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace inputs::ui {

namespace {

// Limits and step come with the binding, from the member table.
pagekit::NumberBox *delayBox(QWidget *parent)
{
    // Both delay boxes come from here. The width is that of five zeros plus 12 pixels, although
    // the text stops at three characters: with digits 8 pixels wide that is 5 * 8 + 12 = 52
    // pixels.
    auto *box = new pagekit::NumberBox(parent);
    box->setMaxLength(3);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return box;
}

} // namespace

SwitchDetailForm::SwitchDetailForm(QWidget *parent) : QWidget(parent)
{
    active = new QCheckBox(QStringLiteral("A&ctive"), this);
    inactiveNotice = noticeIcon(this, QStringLiteral("Channel has description, but is not activated"));

    detail = new QWidget(this);
    inputType = new QComboBox(detail);
    signal = new SignalCombo(detail);
    signalContainer = controlRow(detail, {signal}, false);
    description = new QLineEdit(detail);
    description->setToolTip(QStringLiteral("Text that appears in the Alarm List"));
    action = new QComboBox(detail);
    delay = delayBox(detail);
    delayUnit = new QLabel(QStringLiteral("Seconds"), detail);
    zeroDelayNotice = noticeIcon(
        detail, QStringLiteral("Zero seconds delay before shutdown may result in an unstable system!"));
    switchType = new QComboBox(detail);
    // The page binds this list by index and shows entry 1 for a normally open switch, so the order
    // of the two texts carries meaning.
    switchType->addItems({QStringLiteral("Normally Closed"), QStringLiteral("Normally Open")});
    keepEntriesWhole({inputType, action, switchType});
    alarmOnRunOnly = new QCheckBox(QStringLiteral("Alarm on RUN Only"), detail);
    alarmOnRunOnly->setToolTip(QStringLiteral("RUNNING/COOLING/STOPPING"));
    initialDelay = delayBox(detail);
    initialDelay->setToolTip(QStringLiteral("Channel Disabled this amount of time after RUN"));
    initialDelayUnit = new QLabel(QStringLiteral("Seconds"), detail);
    initialDelayNotice = noticeIcon(detail, QStringLiteral("Channel Disabled this amount of time after RUN"));
    initialDelayContainer = controlRow(detail, {initialDelay, initialDelayUnit, initialDelayNotice});
    brokenWireDetection = new QCheckBox(QStringLiteral("Bro&ken Wire Detection"), detail);
    brokenWireContainer = controlRow(detail, {brokenWireDetection});
    additionalRunDetection = new QCheckBox(QStringLiteral("Additi&onal Run Detection"), detail);
    comments = new QPlainTextEdit(detail);
    // Without this the Tab key would insert a tab into the text and the keyboard could not leave
    // the box with it.
    comments->setTabChangesFocus(true);

    auto *delayLabel = new QLabel(QStringLiteral("after"), detail);
    m_form = new QFormLayout(detail);
    // The fields line up with the Active box above them.
    m_form->setContentsMargins(0, 0, 0, 0);
    // The form layout makes a field the buddy of its label only when it is given a text and the
    // field itself. Where the field sits inside a row container, as here, at Event, Switch Type
    // and Initial Delay, the label is made by hand and its buddy set, so that the Alt key reaches
    // the control and not the container.
    m_inputTypeLabel = new QLabel(QStringLiteral("In&put Type"), detail);
    m_inputTypeLabel->setBuddy(inputType);
    m_inputTypeRow = typeAndSignalRow(detail, inputType, signalContainer);
    m_form->addRow(roomHolder(detail, m_inputTypeLabel), roomHolder(detail, m_inputTypeRow));
    m_form->addRow(QStringLiteral("Descr&iption"), description);
    auto *actionLabel = new QLabel(QStringLiteral("&Event"), detail);
    actionLabel->setBuddy(action);
    m_form->addRow(actionLabel, controlRow(detail, {action, delayLabel, delay, delayUnit, zeroDelayNotice}));
    auto *switchTypeLabel = new QLabel(QStringLiteral("Switc&h Type"), detail);
    switchTypeLabel->setBuddy(switchType);
    m_form->addRow(switchTypeLabel, controlRow(detail, {switchType}));
    m_form->addRow(alarmOnRunOnly);
    m_initialDelayLabel = new QLabel(QStringLiteral("Initia&l Delay"), detail);
    m_initialDelayLabel->setBuddy(initialDelay);
    m_initialDelayLabel->setToolTip(initialDelay->toolTip());
    m_form->addRow(m_initialDelayLabel, initialDelayContainer);
    m_form->addRow(brokenWireContainer);
    m_form->addRow(additionalRunDetection);
    m_form->addRow(QStringLiteral("Co&mments"), comments);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(controlRow(this, {active, inactiveNotice}));
    layout->addWidget(detail, 1);

    // Each call places its second control right after its first, so the calls run as a chain from
    // top to bottom. A new control has to be linked between its two neighbours.
    setTabOrder(active, inputType);
    setTabOrder(inputType, signal);
    setTabOrder(signal, description);
    setTabOrder(description, action);
    setTabOrder(action, delay);
    setTabOrder(delay, switchType);
    setTabOrder(switchType, alarmOnRunOnly);
    setTabOrder(alarmOnRunOnly, initialDelay);
    setTabOrder(initialDelay, brokenWireDetection);
    setTabOrder(brokenWireDetection, additionalRunDetection);
    setTabOrder(additionalRunDetection, comments);
}

void SwitchDetailForm::setInputTypeRowVisible(bool visible)
{
    // The row keeps its room while hidden, so that the controls below stay
    // put from channel to channel.
    m_inputTypeLabel->setVisible(visible);
    m_inputTypeRow->setVisible(visible);
}

bool SwitchDetailForm::inputTypeRowVisible() const
{
    // isHidden tells what was set for the label itself; isVisible would also be false while the
    // page as a whole is not on screen.
    return !m_inputTypeLabel->isHidden();
}

void SwitchDetailForm::setInitialDelayEnabled(bool enabled)
{
    // The label stands in the form's label column, outside the container, and has to be switched
    // separately. The notice is hidden rather than greyed, since it only makes sense while the
    // delay applies.
    initialDelayContainer->setEnabled(enabled);
    m_initialDelayLabel->setEnabled(enabled);
    initialDelayNotice->setVisible(enabled);
}

void SwitchDetailForm::showNoInput()
{
    // QPlainTextEdit reports textChanged for changes made by the program as well, so clearing it
    // unblocked would look to its listeners like typing.
    const QSignalBlocker quietComments(comments);
    delay->setValue(kDefaultSwitchDelay);
    initialDelay->setValue(kDefaultSwitchInitialDelay);
    alarmOnRunOnly->setChecked(false);
    brokenWireDetection->setChecked(false);
    additionalRunDetection->setChecked(false);
    description->clear();
    comments->clear();
    switchType->setCurrentIndex(kNormallyClosed);
    // The action list can still be empty, before the page has filled it for a setup.
    if (action->count() > 0)
        action->setCurrentIndex(0);
    // The type is looked up by its code, as the entries differ with the channel. If the list lacks
    // it, findData gives -1 and the box shows no entry.
    inputType->setCurrentIndex(inputType->findData(kSwitchTerminal));
    signal->setCurrentIndex(-1);
    signalContainer->hide();
    active->setChecked(false);
    setInitialDelayEnabled(false);
    inactiveNotice->hide();
    zeroDelayNotice->hide();
}

} // namespace inputs::ui
