#pragma once

// Opening a link to the unit and unlocking it for writing, shared by the
// one-operation routines and the transfers.

#include "SerialLink.h"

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

// Unlocks the unit for writing through word 0 and, whatever happens after,
// releases it again (writes 0 to word 0) when it ends: once the unlock value
// has been written the unit is never left unlocked by us. Declare it after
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

private:
    SerialLink &m_link;
    common::Status m_status;
};

} // namespace unitlink
