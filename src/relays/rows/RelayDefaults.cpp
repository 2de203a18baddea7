/*
 * Fills the two relay collections of a new setup, adding entries in number order and returning the
 * first failure, which leaves the entries added so far in place. Terminal card entries must be
 * added before giveFunction runs, because it looks them up by number.
 */
#include "RelayDefaults.h"

#include "common/Messages.h"

namespace relays::rows {

namespace {

constexpr int kTerminalCardNames = 6000;

Status giveFunction(setup::Relays entries, int number, int code)
{
    auto entry = entries.Item(number);
    if (!entry)
        return Status::fail(QStringLiteral("Terminal card relay %1 is missing.").arg(number));
    // The code first, then the in-use state, as a new entry of the unit.
    Status s = entry->SetFunctionCode(quint8(code));
    if (s)
        s = entry->SetInUse(true);
    return s;
}

} // namespace

Status setDefaultRelayCardRelays(setup::Setup &project)
{
    for (int n = 1; n <= kRelayCardEntries; ++n) {
        const auto added = project.RelayCardRelays().Add(n, QString(), QString());
        if (!added)
            return Status::fail(added.error());
    }
    return Status::ok();
}

Status setDefaultTerminalCardRelays(setup::Setup &project)
{
    for (int n = 1; n <= 2; ++n) {
        // The name's message number follows from the entry number: entry 2 takes 6000 + 2 - 1 =
        // 6001.
        const auto added =
            project.TerminalCardRelays().Add(n, QString(), messages::LoadMessage(kTerminalCardNames + n - 1));
        if (!added)
            return Status::fail(added.error());
    }
    Status s = giveFunction(project.TerminalCardRelays(), 1, kK7Function);
    if (s)
        s = giveFunction(project.TerminalCardRelays(), 2, kK9Function);
    return s;
}

} // namespace relays::rows
