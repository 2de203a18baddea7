#pragma once

// Opening a link to the unit, unlocking it for writing and locking it again,
// shared by the one-operation routines and the transfers.

#include "SerialLink.h"

#include <utility>

namespace unitlink {

// The unit's line settings.
inline constexpr const char *kUnitLineSettings = "9600,o,8,1";

// Who opens the link: a one-operation routine takes a quick look (no
// retries, the plain reply time); a transfer retries damaged exchanges and
// gives the unit three times the reply time.
enum class LinkUse { OneOperation, Transfer };

// Sets up the link in its calling order for the configured port ("CommPort"
// read now) and opens it.
common::Status openUnitLink(SerialLink &link, LinkUse use);

// Gives an open link the transfer's retries and reply time.
void useTransferRetries(SerialLink &link);

// Writes 0 to word 0, which locks the unit again: left unlocked it takes
// writes from anyone, so the write is asked up to kReleaseTries times, each
// with the link's own retries. Ok once one of them was answered.
inline constexpr int kReleaseTries = 3;
common::Status releaseUnit(SerialLink &link, int tries = kReleaseTries);

// True when the link's last failure was the unit refusing the request (an
// exception reply), not a reply that did not come or came damaged.
bool refusedByUnit(const SerialLink &link);

// Messages (message library ids) for a change that may have left the unit
// unlocked.
namespace lockmessages {
// "%1, but the Control Unit could not be locked again!": %1 says what was
// changed ("The Log was deleted").
inline constexpr int kChangedButUnlocked = 9381;
// The Control Unit could not be locked again and may still be unlocked.
inline constexpr int kMayBeUnlocked = 9382;
} // namespace lockmessages

// What a change made on the unlocked unit came to: the change itself, and
// whether the unit may still be unlocked because the release got no answer
// after the unlock value had reached it.
struct UnitChange {
    common::Status change = common::Status::ok();
    bool mayBeUnlocked = false;

    // A change refused before the unit was unlocked.
    static UnitChange refused(const common::Status &reason) { return {reason, false}; }
    // Done, and the unit locked again.
    bool isOk() const { return change.isOk() && !mayBeUnlocked; }
    explicit operator bool() const { return isOk(); }
    // The change's reason, or that the unit may still be unlocked.
    QString error() const;
};

// Unlocks the unit for writing through word 0 and locks it again (release(),
// or the destructor on every way out): once the unlock value has been written
// the unit is never left unlocked by us without saying so. Declare it after
// the link, so that it releases before the link closes.
class UnlockedUnit {
public:
    explicit UnlockedUnit(SerialLink &link);
    ~UnlockedUnit();
    UnlockedUnit(const UnlockedUnit &) = delete;
    UnlockedUnit &operator=(const UnlockedUnit &) = delete;

    // Ok when the unlock value read back; else the reason.
    const common::Status &status() const { return m_status; }
    explicit operator bool() const { return m_status.isOk(); }

    // Locks the unit again, retried as a transfer releases it; true when
    // the unit may still be unlocked (the release got no answer although
    // the unit had answered the unlock).
    bool release();

private:
    SerialLink &m_link;
    common::Status m_status;
    bool m_unlockAnswered = false;
    bool m_released = false;
};

// Unlocks the unit on the open link, runs the exchange and locks the unit
// again: the exchange's outcome and whether the unit may still be unlocked.
template <typename Exchange> UnitChange changeUnlocked(SerialLink &link, Exchange &&exchange)
{
    UnlockedUnit unlocked(link);
    UnitChange outcome;
    outcome.change = unlocked ? exchange(link) : unlocked.status();
    outcome.mayBeUnlocked = unlocked.release();
    return outcome;
}

// Opens a one-operation link on the configured port and runs the exchange
// with the unit unlocked (changeUnlocked); the link closes last. A link
// that does not open refuses the change.
template <typename Exchange> UnitChange unlockedExchange(Exchange &&exchange)
{
    SerialLink link;
    if (const common::Status opened = openUnitLink(link, LinkUse::OneOperation); !opened)
        return UnitChange::refused(opened);
    return changeUnlocked(link, std::forward<Exchange>(exchange));
}

} // namespace unitlink
