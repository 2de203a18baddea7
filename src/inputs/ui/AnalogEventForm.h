#pragma once

// The event form of the analog page: the action of the input on view with
// the rules of a Classifiable project, the engine speeds that RPM-dependent
// inputs share and the additional RUN signal; the limit direction, and the
// options that go with an action (Additional Run Detection, Action on RUN
// Only, Double Scale). Every change goes into the input on view at once.

#include "inputs/InputLists.h"

#include "common/Result.h"

#include <QObject>
#include <QString>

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
class AnalogLimitsForm;

class AnalogEventForm : public QObject {
    Q_OBJECT
public:
    AnalogEventForm(AnalogDetailForm &form, AnalogPanels &panels, AnalogLimitsForm &limits,
                    pagekit::PageHost &host, pagekit::ItemBinder &items, QObject *parent = nullptr);

    // The action list of an operation mode.
    void fillActions(int operationMode);
    // After the input's type changed: the restricted list of a Classifiable
    // project's J1939 input, or the operation mode's list.
    void fillActionsAfterTypeChange(int newInputType);

    // The empty form of no input.
    void clear();
    void show(const setup::AnalogInput &input);

signals:
    // The panels changed: the page gives the controls their states.
    void panelsChanged();
    // The detail area must follow the input again.
    void arrangementNeeded();
    // A row's icon and texts follow its input again.
    void rowChanged(int channel);

private:
    std::optional<setup::AnalogInput> input() const;
    bool classifiable() const;
    void onActionChosen(int position);
    void onDirectionChosen(int position);
    void onRunDetectionClicked(bool ticked);
    void onRunOnlyClicked(bool ticked);
    void onDoubleScaleClicked(bool ticked);
    void selectAction(int action);
    void storeResult(const common::Status &stored);

    AnalogDetailForm &m_form;
    AnalogPanels &m_panels;
    AnalogLimitsForm &m_limits;
    pagekit::PageHost &m_host;
    pagekit::ItemBinder &m_items;
    CodedList m_actions;
    // Which action list is loaded (see inputs/AnalogActionLists.h).
    QString m_actionTag;
};

} // namespace inputs::ui
