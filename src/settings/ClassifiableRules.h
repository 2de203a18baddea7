#pragma once

// When a project may be marked Classifiable: no input may shut the engine
// down without the supervision the classification societies require. A
// switch input on channels 1 to 6 may shut down only with broken-wire
// detection, one on channels 7 to 12 not at all, and an analog input may
// not shut down below its limit.
//
// Two tests with different strictness: the eligibility decides whether the
// check box may be used at all, the tick test runs when the user ticks it
// and also refuses inactive switch inputs and analog shutdowns above the
// limit, so that a later activation cannot make the project unsafe.

#include <QList>
#include <QString>
#include <QStringList>

namespace setup {
class Setup;
}

namespace settings::classifiable {

// The channels that keep a project from being Classifiable, in channel order.
struct Offenders {
    QList<int> switchChannels;
    QList<int> analogChannels;
    bool any() const { return !switchChannels.isEmpty() || !analogChannels.isEmpty(); }
};

// "2, 4"; "" for no channel.
QString channelList(const QList<int> &channels);

// The eligibility test over the active inputs.
Offenders eligibilityOffenders(const setup::Setup &project);
// "" when eligible, else "Disabled due to Switch Input Channel 3 and Analog
// Input Channels 2, 4" (either part alone when the other is empty).
QString ineligibilityReason(const Offenders &offenders);
// The debug status line: "DI: 3; AI: 2, 4".
QString debugText(const Offenders &offenders);

// The outcome of a tick of the check box.
struct Tick {
    Offenders offenders;
    // Inactive analog inputs whose shutdown action was set to None.
    QList<int> clearedAnalogChannels;
    // 0 when the tick stands; else the message that refuses it (168 for at
    // most one analog channel, 169 for more) with its arguments: the analog
    // channels, the switch channels and "Channel" or "Channels" for them.
    int messageId = 0;
    QStringList arguments;
};
// Tests the project against the tick's rules. Whatever the outcome, every
// inactive analog input with a shutdown kind of action loses that action,
// so an input switched on later starts without one.
Tick tick(setup::Setup &project);

// The text of the refusal: the message with its arguments, leaving out the
// line of a kind of channel that no channel of concerns; "" when the tick
// stands.
QString refusalText(const Tick &tick);

// The state of the check box after the eligibility is applied to it.
struct BoxState {
    bool enabled = false;
    bool checked = false;
};
// An eligible box is usable exactly while the Main page is on view and is
// ticked when setValue asks for it; an ineligible box is cleared and locked.
BoxState boxState(bool eligible, bool mainPageOnView, bool setValue, bool checked);

// The text of the status-bar panel "CLASSIFIABLE".
QString panelText(bool classifiable);

} // namespace settings::classifiable
