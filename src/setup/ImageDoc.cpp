/*
 * Writes the image layout as two markdown tables, one of regions and one of member places. It
 * follows the order of layout(), so the regions appear by start byte and the members in the order
 * they were placed, and small helpers turn encodings, areas and byte offsets into cell text. The
 * unit's working next-service values are added as the last rows, since they come from the service
 * record and have no placement of their own.
 */
#include "ImageDoc.h"

#include "FirmwareTable.h"
#include "ImageLayout.h"
#include "ServiceRecord.h"

namespace setup::image {

namespace {

QString encName(const MemberDesc &m)
{
    // These texts state widths and ranges by hand, so they must be kept in step with imageWidth
    // and maximumOf when an encoding changes.
    switch (m.enc) {
    case Enc::Bool8:
        return QStringLiteral("byte 0/1");
    case Enc::U8:
        return QStringLiteral("byte");
    case Enc::I16:
        return QStringLiteral("signed word");
    case Enc::U16:
        return QStringLiteral("word");
    case Enc::I32:
        return QStringLiteral("signed 2 words");
    case Enc::Hours:
        return QStringLiteral("2 words, 0..2559999");
    case Enc::F32:
        return QStringLiteral("IEEE single");
    case Enc::F64:
        return QStringLiteral("IEEE double");
    case Enc::Text:
        return QStringLiteral("text %1 bytes").arg(m.length);
    case Enc::Latin1:
        return QStringLiteral("raw text %1 bytes").arg(m.length);
    case Enc::Lines:
        return QStringLiteral("line count byte + 9 lines of %1 bytes").arg(m.length);
    case Enc::Signal:
        return QStringLiteral("signal record (24 bytes)");
    case Enc::None:
        break;
    }
    return QString();
}

QString areaName(Area a)
{
    // Version numbers come from the firmware table, so a change there shows up in the document
    // without an edit here.
    switch (a) {
    case Area::Base:
        return QStringLiteral("all");
    case Area::Fw640:
    case Area::Fw653:
        return firmware::firstHolding(a) + QLatin1Char('+');
    case Area::Fw652:
        return firmware::firstHolding(a) + QStringLiteral("+ (written only)");
    case Area::CounterBlock:
        return QStringLiteral("all (counter block)");
    case Area::ServiceBlock:
        return QStringLiteral("all (service record)");
    case Area::File:
        break;
    }
    return QString();
}

QString place(int byte)
{
    // Fills three table columns at once. Byte 13 gives "6 | 13 | low", because an even byte is the
    // high half of its word.
    return QStringLiteral("%1 | %2 | %3")
        .arg(byte / 2)
        .arg(byte)
        .arg(byte % 2 ? QStringLiteral("low") : QStringLiteral("high"));
}

} // namespace

QString layoutTable()
{
    const Layout &l = layout();
    QString out;
    out += QStringLiteral(
        "### Regions\n\n| region | firmware | first byte | bytes per record | records | last byte |\n");
    out += QStringLiteral("| --- | --- | --- | --- | --- | --- |\n");
    for (const Region &r : l.regions) {
        // The last byte is inclusive: a start of 100 with 12 records of 24 bytes ends at 387.
        out += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
                   .arg(QLatin1String(r.group->isCollection() ? r.group->collection : r.group->name),
                        areaName(r.area))
                   .arg(r.start)
                   .arg(r.stride)
                   .arg(r.records)
                   .arg(r.start + r.stride * r.records - 1);
    }
    out += QStringLiteral("\n### Members\n\nWord and byte of the first record; record k (0-based) lies k x "
                          "\"bytes per record\" further on. Collection records begin with the item's number "
                          "(byte 0 of the record, 0 for an empty slot).\n\n");
    out += QStringLiteral("| member | type | stored as | firmware | word | byte | starts in |\n");
    out += QStringLiteral("| --- | --- | --- | --- | --- | --- | --- |\n");
    for (const Placement &p : l.placements) {
        QString name =
            QStringLiteral("%1.%2").arg(QLatin1String(p.group->name), QLatin1String(p.member->name));
        // Only a member with several values gets its 0-based index in the name.
        if (p.member->count > 1)
            name += QStringLiteral("(%1)").arg(p.index);
        // place() is cut in two here: its first two fields fill the word and byte columns through
        // one placeholder, the third goes into the last column.
        out += QStringLiteral("| %1 | %2 | %3 | %4 | %5 |%6|\n")
                   .arg(name, QLatin1String(kindName(p.member->kind)), encName(*p.member), areaName(p.area),
                        place(p.offset).section(QStringLiteral(" | "), 0, 1),
                        QStringLiteral(" ") + place(p.offset).section(QStringLiteral(" | "), 2) +
                            QStringLiteral(" "));
    }
    for (int i = 0; i < kServiceRecords; ++i) {
        const int byte = serviceImageByte(i, kServiceNextByte);
        // The second placeholder takes the whole of place(), so this row also comes to seven
        // columns.
        out += QStringLiteral("| ServiceSettings.NextServiceAt(%1), unit's working value | Long | byte "
                              "ten-thousands + word "
                              "remainder; 0 while the interval is disabled | all (service record) | %2 |\n")
                   .arg(i)
                   .arg(place(byte));
    }
    return out;
}

} // namespace setup::image
