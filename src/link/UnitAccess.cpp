#include "UnitAccess.h"

#include "LinkRoutineHooks.h"
#include "UnitConstants.h"
#include "UnitMemoryMap.h"
#include "common/RegistryValues.h"

namespace unitlink {

namespace {

constexpr int kReplyMs = 240;

} // namespace

common::Status openUnitLink(SerialLink &link, LinkUse use)
{
    const bool transfer = use == LinkUse::Transfer;
    if (link.isOpen())
        return common::Status::fail(QStringLiteral("The link is open already."));
    link.setSettings(QString::fromLatin1(kUnitLineSettings));
    link.setPort(common::registry::getCommPort());
    link.setOptionA(kReplyMs);
    if (const LinkRoutineHooks &hooks = linkRoutineHooks(); hooks.replyMs)
        link.setReplyTimeSource(hooks.replyMs);
    link.setOptionB(transfer ? 3 : 0);
    link.setOptionC(transfer ? 3 : 1);
    const common::Status opened = link.open();
    link.setStatus(false);
    return opened;
}

UnlockedUnit::UnlockedUnit(SerialLink &link) : m_link(link), m_status(common::Status::ok())
{
    const std::uint16_t unlock = unitConstants().unlockValue;
    if (common::Status written = m_link.writeWord(kHandshakeWord, unlock); !written) {
        m_status = written;
        return;
    }
    const auto readBack = m_link.readWord(kHandshakeWord);
    if (!readBack)
        m_status = common::Status::fail(readBack.error());
    else if (readBack.value() != unlock)
        m_status = common::Status::fail(
            QStringLiteral("The unit did not unlock (word 0 reads %1).").arg(readBack.value()));
}

UnlockedUnit::~UnlockedUnit()
{
    // Tried on every way out; when the line is gone this fails too, and the
    // caller's own failure already says so.
    (void)m_link.writeWord(kHandshakeWord, 0);
}

} // namespace unitlink
