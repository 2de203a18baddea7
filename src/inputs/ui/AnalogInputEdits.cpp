/*
 * Connects the detail controls of the analog page and carries an edit through to what depends on
 * it: row texts, notices, panels and notifications. Handlers fetch the selected input first and
 * write nothing without one. The event filter adds what the controls' own signals do not give:
 * clearing the status text on entry, selecting a whole text, Enter in the signal list and the
 * check of keys typed into the description. Changes made by the program are kept from counting as
 * edits in three ways: by signals that only the user sets off, by the filling state, and by
 * blocked signals.
 */
#include "AnalogInputPage.h"

#include "AnalogDetailForm.h"
#include "CodedCombo.h"
#include "InputList.h"
#include "RpmGraph.h"
#include "RpmGraphPanel.h"

#include "inputs/AnalogInputRules.h"
#include "inputs/RpmSetpoints.h"
#include "inputs/SwitchInputRules.h"

#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/SignalMap.h"
#include "common/UnitCharset.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

// The handlers of the detail controls: each writes the user's change into
// the selected input at once.

namespace inputs::ui {

namespace {
constexpr int kQuestionBox = common::messages::YesNo | common::messages::Question;
constexpr int kCommentsLength = 512;
} // namespace

// To be called once, after the form is built: a second call would connect the handlers again and
// run them twice for one edit.
void AnalogInputPage::connectControls()
{
    AnalogDetailForm &f = *m_form;
    connect(f.active, &QCheckBox::clicked, this, &AnalogInputPage::onActiveClicked);
    connect(f.action, &QComboBox::activated, this, &AnalogInputPage::onActionChosen);
    connect(f.direction, &QComboBox::activated, this, &AnalogInputPage::onDirectionChosen);
    connect(f.additionalRunDetection, &QCheckBox::clicked, this, &AnalogInputPage::onRunDetectionClicked);
    connect(f.alarmOnRunOnly, &QCheckBox::clicked, this, &AnalogInputPage::onRunOnlyClicked);
    connect(f.doubleScale, &QCheckBox::clicked, this, &AnalogInputPage::onDoubleScaleClicked);
    // Typing and picking from the list are reported by different signals, so both lead to the same
    // handler. lineEdit() is null for a box that is not editable, so the form must have made the
    // units box editable by now.
    connect(f.units->lineEdit(), &QLineEdit::textEdited, this, &AnalogInputPage::onUnitsEdited);
    connect(f.units, &QComboBox::activated, this, [this] { onUnitsEdited(m_form->units->currentText()); });
    connect(f.alarmDelay, &pagekit::NumberBox::valueEdited, this, &AnalogInputPage::onAlarmDelayEdited);
    connect(f.initialDelay, &pagekit::NumberBox::valueEdited, this, &AnalogInputPage::onInitialDelayEdited);
    // The box number is captured by value because the handlers outlive the loop; it tells
    // onLimitEdited which of the three rows was used.
    for (int i = 0; i < int(f.limit.size()); ++i) {
        connect(f.limit[i], &pagekit::NumberBox::valueEdited, this,
                [this, i](double v) { onLimitEdited(i, v); });
        // The sensor range is read when the signal comes, so the text names the bounds as they
        // stand then and not those of the time of connecting.
        connect(f.limit[i], &pagekit::NumberBox::outOfRange, this, [this] {
            m_host.setStatusText(common::messages::getMessageText(
                kLimitRangeText, takenText(m_form->sensorMin), takenText(m_form->sensorMax)));
        });
    }
    connect(f.sensorMin, &pagekit::NumberBox::valueEdited, this,
            [this](double v) { onSensorEdited(false, v); });
    connect(f.sensorMax, &pagekit::NumberBox::valueEdited, this,
            [this](double v) { onSensorEdited(true, v); });
    // The text for the minimum names the present maximum; the one for the maximum names the
    // present minimum and the fixed end of the range.
    connect(f.sensorMin, &pagekit::NumberBox::outOfRange, this, [this] {
        m_host.setStatusText(
            common::messages::getMessageText(kSensorMinRangeText, takenText(m_form->sensorMax)));
    });
    connect(f.sensorMax, &pagekit::NumberBox::outOfRange, this, [this] {
        m_host.setStatusText(common::messages::getMessageText(kSensorMaxRangeText,
                                                              takenText(m_form->sensorMin), kSensorRangeEnd));
    });
    connect(f.inputType, &QComboBox::activated, this, &AnalogInputPage::onInputTypeChosen);
    // A selection by program runs this one as the user's does.
    connect(f.signal, &QComboBox::currentIndexChanged, this, &AnalogInputPage::onSignalChosen);
    connect(f.engineBusUnits, &QComboBox::activated, this, &AnalogInputPage::onEngineBusUnitsChosen);
    connect(f.description, &QLineEdit::textEdited, this, &AnalogInputPage::onDescriptionEdited);
    connect(f.comments, &QPlainTextEdit::textChanged, this, &AnalogInputPage::onCommentsChanged);
    // The casts give the braced list one element type, which the loop needs to deduce it. A
    // control missing here never reaches its branch in eventFilter.
    for (QObject *watched : {static_cast<QObject *>(f.description), static_cast<QObject *>(f.comments),
                             static_cast<QObject *>(f.sensorMin), static_cast<QObject *>(f.sensorMax),
                             static_cast<QObject *>(f.limit[0]), static_cast<QObject *>(f.limit[1]),
                             static_cast<QObject *>(f.limit[2]), static_cast<QObject *>(f.setpoint[0]),
                             static_cast<QObject *>(f.setpoint[1]), static_cast<QObject *>(f.setpointRpm[0]),
                             static_cast<QObject *>(f.setpointRpm[1]), static_cast<QObject *>(f.signal)})
        watched->installEventFilter(this);
}

void AnalogInputPage::onActiveClicked(bool ticked)
{
    if (auto in = selectedInput()) {
        // Stored before the description is touched, because onDescriptionEdited judges the length
        // notice by the input's stored active state.
        storeResult(in->SetActive(ticked));
        // Shift with the click names a channel switched on, or empties the
        // description of one switched off.
        if (m_host.keysDown({common::vk::Shift})) {
            if (!ticked)
                setDescriptionByUser(QString());
            else if (m_form->description->text().isEmpty())
                setDescriptionByUser(defaultAnalogDescription(in->traceChannel()));
        }
        m_host.notifications().expansionInputsChanged();
        m_host.notifications().runSignalsChanged();
    }
    // Both calls run without a selected input too, so the panels and the caption are brought up to
    // date in either case.
    arrangeAnalogDetailPanels();
    updateAnalogCountCaption();
}

// Even a call that stores nothing arranges the panels again, because they depend on the position
// shown in the action box.
void AnalogInputPage::onActionChosen(int position)
{
    auto in = selectedInput();
    if (m_host.state().fillingControls() || !in || position < 0) {
        arrangeAnalogDetailPanels();
        return;
    }
    const int oldAction = in->Action();
    // The list position is not the action: the code sits in the entry's item data, and m_actions
    // leads from a code back to its position.
    const int chosen = m_form->action->itemData(position).toInt();
    if (classifiableRefusesAnalogAction(classifiable(), in->ActionDirection(), oldAction, chosen)) {
        // Marks the controls as being filled until the block ends, so that neither the open
        // message nor the reset of the box lets this handler or onDirectionChosen store something.
        const pagekit::FillingScope filling(m_host.state());
        m_host.showMessage(kClassifiableNoShutdownBelow, kWarningBox);
        if (const int old = positionOfCode(m_actions, oldAction); old >= 0)
            m_form->action->setCurrentIndex(old);
    }
    // Takes the action from the box as it now stands, so that a refusal that put the old entry
    // back stores the old code.
    if (m_form->action->currentIndex() >= 0)
        storeResult(in->SetAction(m_form->action->currentData().toInt()));
    if (in->Active()) {
        // The two branches exclude each other: an RPM-dependent action settles the shared engine
        // speeds, and only another action can raise the question about the additional RUN signal.
        if (isRpmDependent(in->Action())) {
            const auto shared = shareRpmPoints(m_host.state().setup(), in->traceChannel());
            if (!shared) {
                m_host.beep();
            } else {
                // Sharing the speeds can take the action from other channels; their rows would
                // otherwise go on showing the old state.
                for (const int lost : shared.value().actionLost)
                    refreshRow(lost);
                if (shared.value().taken) {
                    m_rpmPointsShared = true;
                    m_rpmPanel->showTakenSpeeds(*in);
                }
            }
        } else if (actionDropsRunSignal(oldAction, in->Action(), in->AdditionalRunDetection())) {
            const bool skipQuestion = m_host.keysDown({common::vk::Shift}) || m_host.state().expertMode();
            if (skipQuestion ||
                m_host.showMessage(kRunSignalDropQuestion, kQuestionBox) == common::messages::Yes) {
                // Ticking by program emits no clicked, so storing and announcing the change is
                // left to the direct call that follows.
                m_form->additionalRunDetection->setChecked(false);
                onRunDetectionClicked(false);
            } else {
                // The old action goes back into the list and the setup.
                if (const int old = positionOfCode(m_actions, oldAction); old >= 0)
                    m_form->action->setCurrentIndex(old);
                // The new action was stored before the question was asked, so a No has to write
                // the old one back and not just reset the box.
                storeResult(in->SetAction(oldAction));
            }
        }
    }
    arrangeAnalogDetailPanels();
}

void AnalogInputPage::onDirectionChosen(int position)
{
    auto in = selectedInput();
    if (m_host.state().fillingControls() || !in || position < 0)
        return;
    // The mirror of the check in onActionChosen: there a new action meets the stored direction,
    // here a new direction meets the stored action. Neither way may lead to the combination the
    // message names.
    if (classifiableRefusesDirection(classifiable(), in->Active(), in->Action(), position)) {
        const pagekit::FillingScope filling(m_host.state());
        m_host.showMessage(kClassifiableNoShutdownBelow, kWarningBox);
        m_form->direction->setCurrentIndex(in->ActionDirection());
    }
    // The index is the stored direction. After a refusal it is the old one again, and writing it
    // changes nothing.
    if (m_form->direction->currentIndex() >= 0)
        storeResult(in->SetActionDirection(m_form->direction->currentIndex()));
    updateAnalogRow(in->traceChannel());
    m_host.notifications().classifiableInputsChanged();
}

void AnalogInputPage::onRunDetectionClicked(bool ticked)
{
    if (auto in = selectedInput()) {
        storeResult(in->SetAdditionalRunDetection(ticked));
        updateAnalogRow(in->traceChannel());
        m_host.notifications().runSignalsChanged();
    }
}

void AnalogInputPage::onRunOnlyClicked(bool ticked)
{
    if (auto in = selectedInput())
        storeResult(in->SetAlarmOnRunOnly(ticked));
    // Changing m_panels alone shows nothing; the controls get their new states from renderPanels.
    m_panels.runOnlyChanged(ticked);
    renderPanels();
}

void AnalogInputPage::onDoubleScaleClicked(bool ticked)
{
    if (auto in = selectedInput()) {
        storeResult(in->SetDoubleScale(ticked));
        updateAnalogRow(in->traceChannel());
    }
}

void AnalogInputPage::onUnitsEdited(const QString &text)
{
    if (auto in = selectedInput())
        storeResult(in->SetUnits(text));
    // The captions take the text as typed, without reading back what the setup stored.
    m_form->setUnitCaptions(text);
}

// The conversion to quint8 drops a fraction (2.7 becomes 2) and is defined only for values that
// fit 0 to 255, so the range of the box has to stay within that. The same holds for the initial
// delay.
void AnalogInputPage::onAlarmDelayEdited(double value)
{
    if (auto in = selectedInput())
        storeResult(in->SetAlarmDelay(quint8(value)));
    showDelayTexts();
}

void AnalogInputPage::onInitialDelayEdited(double value)
{
    if (auto in = selectedInput())
        storeResult(in->SetInitialDelay(quint8(value)));
    showDelayTexts();
}

void AnalogInputPage::onLimitEdited(int box, double value)
{
    auto in = selectedInput();
    if (!in)
        return;
    takeStep(m_form->limit[box], value);
    // An engine-bus input with a chosen signal stores its limits counted
    // from the signal's offset.
    const bool engineBus =
        m_form->inputType->currentIndex() >= 0 && readsEngineBus(m_form->inputType->currentData().toInt());
    // An input that does not read the engine bus counts its limits from 0, so the typed value goes
    // to storedLimit without a shift.
    const double offset = engineBus ? chosenSignalOffset(in->Units()) : 0;
    // Three boxes edit two limits. Box 1 writes limit 1 and has no partner; box 0 writes limit 0
    // and is copied into box 2; box 2 writes limit 0 and is copied into box 0. Without the copy,
    // the row not in use would show an outdated first limit.
    const int index = box == 1 ? 1 : 0;
    storeResult(in->SetLimit(index, storedLimit(value, offset)));
    if (index == 0)
        showBox(m_form->limit[box == 0 ? 2 : 0], value);
}

void AnalogInputPage::onSensorEdited(bool maximum, double value)
{
    auto in = selectedInput();
    // While an input is being shown its values arrive in these boxes too; writing them back then
    // would be an edit the user never made.
    if (!in || m_host.state().fillingControls())
        return;
    takeStep(maximum ? m_form->sensorMax : m_form->sensorMin, value);
    // The setup holds the sensor bounds as whole 64-bit numbers, so the box's value is converted
    // before it is stored.
    const qint64 stored = storedSensorValue(value);
    storeResult(maximum ? in->SetSensorMax(stored) : in->SetSensorMin(stored));
}

void AnalogInputPage::takeStep(pagekit::NumberBox *box, double value)
{
    m_shown.take(box, value);
}

// Runs for every keystroke. The row and the notice are taken from the stored description and not
// from the text passed in.
void AnalogInputPage::onDescriptionEdited(const QString &text)
{
    auto in = selectedInput();
    if (!in)
        return;
    if (!common::unitTakesText(text)) {
        // Refused as a whole. Putting the stored text back is no edit of
        // the user's, so it stores nothing and starts no second round, also
        // when the stored text came from a project written elsewhere.
        m_host.beep();
        // setText emits textChanged but not textEdited, and the latter is what this handler is
        // connected to.
        m_form->description->setText(in->Description());
        return;
    }
    storeResult(in->SetDescription(text));
    // The row shows what is stored, also after a refusal.
    if (QTreeWidgetItem *row = list()->row(in->traceChannel()))
        row->setText(kDescriptionColumn, in->Description());
    m_form->longDescriptionNotice->setVisible(descriptionTooLong(in->Active(), in->Description()));
}

void AnalogInputPage::setDescriptionByUser(const QString &text)
{
    // The box keeps as many characters as a description holds; what it
    // shows is what is stored (a longer signal name gives its beginning).
    m_form->description->setText(text);
    // Called by hand, since setText does not set off the edit handler; this way a text set by
    // program passes the same character check as a typed one.
    onDescriptionEdited(m_form->description->text());
}

// textChanged also comes when the program sets the text, so code that fills this box has to block
// its signals, or the text is written straight back into the selected input.
void AnalogInputPage::onCommentsChanged()
{
    QPlainTextEdit *comments = m_form->comments;
    QString text = comments->toPlainText();
    // Pasting can exceed the length in one go: of 600 characters the first 512 stay, both in the
    // box and in the setup.
    if (text.size() > kCommentsLength) {
        text.truncate(kCommentsLength);
        // Without the blocker setPlainText would call this handler again from within itself. It
        // also moves the cursor to the start, so the cursor is sent to the end for typing to go on
        // there.
        const QSignalBlocker quiet(comments);
        comments->setPlainText(text);
        comments->moveCursor(QTextCursor::End);
    }
    if (auto in = selectedInput())
        storeResult(in->SetComments(text));
}

void AnalogInputPage::storeResult(const common::Status &status)
{
    // The controls only offer what the members hold; a refusal means the
    // setup kept its value, which the next show puts back on the page.
    if (!status)
        m_host.beep();
}

bool AnalogInputPage::eventFilter(QObject *watched, QEvent *event)
{
    AnalogDetailForm &f = *m_form;
    // No branch for the focus returns early: the event still reaches the control, which gets the
    // focus as usual.
    if (event->type() == QEvent::FocusIn) {
        // Entering a setpoint box clears the status text only while its
        // pair is in order.
        const auto inOrder = [](const auto &pair) {
            // An empty box counts as 0, so an empty lower and a 50 in the upper box are compared
            // as 0 and 50.
            return setpointsInOrder(pair[0]->value().value_or(0), pair[1]->value().value_or(0));
        };
        if (watched == f.setpoint[0] || watched == f.setpoint[1]) {
            if (inOrder(f.setpoint))
                m_host.setStatusText(QString());
        } else if (watched == f.setpointRpm[0] || watched == f.setpointRpm[1]) {
            if (inOrder(f.setpointRpm))
                m_host.setStatusText(QString());
        } else if (watched == f.description) {
            // Queued so that it runs after the focus event and a mouse click that caused it; a
            // click handled later would drop the selection at once.
            QMetaObject::invokeMethod(f.description, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (watched == f.comments) {
            QMetaObject::invokeMethod(f.comments, &QPlainTextEdit::selectAll, Qt::QueuedConnection);
        } else if (auto *box = qobject_cast<pagekit::NumberBox *>(watched); box && box->inRange()) {
            m_host.setStatusText(QString());
        }
    }
    if (watched == f.signal && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the one on the number pad. The result true keeps the
        // key from the signal box.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter copies the list's text as it is.
            setDescriptionByUser(f.signal->currentText());
            return true;
        }
    }
    // A result of true withholds the key from the line edit. Text that comes in without key
    // presses, such as a paste by mouse, is checked in onDescriptionEdited.
    if (watched == f.description && event->type() == QEvent::KeyPress)
        return filterUnitKey(f.description, static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

} // namespace inputs::ui
