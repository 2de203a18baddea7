#include "AnalogSignalForm.h"

#include "AnalogDetailForm.h"
#include "CodedCombo.h"
#include "InputDialogs.h"

#include "inputs/AnalogActionLists.h"
#include "inputs/AnalogInputRules.h"
#include "inputs/AnalogPanels.h"
#include "inputs/InputCodes.h"
#include "inputs/InputTypeChange.h"
#include "inputs/RpmSetpoints.h"
#include "inputs/SignalChoice.h"
#include "inputs/SignalOffset.h"

#include "common/Catalogue.h"
#include "common/J1939Scaling.h"
#include "common/KeyState.h"
#include "common/SignalMap.h"
#include "common/UnitCharset.h"
#include "common/ui/ComboBoxSink.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace inputs::ui {

namespace {

// A signal's name as the analog description takes it.
QString signalName(const QString &entryText)
{
    return fittedSignalDescription(entryText, setup::describe(setup::AnalogInputMember::Description).length,
                                   SignalBracket::Dropped);
}

} // namespace

AnalogSignalForm::AnalogSignalForm(AnalogDetailForm &form, AnalogPanels &panels, pagekit::PageHost &host,
                                   pagekit::ItemBinder &items, std::function<InputDialogs &()> dialogs,
                                   QObject *parent)
    : QObject(parent), m_form(form), m_panels(panels), m_host(host), m_items(items),
      m_dialogs(std::move(dialogs))
{
    AnalogDetailForm &f = m_form;
    f.description->setMaxLength(setup::describe(setup::AnalogInputMember::Description).length);
    leaveOutWhatTheUnitCannotShow(f.description, host);
    connect(f.inputType, &QComboBox::activated, this, &AnalogSignalForm::onInputTypeChosen);
    // A selection by program runs this one as the user's does.
    connect(f.signal, &QComboBox::currentIndexChanged, this, &AnalogSignalForm::onSignalChosen);
    connect(f.engineBusUnits, &QComboBox::activated, this, &AnalogSignalForm::onEngineBusUnitsChosen);
    connect(f.description, &QLineEdit::textEdited, this, &AnalogSignalForm::onDescriptionEdited);
    connect(f.units->lineEdit(), &QLineEdit::textEdited, this, &AnalogSignalForm::onUnitsEdited);
    connect(f.units, &QComboBox::activated, this, [this] { onUnitsEdited(m_form.units->currentText()); });
    f.description->installEventFilter(this);
    f.signal->installEventFilter(this);
}

std::optional<setup::AnalogInput> AnalogSignalForm::input() const
{
    pagekit::ProgramState &state = m_host.state();
    if (m_items.item() <= 0 || !state.hasSetup())
        return std::nullopt;
    return state.setup().analogInputs().item(m_items.item());
}

void AnalogSignalForm::storeResult(const common::Status &stored)
{
    // The controls only offer what the members hold; a refusal means the
    // setup kept its value, which the next show puts back on the page.
    if (!stored)
        m_host.beep();
}

// --- input type ---

void AnalogSignalForm::fillInputTypes(int kind, bool selectFirst)
{
    const std::optional<CodedList> types = analogInputTypeList(kind);
    if (!types)
        return;
    QComboBox *combo = m_form.inputType;
    const std::optional<int> remembered =
        combo->currentIndex() >= 0 ? std::optional<int>(combo->currentData().toInt()) : std::nullopt;
    m_types = *types;
    fillCodedCombo(combo, m_types, positionAfterReload(m_types, remembered, selectFirst));
    // The list keeps the width of the longest list it held (the first
    // channel's), so that another channel's shorter list moves nothing.
    combo->setMinimumWidth(std::max(combo->minimumWidth(), combo->sizeHint().width()));
}

void AnalogSignalForm::fillInputTypesOf(int channel)
{
    const pagekit::FillingScope filling(m_host.state());
    if (const std::optional<int> kind = analogTypeListKindOfChannel(channel))
        fillInputTypes(*kind, false);
}

int AnalogSignalForm::positionOfType(int inputType) const
{
    return positionOfCode(m_types, inputType);
}

void AnalogSignalForm::onInputTypeChosen(int position)
{
    auto in = input();
    if (!in || position < 0) {
        m_panels.setEnabled(AnalogPanel::Signal, false);
        emit arrangementNeeded();
        return;
    }
    pagekit::ProgramState &state = m_host.state();
    const int type = m_form.inputType->itemData(position).toInt();
    applyInputTypeControls(type, in->Action());
    // The signal list was filled anew and has no signal chosen yet.
    if (readsEngineBus(type))
        showOwnUnits(*in);
    {
        // The action list's rebuild leaves the filling flag as it found it.
        const bool filling = state.fillingControls();
        emit inputTypeChanged(type);
        state.setFillingControls(filling);
    }
    if (!state.fillingControls()) {
        const bool skipNotice = m_host.keysDown({common::vk::Shift}) || state.expertMode();
        if (const JumperNoticeKind kind = jumperNoticeKind(in->InputType(), type); kind && !skipNotice)
            m_dialogs().showJumperNotice(kind);
        storeResult(in->SetInputType(type));
        m_host.notifications().expansionInputsChanged();
    }
    emit arrangementNeeded();
}

