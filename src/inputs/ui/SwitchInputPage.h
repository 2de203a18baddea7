#pragma once

// The Switch inputs page: the list of the 12 switch inputs and the detail
// area of the input on view. The detail controls are bound to the members
// of the input on view (the list's item binder), so every edit is written
// into that input at once; the rules that keep an input consistent live in
// inputs/SwitchInputRules.h.

#include "InputListAnswers.h"

#include "inputs/InputLists.h"

#include "common/Result.h"
#include "pagekit/Page.h"

#include <QObject>

#include <memory>
#include <optional>
#include <utility>

namespace setup {
class Setup;
class SwitchInput;
} // namespace setup

class QAbstractButton;

namespace inputs::ui {

class InputList;
class InputListPanel;
class SwitchDetailEdits;
class SwitchDetailForm;
class SwitchSignalList;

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
    void activeBoxClicked(bool ticked) override;

private:
    std::optional<setup::SwitchInput> input(int channel) const;
    int selectedChannel() const;

    void bindDetail();
    void fillSwitchInputList();
    void fillSwitchInputTypeCombo(int kind);
    void fillSwitchActionCombo(int channel);
    // The action and input-type lists of a channel, and the rows its types
    // need.
    void fillChannelLists(int channel);
    void resetSwitchCombos();
    void selectSwitchInput(int channel);
    // The Main page has converted the actions of the new mode already: the
    // page redraws every row and refills its lists.
    void showOperationMode();
    // What the detail area and the row show besides the bound values: the
    // initial delay's use, the notices, the run-only caption and the row.
    void showDetailState(int channel);
    void refreshRows();
    void updateSwitchCountCaption();

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    InputListPanel *m_panel;
    SwitchDetailForm *m_form;
    std::unique_ptr<SwitchSignalList> m_signals;
    std::unique_ptr<SwitchDetailEdits> m_edits;
    CodedList m_actions;
    // The operation mode and Classifiable flag whose action lists the
    // action list's width was taken from.
    std::optional<std::pair<int, bool>> m_actionWidthOf;
    CodedList m_types;
};

} // namespace inputs::ui
