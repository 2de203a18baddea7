#pragma once

// The calls one page makes on another, by name. A page that changes
// something another page shows emits the notification; the page named in
// its comment answers it by connecting in its constructor. Nobody else
// connects, so each cross-page call has one answerer to look up here.
// All connections are direct: the answer has run when emit returns.

#include <QObject>

namespace pagekit {

class Notifications : public QObject {
    Q_OBJECT
signals:
    // The operation mode changed from or to Emergency (emergency = the new
    // mode is Emergency). The Main page sends it after it has turned the
    // inputs' shutdown actions into alarms. Answered by the switch and
    // analog input pages: rows redrawn, action lists refilled.
    void operationModeChanged(bool emergency);

    // An input's active state, action, broken-wire detection or limit
    // direction changed. Answered by the Main page: Classifiable
    // eligibility is decided anew.
    void classifiableInputsChanged();

    // A project file written before the Classifiable setting existed is
    // being opened. Answered by the Main page: the project counts as not
    // eligible and the check box follows that, until the eligibility is
    // decided anew from the inputs (which showing the pages does).
    void classifiableRuledOut();

    // An analog input of the expansion card (channels 6 to 11) changed its
    // active state or input type. Answered by the relays page: the shared
    // entries 12 to 14 of the relay card are ghosted or shown again.
    void expansionInputsChanged();

    // Switch or analog inputs changed what the Additional RUN detection
    // list shows. Answered by the speed sensor page: it refills the list.
    void runSignalsChanged();

    // One input's row must show its input anew (the Additional RUN
    // detection list changed the input). Answered by the switch,
    // respectively the analog input page.
    void switchRowChanged(int channel);
    void analogRowChanged(int channel);
    // The rows of the analog input list must be redrawn (the engine-bus
    // read options were added, a catalogue list changed). Answered by the
    // analog input page.
    void analogRowsChanged();

    // A new setup has its defaults (start-up, New, Close, before a
    // receive): the engine-bus read entries join the lists that offer them,
    // each only when the message library holds its text, never twice.
    // Answered by the battery page (start battery voltage) and the speed
    // sensor page (both pickup-source lists) with
    // settings::cataloguelists::addMissingEntries.
    void canReadOptionsRequested();

    // Both relay lists must show the setup as it stands (before a print).
    // Answered by the relays page.
    void relayListsRefreshRequested();

    // A new setup is about to be made (New, Close, before a receive).
    // Answered by the input pages: detail panels and type lists reset.
    void newSetupComing();

    // A setup was received from or transmitted to the unit and recorded in
    // the setup. Answered by the Main page: its last-known-status line.
    void transferRecorded();

    // A setup was transmitted. Answered by the settings editors: the backup
    // system overview opens (the sender skips this while Shift is held or
    // in expert mode).
    void setupTransmitted();
};

} // namespace pagekit