void AnalogSignalForm::applyInputTypeControls(int inputType, int action)
{
    AnalogDetailForm &f = m_form;
    const bool engineBus = readsEngineBus(inputType);
    if (engineBus)
        fillSignalList();
    // A terminal input takes typed units and its own range; an engine-bus
    // input takes both from its signal.
    m_panels.setVisible(AnalogPanel::Signal, engineBus);
    m_panels.setEnabled(AnalogPanel::Signal, engineBus);
    m_panels.setVisible(AnalogPanel::EngineBusUnits, engineBus);
    m_panels.setEnabled(AnalogPanel::EngineBusUnits, engineBus);
    m_panels.setVisible(AnalogPanel::Units, !engineBus);
    m_panels.setEnabled(AnalogPanel::Units, !engineBus);
    f.sensorMin->setReadOnly(engineBus);
    f.sensorMax->setReadOnly(engineBus);
    m_panels.setVisible(AnalogPanel::LowerSetpoint, false);
    m_panels.setVisible(AnalogPanel::UpperSetpoint, false);
    m_panels.setVisible(AnalogPanel::RpmGraph, !engineBus && isRpmDependent(action));
    if (!engineBus)
        m_host.state().analogSignals() = common::SignalMap();
    emit panelsChanged();
}

// --- showing ---

void AnalogSignalForm::clear()
{
    AnalogDetailForm &f = m_form;
    f.description->clear();
    f.units->setEditText(QString());
    f.setUnitCaptions(QString());
    if (const int position = positionOfType(Current4To20mA); position >= 0)
        f.inputType->setCurrentIndex(position);
    // The controls of the type shown, not those of the input shown before.
    applyInputTypeControls(f.inputType->currentIndex() >= 0 ? f.inputType->currentData().toInt()
                                                            : int(Current4To20mA),
                           NoAction);
    f.signal->setCurrentIndex(-1);
}

void AnalogSignalForm::prepare(const setup::AnalogInput &in)
{
    AnalogDetailForm &f = m_form;
    fillInputTypesOf(in.traceChannel());
    // A value the loaded list lacks leaves the list's selection as it was.
    if (const int position = positionOfType(in.InputType()); position >= 0)
        f.inputType->setCurrentIndex(position);
    applyInputTypeControls(in.InputType(), in.Action());
    {
        // Every showing selects anew, so the units list is always loaded.
        const QSignalBlocker quiet(f.signal);
        f.signal->setCurrentIndex(-1);
    }
    if (in.InputType() != J1939)
        return;
    const double key = storedSignalKey(in.Signal());
    const int position = key != 0 ? m_host.state().analogSignals().getJDataPosition(key) : -1;
    if (position < 0 || position >= f.signal->count()) {
        showOwnUnits(in);
        return;
    }
    f.signal->setCurrentIndex(position);
}

void AnalogSignalForm::showOwnUnits(const setup::AnalogInput &in)
{
    // No signal, no units to offer: the list shows the input's own unit,
    // never the one of the input shown before.
    QComboBox *units = m_form.engineBusUnits;
    const QSignalBlocker quiet(units);
    units->clear();
    if (const QString own = in.Units().trimmed(); !own.isEmpty())
        units->addItem(own);
}

void AnalogSignalForm::show(const setup::AnalogInput &in)
{
    AnalogDetailForm &f = m_form;
    f.description->setText(in.Description());
    f.units->setEditText(in.Units().trimmed());
    f.setUnitCaptions(in.Units().trimmed());
    const int position = f.signal->currentIndex();
    if (in.InputType() != J1939 || position < 0)
        return;
    // The range comes from the chosen signal.
    pagekit::ProgramState &state = m_host.state();
    const SignalRange range = signalScale(state.catalogue(), state.analogSignals().getJData(position),
                                          f.engineBusUnits->currentText())
                                  .value_or(SignalRange{});
    f.sensorMin->setValue(range.offset);
    f.sensorMax->setValue(range.maximum);
}

// --- signal and unit ---

void AnalogSignalForm::fillSignalList()
{
    QComboBox *list = m_form.signal;
    const QSignalBlocker quiet(list);
    list->clear();
    pagekit::ProgramState &state = m_host.state();
    state.analogSignals() = common::SignalMap();
    if (const common::Catalogue *catalogue = state.catalogue()) {
        common::ui::ComboBoxSink sink(*list);
        catalogue->fillJCombo(sink, state.analogSignals(), QStringLiteral("analog"));
    }
    list->setCurrentIndex(-1);
}

