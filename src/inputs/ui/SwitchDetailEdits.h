#pragma once

// What the switch page does with the user's edits in its detail area
// beyond storing them into the input on view: the messages of the rules,
// the contact that follows the action, the Classifiable rules, the Shift
// click on Active, the engine-bus signal choice, and the keys and focus of
// the text boxes. The rules themselves are inputs/SwitchInputRules.h.

#include "common/Result.h"

#include <QObject>

namespace pagekit {
class ItemBinder;
class PageHost;
} // namespace pagekit
namespace setup {
class Setup;
}

namespace inputs::ui {

class SwitchDetailForm;
class SwitchSignalList;

class SwitchDetailEdits : public QObject {
    Q_OBJECT
public:
    SwitchDetailEdits(pagekit::PageHost &host, SwitchDetailForm &form, pagekit::ItemBinder &items,
                      SwitchSignalList &signalList);

    // The stores that a rule may refuse (it has told the user why).
    common::Status storeAction(setup::Setup &project, int channel, int action);
    common::Status storeBrokenWire(setup::Setup &project, int channel, bool ticked);
    // The rules that follow a stored edit.
    void afterActiveEdit(int channel);
    void afterActionEdit(int channel);
    void afterSwitchTypeEdit(int channel);
    void afterBrokenWireEdit(int channel);
    // A Classifiable project's Shutdown input on channels 1 to 6 gets
    // broken-wire detection, also when it is shown.
    void applyClassifiableBrokenWireRule(int channel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onSignalChosen(int position);
    void setDescriptionByUser(const QString &text);
    bool classifiable() const;
    bool shiftHeld() const;

    pagekit::PageHost &m_host;
    SwitchDetailForm &m_form;
    pagekit::ItemBinder &m_items;
    SwitchSignalList &m_signals;
};

} // namespace inputs::ui
