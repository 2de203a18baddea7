/*
 * Opens the serial link to the unit and guards the time it is writable. UnlockedUnit writes the
 * unlock value to word 0 and reads it back; releasing writes 0 there. Whether the unit answered
 * the unlock decides how hard the release tries and whether its failure is reported.
 */
#include "UnitAccess.h"

#include "LinkRoutineHooks.h"
#include "UnitConstants.h"
#include "UnitMemoryMap.h"
#include "common/ProgramSettingsValues.h"

#include <modbus/modbus.h>

namespace unitlink {

namespace {

constexpr int kReplyMs = 240;
constexpr int kTransferRetries = 3;
constexpr int kTransferReplyFactor = 3;

} // namespace

common::Status openUnitLink(SerialLink &link, LinkUse use)
{
    const bool transfer = use == LinkUse::Transfer;
    if (link.isOpen())
        return common::Status::fail(QStringLiteral("The link is open already."));
    link.setSettings(QString::fromLatin1(kUnitLineSettings));
    link.setPort(common::programsettings::getCommPort());
    link.setOptionA(kReplyMs);
    if (const LinkRoutineHooks &hooks = linkRoutineHooks(); hooks.replyMs)
        link.setReplyTimeSource(hooks.replyMs);
    // A transfer waits up to 240 x 3 = 720 ms for a reply unless a hook supplies the reply time.
    link.setOptionB(transfer ? kTransferRetries : 0);
    link.setOptionC(transfer ? kTransferReplyFactor : 1);
    const common::Status opened = link.open();
    link.setStatus(false);
    return opened;
}

void useTransferRetries(SerialLink &link)
{
    link.setOptionB(kTransferRetries);
    link.setOptionC(kTransferReplyFactor);
}

common::Status releaseUnit(SerialLink &link, int tries)
{
    // Starts as a failure, so a closed link or zero tries never reads as released.
    common::Status released = common::Status::fail(QStringLiteral("The link is not open."));
    for (int t = 0; t < tries && link.isOpen(); ++t) {
        released = link.writeWord(kHandshakeWord, 0);
        if (released)
            break;
    }
    return released;
}

bool refusedByUnit(const SerialLink &link)
{
    const int error = link.lastError();
    // Relies on libmodbus numbering its standard exception codes consecutively; the unknown
    // exception code lies outside that range.
    return (error >= EMBXILFUN && error <= EMBXGTAR) || error == EMBUNKEXC;
}

QString UnitChange::error() const
{
    // The change's own failure hides the lock message, so callers must look at mayBeUnlocked as
    // well.
    if (!change)
        return change.error();
    if (mayBeUnlocked)
        return QStringLiteral("The unit could not be locked again (word 0 was not released).");
    return QString();
}

UnlockedUnit::UnlockedUnit(SerialLink &link) : m_link(link), m_status(common::Status::ok())
{
    // Fetched once, because unitConstants() queries the settings on each call and the write and
    // the comparison must use the same value.
    const std::uint16_t unlock = unitConstants().unlockValue;
    if (common::Status written = m_link.writeWord(kHandshakeWord, unlock); !written) {
        m_status = written;
        return;
    }
    // Set before the read-back: if that fails or differs, the unit may still have unlocked and
    // needs the full release.
    m_unlockAnswered = true;
    const auto readBack = m_link.readWord(kHandshakeWord);
    if (!readBack)
        m_status = common::Status::fail(readBack.error());
    else if (readBack.value() != unlock)
        m_status = common::Status::fail(
            QStringLiteral("The unit did not unlock (word 0 reads %1).").arg(readBack.value()));
}

UnlockedUnit::~UnlockedUnit()
{
    (void)release();
}

bool UnlockedUnit::release()
{
    if (m_released)
        return false;
    // Marked before writing, so the destructor does nothing after an explicit release(); only the
    // first call can report true.
    m_released = true;
    // A unit that never answered the unlock did not take it, or is not
    // there: one try, and it is not reported as unlocked. One that did is
    // asked as a transfer asks, with its patience: a quick look does not
    // retry, but locking the unit again is worth the wait.
    if (!m_unlockAnswered) {
        (void)releaseUnit(m_link, 1);
        return false;
    }
    useTransferRetries(m_link);
    return !releaseUnit(m_link);
}

} // namespace unitlink