QString AnalogSignalForm::signalDefinition(int position) const
{
    pagekit::ProgramState &state = m_host.state();
    const common::Catalogue *catalogue = state.catalogue();
    if (!catalogue || position < 0)
        return QString();
    return catalogue->getJFieldsFromID(state.analogSignals().getJData(position));
}

void AnalogSignalForm::loadEngineBusUnits(const QString &definition, const setup::AnalogInput &in)
{
    QComboBox *units = m_form.engineBusUnits;
    {
        const QSignalBlocker quiet(units);
        units->clear();
        common::ui::ComboBoxSink sink(*units);
        common::Catalogue::unitsToCombo(definition, sink);
        units->setCurrentIndex(-1);
    }
    if (units->count() == 0)
        return;
    // The main unit first: on the user's choice it stores the new signal's
    // main unit, which the input's unit then names.
    units->setCurrentIndex(0);
    if (const QString stored = in.Units(); !stored.isEmpty()) {
        if (const int position = units->findText(stored, Qt::MatchExactly); position >= 0)
            units->setCurrentIndex(position);
    }
}

void AnalogSignalForm::onSignalChosen(int position)
{
    auto in = input();
    if (!in || position < 0)
        return;
    AnalogDetailForm &f = m_form;
    const bool shift = m_host.keysDown({common::vk::Shift});
    if (shift)
        setDescriptionByUser(signalName(f.signal->currentText()));
    const QString definition = signalDefinition(position);
    if (m_host.state().fillingControls()) {
        loadEngineBusUnits(definition, *in);
        return;
    }
    // The signal's main unit is stored below with its scaling; the units
    // list takes only the user's choice, so loading it stores nothing.
    loadEngineBusUnits(definition, *in);
    storeSignalChoice(*in, definition, QString());
    if (!shift)
        setDescriptionByUser(signalName(f.signal->itemText(position)));
    m_items.showAll();
}

void AnalogSignalForm::onEngineBusUnitsChosen(int position)
{
    if (position < 0)
        return;
    auto in = input();
    if (!in)
        return;
    if (in->InputType() == J1939 && m_form.signal->currentIndex() >= 0) {
        const QString definition = signalDefinition(m_form.signal->currentIndex());
        storeSignalChoice(
            *in, definition,
            common::Catalogue::getAlternativeNode(definition, m_form.engineBusUnits->currentText()));
    }
    m_items.showAll();
}

void AnalogSignalForm::storeSignalChoice(setup::AnalogInput &in, const QString &definition,
                                         const QString &alternative)
{
    // A definition the catalogue lacks or cannot give numbers for stores
    // nothing.
    const auto choice = chosenAnalogSignal(definition, alternative, in.Signal());
    if (!choice)
        return;
    storeResult(in.SetUnits(choice->units));
    if (choice->refusal)
        m_dialogs().showWarningText(common::j1939::scalingRefusalText(*choice->refusal));
    storeResult(in.SetSensorMin(choice->sensorMin));
    storeResult(in.SetSensorMax(choice->sensorMax));
    storeResult(in.SetSignal(choice->record));
}

// --- description and units ---

void AnalogSignalForm::onDescriptionEdited(const QString &text)
{
    auto in = input();
    if (!in)
        return;
    if (!common::unitTakesText(text)) {
        // Refused as a whole. Putting the stored text back is no edit of
        // the user's, so it stores nothing and starts no second round, also
        // when the stored text came from a project written elsewhere.
        m_host.beep();
        m_form.description->setText(in->Description());
        return;
    }
    storeResult(in->SetDescription(text));
    // The row shows what is stored, also after a refusal.
    emit rowChanged(in->traceChannel());
    m_form.longDescriptionNotice->setVisible(descriptionTooLong(in->Active(), in->Description()));
}

void AnalogSignalForm::setDescriptionByUser(const QString &text)
{
    // The box keeps as many characters as a description holds; what it
    // shows is what is stored (a longer signal name gives its beginning).
    m_form.description->setText(text);
    onDescriptionEdited(m_form.description->text());
}

void AnalogSignalForm::onUnitsEdited(const QString &text)
{
    if (auto in = input()) {
        if (const common::Status stored = in->SetUnits(text); !stored) {
            // A unit the unit cannot show is refused whole; the box shows
            // what is stored.
            m_host.setStatusText(unitsRefusedText(text));
            m_host.beep();
            m_form.units->setEditText(in->Units());
            m_form.setUnitCaptions(in->Units());
            return;
        }
    }
    m_form.setUnitCaptions(text);
}

bool AnalogSignalForm::eventFilter(QObject *watched, QEvent *event)
{
    AnalogDetailForm &f = m_form;
    if (watched == f.description && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(f.description, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (watched == f.signal && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter copies the list's text as it is.
            setDescriptionByUser(f.signal->currentText());
            return true;
        }
    }
    if (watched == f.description && event->type() == QEvent::KeyPress)
        return filterUnitKey(f.description, static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

} // namespace inputs::ui
