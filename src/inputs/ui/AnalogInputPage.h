#pragma once

// The Analog inputs page: the list of the 17 analog inputs and the detail
// area of the one on view. The page wires the list, its item binder and the
// forms of the detail area: what the input reads (AnalogSignalForm), its
// event (AnalogEventForm) and its limits (AnalogLimitsForm); the rules live
// in inputs/AnalogInputRules.h and inputs/AnalogPanels.h.

#include "InputListAnswers.h"

#include "inputs/AnalogPanels.h"

#include "pagekit/Page.h"

#include <QObject>

#include <memory>
#include <optional>

namespace setup {
class AnalogInput;
}

class QAbstractButton;

namespace inputs::ui {

class AnalogDetailForm;
class AnalogEventForm;
class AnalogLimitsForm;
class AnalogSignalForm;
class InputDialogs;
class InputList;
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

    // The windows the page opens; tests put in their own.
    void setDialogs(std::unique_ptr<InputDialogs> dialogs);

    InputList *list() const;
    AnalogDetailForm &form() const { return *m_form; }

    // InputListOwner
    using InputListAnswers::host;
    void showInput(int channel) override;
    bool finishInput(int channel) override;
    void focusAfterActivation(int channel) override;
    void clearInput(int channel) override;
    bool dragMayStart() override;
    common::Status copyInput(int sourceChannel, int targetChannel, bool move) override;
    void refreshRow(int channel) override;
    void afterDrop() override;

protected:
    QAbstractButton *activeBox() const override;
    void activeBoxClicked(bool ticked) override;

private:
    std::optional<setup::AnalogInput> input(int channel) const;
    int channelOnView() const;

    void fillList();
    void clearControls();
    // The page's part of showing an input, before and after its bound boxes.
    void prepareInput(int channel);
    void arrange();
    void renderPanels();
    void setRowTexts(int channel);
    void updateRow(int channel);
    void refreshListRows();
    void updateCountCaption();
    // The Main page has converted the actions of the new mode already: the
    // page redraws every row and refills its lists.
    void showOperationMode();
    void onCommentsChanged();

    bool eventFilter(QObject *watched, QEvent *event) override;

    pagekit::PageHost &m_host;
    std::unique_ptr<InputDialogs> m_dialogs;
    std::unique_ptr<QWidget> m_widget;
    InputListPanel *m_panel;
    AnalogDetailForm *m_form;
    AnalogPanels m_panels;
    AnalogLimitsForm *m_limits = nullptr;
    AnalogSignalForm *m_signal = nullptr;
    AnalogEventForm *m_event = nullptr;
};

} // namespace inputs::ui
