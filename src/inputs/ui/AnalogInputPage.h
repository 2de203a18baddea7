#pragma once

// The Analog inputs page: the list of the 17 analog inputs and the detail
// area of the selected one. Every change of a control is written into the
// selected input of the setup at once; the rules live in
// inputs/AnalogInputRules.h and inputs/AnalogPanels.h.

#include "InputListAnswers.h"
#include "ShownValues.h"

#include "inputs/AnalogPanels.h"
#include "inputs/InputLists.h"

#include "common/Messages.h"
#include "pagekit/Page.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <optional>

namespace pagekit {
class NumberBox;
}
namespace setup {
class AnalogInput;
}

class QAbstractButton;

namespace inputs::ui {

class AnalogDetailForm;
class InputDialogs;
class InputList;
class RpmGraphPanel;
class InputListPanel;

class AnalogInputPage : public QObject, public pagekit::Page, public InputListAnswers {
    Q_OBJECT
public:
    explicit AnalogInputPage(pagekit::PageHost &host);
    ~AnalogInputPage() override;

    // pagekit::Page
    QWidget *widget() override;
    common::Status setDefaults(setup::Setup &project) override;
    common::Status showSetup(setup::Setup &project) override;
    void clear() override;
    common::Status refresh(setup::Setup &project) override;
    bool validate() override;

    // The page's routines.
    void fillAnalogInputList();
    void fillAnalogActionCombo(int operationMode);
    // After the selected input's type changed: the restricted list of a
    // Classifiable project's J1939 input, or the operation mode's list.
    void setAnalogActionList(int newInputType);
    void fillAnalogInputTypeCombo(int kind, bool selectFirst);
    void setAnalogInputTypeList(int channel, bool selectFirst);
    void selectAnalogInput(int channel);
    void showAnalogInput(int channel);
    // The input on view may be left: its engine speeds in order (828) and
    // its sensor range and limits usable (820, 824). Unless quiet, the
    // first refusal is told and its box gets the focus.
    bool validateAnalogInput(bool quiet);
    void arrangeAnalogDetailPanels();
    // Shows the controls of a terminal or of an engine-bus input type.
    void showInputTypeForm(int inputType);
    // The Main page has converted the actions of the new mode already: the
    // page redraws every row and refills its lists.
    void showOperationMode();
    // The engine-bus signal list from the catalogue, with a new map.
    void fillAnalogJ1939Combo();
    // Selects the input's stored signal; with a signal selected the page
    // shows its range and the limits counted from its offset.
    void selectAnalogJ1939Parameter(const setup::AnalogInput &input);
    // The windows the page opens; tests put in their own.
    void setDialogs(std::unique_ptr<InputDialogs> dialogs);
    void refreshAnalogListRows();
    void updateAnalogCountCaption();

    InputList *list() const;
    AnalogDetailForm &form() const { return *m_form; }
    const AnalogPanels &panels() const { return m_panels; }

    // InputListOwner
    using InputListAnswers::host;
    void showInput(int channel) override;
    bool finishInput(int channel) override;
    void focusAfterActivation(int channel) override;
    void clearInput(int channel) override;
    bool dragMayStart() override { return validateAnalogInput(true); }
    common::Status copyInput(int sourceChannel, int targetChannel, bool move) override;
    void refreshRow(int channel) override;
    void afterDrop() override;

protected:
    QAbstractButton *activeBox() const override;
    void activeBoxClicked(bool ticked) override { onActiveClicked(ticked); }

private:
    bool rpmPointsValid(bool quiet);
    bool sensorRangeValid(bool quiet);
    std::optional<setup::AnalogInput> input(int channel) const;
    std::optional<setup::AnalogInput> selectedInput() const;
    int selectedChannel() const;
    bool classifiable() const;
    // Limits of a J1939 input count from its signal's offset.
    double limitOffset(const setup::AnalogInput &input) const;
    // The offset of the signal chosen in the engine-bus list (0 for none).
    double chosenSignalOffset(const QString &units) const;

    void clearAnalogControls();
    void setAnalogRowTexts(int channel);
    void updateAnalogRow(int channel);
    void showLimits(const setup::AnalogInput &input);
    void showDelayTexts();
    void showBox(pagekit::NumberBox *box, double value);
    QString takenText(pagekit::NumberBox *box) const;
    void renderPanels();

    // The user's edits.
    void onActiveClicked(bool ticked);
    void onInputTypeChosen(int position);
    // The controls of a terminal or an engine-bus type (the graph stays for
    // a terminal input with an RPM-dependent action).
    void applyInputTypeControls(int inputType, int action);
    void onSignalChosen(int position);
    void loadEngineBusUnits(const QString &definition, setup::AnalogInput &input);
    void onEngineBusUnitsChosen(int position);
    void storeSignalChoice(setup::AnalogInput &input, const QString &definition, const QString &alternative);
    QString signalDefinition(int position) const;
    void onActionChosen(int position);
    void onDirectionChosen(int position);
    void onRunDetectionClicked(bool ticked);
    void onRunOnlyClicked(bool ticked);
    void onDoubleScaleClicked(bool ticked);
    void onUnitsEdited(const QString &text);
    void onAlarmDelayEdited(double value);
    void onInitialDelayEdited(double value);
    void onLimitEdited(int box, double value);
    void onSensorEdited(bool maximum, double value);
    void onDescriptionEdited(const QString &text);
    void setDescriptionByUser(const QString &text);
    void onCommentsChanged();
    void takeStep(pagekit::NumberBox *box, double value);
    void storeResult(const common::Status &status);
    void connectControls();

    bool eventFilter(QObject *watched, QEvent *event) override;

    static constexpr int kDescriptionColumn = 2;
    static constexpr int kWarningBox = common::messages::OkOnly | common::messages::Exclamation;

    pagekit::PageHost &m_host;
    std::unique_ptr<InputDialogs> m_dialogs;
    std::unique_ptr<QWidget> m_widget;
    InputListPanel *m_panel;
    AnalogDetailForm *m_form;
    AnalogPanels m_panels;
    CodedList m_actions;
    QString m_actionTag;
    CodedList m_types;
    // The row whose input the detail area shows.
    int m_currentChannel = 0;
    // The engine speeds came from another RPM-dependent input.
    bool m_rpmPointsShared = false;
    ShownValues m_shown;
    RpmGraphPanel *m_rpmPanel = nullptr;
};

} // namespace inputs::ui
