#pragma once

// The Switch inputs page: the list of the 12 switch inputs and the detail
// area of the selected one. Every change of a control is written into the
// selected input of the setup at once; the rules that keep an input
// consistent live in inputs/SwitchInputRules.h.

#include "InputListAnswers.h"

#include "inputs/InputLists.h"

#include "pagekit/Page.h"

#include <QObject>

#include <memory>
#include <optional>

class QSplitter;

namespace setup {
class SwitchInput;
}

class QAbstractButton;

namespace inputs::ui {

class InputList;
class InputListPanel;
class SwitchDetailForm;

class SwitchInputPage : public QObject, public pagekit::Page, public InputListAnswers {
    Q_OBJECT
public:
    explicit SwitchInputPage(pagekit::PageHost &host);
    ~SwitchInputPage() override;

    // pagekit::Page
    QWidget *widget() override;
    common::Status setDefaults(setup::Setup &project) override;
    common::Status showSetup(setup::Setup &project) override;
    void clear() override;
    common::Status refresh(setup::Setup &project) override;
    bool validate() override;

    // The page's routines that other pages and the main window reach
    // through the host's notifications.
    void fillSwitchInputList();
    void fillSwitchInputTypeCombo(int kind, bool reset);
    // The Main page has converted the actions of the new mode already: the
    // page redraws every row and refills its lists.
    void showOperationMode();
    void selectSwitchInput(int channel);
    // The engine-bus signal list from the catalogue, with a new map.
    void fillSwitchJ1939Combo();
    // Selects the input's stored signal (none for another type than J1939,
    // no signal or one the list lacks).
    void selectSwitchJ1939Parameter(const setup::SwitchInput &input);
    bool validateSwitchInputDelays();

    InputList *list() const;
    SwitchDetailForm &form() const { return *m_form; }

    // InputListOwner
    using InputListAnswers::host;
    void showInput(int channel) override;
    void focusAfterActivation(int channel) override;
    void clearInput(int channel) override;
    common::Status copyInput(int sourceChannel, int targetChannel, bool move) override;
    void refreshRow(int channel) override;
    void afterDrop() override { updateSwitchCountCaption(); }

protected:
    QAbstractButton *activeBox() const override;
    void activeBoxClicked(bool ticked) override { onActiveClicked(ticked); }

private:
    std::optional<setup::SwitchInput> input(int channel) const;
    std::optional<setup::SwitchInput> selectedInput() const;
    int selectedChannel() const;
    bool classifiable() const;

    void resetSwitchDetailControls();
    void resetSwitchCombos();
    void fillSwitchActionCombo(int channel);
    void showSwitchInput(int channel);
    void showDetailState();
    void setSwitchListItemTexts(int channel);
    void refreshSwitchListRows();
    void updateSwitchCountCaption();
    void arrangeSwitchDetailControls(bool oneInputType);
    void applyClassifiableBrokenWireRule();

    // The user's edits.
    void onActiveClicked(bool ticked);
    void onActionChosen(int position);
    void onSwitchTypeChosen(int position);
    void onInputTypeChosen(int position);
    // The signal list for an engine-bus type; none for the terminal.
    void applySwitchTypeControls(int inputType);
    void onSignalChosen(int position);
    void onAlarmOnRunOnlyClicked(bool ticked);
    void onDelayEdited(double value);
    void onInitialDelayEdited(double value);
    void onBrokenWireClicked(bool ticked);
    void onRunDetectionClicked(bool ticked);
    void onDescriptionEdited(const QString &text);
    void setDescriptionByUser(const QString &text);
    void onCommentsChanged();
    void storeSwitchType(int switchType);
    void storeResult(const common::Status &status);
    void connectControls();

    bool eventFilter(QObject *watched, QEvent *event) override;

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    InputListPanel *m_panel;
    SwitchDetailForm *m_form;
    CodedList m_actions;
    CodedList m_types;
};

} // namespace inputs::ui
