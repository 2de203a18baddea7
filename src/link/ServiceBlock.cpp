/*
 * Shows the service records held in a block of unit words and prepares changes to them. The block
 * travels as 16-bit words, while the record offsets count bytes, so the code turns words into
 * bytes, works on the records there and turns them back. A change starts from a block that was
 * read: withNextService() returns an altered copy, and nothing reaches the unit until that copy is
 * given to writeServiceBlock(). Reading and writing each use a separate link exchange; no state is
 * kept here between calls.
 */
#include "ServiceBlock.h"

#include "UnitAccess.h"
#include "UnitMemoryMap.h"
#include "common/UnitCharset.h"
#include "common/WordArrays.h"
#include "setup/MemberTable.h"

namespace unitlink {

namespace {

namespace image = setup::image;

// High byte first: the word 0x1234 becomes 0x12, 0x34. blockWords() relies on the same order, so a
// round trip gives back the same words.
QByteArray blockBytes(const SerialLink::Words &block)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(block.size()) * 2);
    for (const std::uint16_t word : block) {
        bytes.append(char(word >> 8));
        bytes.append(char(word & 0xFF));
    }
    return bytes;
}

SerialLink::Words blockWords(const QByteArray &bytes)
{
    SerialLink::Words words;
    words.reserve(size_t(bytes.size() / 2));
    // The bound i + 1 keeps the pair inside the array; an odd last byte would be dropped.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        words.push_back(std::uint16_t(std::uint8_t(bytes[i]) << 8 | std::uint8_t(bytes[i + 1])));
    return words;
}

int byteAt(const QByteArray &bytes, qsizetype i)
{
    // char may be signed: without the cast a byte of 0xFF could come out as -1 instead of 255 and
    // spoil the sum in wordAt().
    return std::uint8_t(bytes.at(i));
}

int wordAt(const QByteArray &bytes, qsizetype i)
{
    return byteAt(bytes, i) * 256 + byteAt(bytes, i + 1);
}

} // namespace

QList<ServiceRecordView> serviceRecords(const SerialLink::Words &block, int count)
{
    QList<ServiceRecordView> records;
    if (block.size() != size_t(kServiceBlockWords))
        return records;
    const QByteArray bytes = blockBytes(block);
    // The clamp makes a negative count give no records and keeps a large one from reaching past
    // the last record.
    for (int i = 0; i < qBound(0, count, kServiceRecords); ++i) {
        ServiceRecordView record;
        record.next = image::nextServiceHours(bytes, image::serviceBlockOffset(i, image::kServiceNextByte));
        record.interval = wordAt(bytes, image::serviceBlockOffset(i, image::kServiceIntervalByte));
        QString text = common::unitTextToWindows(common::bytesToString(
            bytes.mid(image::serviceBlockOffset(i, image::kServiceTextByte), image::kServiceTextBytes)));
        // The text ends at its first NUL; what follows in the fixed-length field is dropped before
        // trimming, so blanks in front of the NUL go too.
        if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
            text.truncate(nul);
        record.text = text.trimmed();
        records.append(record);
    }
    return records;
}

QString serviceRecordCaption(const ServiceRecordView &record)
{
    QString caption = QStringLiteral("Message: %1 - Every %2 hours").arg(record.text).arg(record.interval);
    if (!record.enabled())
        caption += QStringLiteral(" (Disabled)");
    return caption;
}

QString serviceRecordToolTip(const ServiceRecordView &record)
{
    if (!record.enabled())
        return QStringLiteral("Disabled in Control Unit!");
    return QStringLiteral("Current Control Unit setting: %1 hours").arg(record.next);
}

common::Result<SerialLink::Words> withNextService(const SerialLink::Words &block, int record,
                                                  std::int64_t next)
{
    using R = common::Result<SerialLink::Words>;
    if (block.size() != size_t(kServiceBlockWords))
        return R::fail(QStringLiteral("The service block holds %1 words, not %2.")
                           .arg(block.size())
                           .arg(kServiceBlockWords));
    if (record < 0 || record >= kServiceRecords)
        return R::fail(QStringLiteral("There is no service record %1.").arg(record));
    // The limit comes from the setup's member table, so both places accept the same range.
    const auto most = qint64(setup::upperLimit(setup::describe(setup::ServiceMember::NextServiceAt)));
    if (next < 0 || next > most)
        return R::fail(QStringLiteral("A next service at %1 hours lies outside 0..%2.").arg(next).arg(most));
    QByteArray bytes = blockBytes(block);
    image::putNextServiceHours(bytes, image::serviceBlockOffset(record, image::kServiceNextByte), next);
    return R::ok(blockWords(bytes));
}

common::Result<SerialLink::Words> readServiceBlock()
{
    SerialLink link;
    if (const common::Status opened = openUnitLink(link, LinkUse::OneOperation); !opened)
        return common::Result<SerialLink::Words>::fail(opened.error());
    return link.readBlock(kServiceBlockWord, kServiceBlockWords);
}

UnitChange writeServiceBlock(const SerialLink::Words &block)
{
    if (block.size() != size_t(kServiceBlockWords))
        return UnitChange::refused(common::Status::fail(
            QStringLiteral("A service block of %1 words is not written.").arg(block.size())));
    // The lambda only borrows the block, so it must not be kept beyond this call.
    return unlockedExchange([&block](SerialLink &link) { return link.writeBlock(kServiceBlockWord, block); });
}

} // namespace unitlink
