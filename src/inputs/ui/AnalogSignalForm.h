#pragma once

// The signal form of the analog page: what the input on view reads (its
// input type: a terminal of the unit or a signal of the engine bus), the
// engine-bus signal and its unit, the description and the typed units.
// Every change goes into the input on view of the page's list at once.

#include "inputs/InputLists.h"

#include "common/Result.h"

#include <QObject>

#include <functional>
#include <optional>

namespace pagekit {
class ItemBinder;
class PageHost;
} // namespace pagekit
namespace setup {
class AnalogInput;
}
namespace inputs {
class AnalogPanels;
}

namespace inputs::ui {

class AnalogDetailForm;
class InputDialogs;

class AnalogSignalForm : public QObject {
    Q_OBJECT
public:
    // dialogs gives the page's windows as they stand (tests put in their own).
    AnalogSignalForm(AnalogDetailForm &form, AnalogPanels &panels, pagekit::PageHost &host,
                     pagekit::ItemBinder &items, std::function<InputDialogs &()> dialogs,
                     QObject *parent = nullptr);

    // The input-type list of a kind; selectFirst, or the type chosen before
    // where the new list has it.
    void fillInputTypes(int kind, bool selectFirst);
    // The input-type list of a channel, keeping the type chosen before.
    void fillInputTypesOf(int channel);
    // The entry of an input type; -1 when the loaded list lacks it.
    int positionOfType(int inputType) const;

    // The empty form of no input.
    void clear();
    // Before the bound boxes show the input: its type with the controls of
    // that type, and its engine-bus signal chosen in the list (the limits
    // count from its offset).
    void prepare(const setup::AnalogInput &input);
    // After them: the description and units, and the range of a chosen
    // signal in the sensor range boxes.
    void show(const setup::AnalogInput &input);
    // The controls of a terminal or an engine-bus type (the graph stays for
    // a terminal input with an RPM-dependent action).
    void applyInputTypeControls(int inputType, int action);
    // The engine-bus signal list from the catalogue, with a new map.
    void fillSignalList();

    // The description as the user's edit gives it (Shift with the Active
    // box, a signal's name).
    void setDescriptionByUser(const QString &text);

signals:
    // The panels changed: the page gives the controls their states.
    void panelsChanged();
    // The input's type changed: the page rebuilds its action list.
    void inputTypeChanged(int inputType);
    // The detail area must follow the input again.
    void arrangementNeeded();
    // The row of the input shows its stored texts again.
    void rowChanged(int channel);

private:
    std::optional<setup::AnalogInput> input() const;
    void onInputTypeChosen(int position);
    void onSignalChosen(int position);
    void onEngineBusUnitsChosen(int position);
    void onDescriptionEdited(const QString &text);
    void onUnitsEdited(const QString &text);
    void loadEngineBusUnits(const QString &definition, const setup::AnalogInput &input);
    void showOwnUnits(const setup::AnalogInput &input);
    void storeSignalChoice(setup::AnalogInput &input, const QString &definition, const QString &alternative);
    QString signalDefinition(int position) const;
    void storeResult(const common::Status &stored);

    bool eventFilter(QObject *watched, QEvent *event) override;

    AnalogDetailForm &m_form;
    AnalogPanels &m_panels;
    pagekit::PageHost &m_host;
    pagekit::ItemBinder &m_items;
    std::function<InputDialogs &()> m_dialogs;
    CodedList m_types;
};

} // namespace inputs::ui
