#include "SpnAlarmFile.h"

#include "SpnAlarmTable.h"
#include "UnitTextFilter.h"

#include "common/FileReplace.h"
#include "common/LeadingNumber.h"
#include "common/RegularFile.h"
#include "common/XmlDocument.h"
#include "setup/Member.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"
#include "setup/UnitText.h"

#include <QStringConverter>

#include <pugixml.hpp>

namespace settings::spnfile {

namespace {

// The error numbers the box names, as the runtime numbers such faults.
constexpr int kOverflow = 6;
constexpr int kTooManyAlarms = 9;
constexpr int kInvalidValue = 5;
constexpr int kMissingElement = 91;
constexpr int kUnreadable = 53;
// A parse failure is numbered after the parser's status.
constexpr int kParseFailureBase = 1000;

constexpr const char *kLineEnd = "\r\n";
constexpr const char *kRootElement = "spns";

// A text as ISO-8859-1 element content: ampersand and less-than as entity
// references, control characters and characters beyond ISO-8859-1 as
// character references, so that every character reads back as written.
QByteArray elementText(const QString &text)
{
    QByteArray out;
    for (const char32_t c : text.toUcs4()) {
        if (c == U'&')
            out += "&amp;";
        else if (c == U'<')
            out += "&lt;";
        else if (c < 0x20 || c > 0xFF)
            out += "&#" + QByteArray::number(quint32(c)) + ';';
        else
            out += char(c);
    }
    return out;
}

QByteArray field(const char *name, const QByteArray &value)
{
    return QByteArray("\t\t<") + name + '>' + value + "</" + name + '>' + kLineEnd;
}

FileFailure failure(int number, const QString &description)
{
    return {number, description};
}

// The child element's text; a failure when it is missing, given twice or
// holds more than plain text (an element inside would cut the text short).
std::optional<FileFailure> fieldText(const pugi::xml_node &alarm, const char *name, int position,
                                     QString &text)
{
    const pugi::xml_node child = alarm.child(name);
    if (!child)
        return failure(kMissingElement,
                       QStringLiteral("Alarm %1 has no %2 element.").arg(position).arg(name));
    if (child.next_sibling(name))
        return failure(kInvalidValue,
                       QStringLiteral("Alarm %1 has more than one %2 element.").arg(position).arg(name));
    if (!common::holdsPlainText(child))
        return failure(
            kInvalidValue,
            QStringLiteral("Alarm %1: the %2 element holds more than plain text.").arg(position).arg(name));
    text = QString::fromUtf8(child.text().get());
    return std::nullopt;
}

// Fills `value` from the child's text by the leading-number rule, held to
// the limits the SPN editor allows; the failure otherwise.
std::optional<FileFailure> readNumber(const pugi::xml_node &alarm, const char *name, int position,
                                      setup::SPNAlarmMember member, qint64 &value)
{
    QString text;
    if (auto f = fieldText(alarm, name, position, text))
        return f;
    const setup::MemberDesc &m = setup::describe(member);
    const auto minimum = qint64(setup::lowerLimit(m));
    const auto maximum = qint64(setup::upperLimit(m));
    const std::optional<std::int64_t> number = common::leadingWholeNumber(text, minimum, maximum);
    if (!number)
        return failure(kOverflow, QStringLiteral("Alarm %1: %2 \"%3\" lies outside %4..%5.")
                                      .arg(position)
                                      .arg(name, text.left(40))
                                      .arg(minimum)
                                      .arg(maximum));
    value = *number;
    return std::nullopt;
}

std::optional<FileFailure> readAlarm(const pugi::xml_node &node, int position, ImportedAlarm &alarm)
{
    if (auto f = readNumber(node, "spn", position, setup::SPNAlarmMember::SPN, alarm.spn))
        return f;
    if (auto f = readNumber(node, "fmi", position, setup::SPNAlarmMember::FMI, alarm.fmi))
        return f;
    QString raw;
    if (auto f = fieldText(node, "text", position, raw))
        return f;
    // A typed text reaches the setup only through the unit's filter; a
    // file's text too, or not at all.
    const std::optional<QString> shown = setup::unittext::filtered(raw);
    if (!shown)
        return failure(kInvalidValue,
                       QStringLiteral("Alarm %1: the text holds %2, which the unit cannot show.")
                           .arg(position)
                           .arg(refusedCharacterWords(raw)));
    alarm.text = *shown;
    if (auto f = readNumber(node, "action", position, setup::SPNAlarmMember::Action, alarm.action))
        return f;
    if (!spn::offersAction(alarm.action))
        return failure(kInvalidValue, QStringLiteral("Alarm %1: the action %2 is none the SPN editor offers.")
                                          .arg(position)
                                          .arg(alarm.action));
    if (auto f = readNumber(node, "delay", position, setup::SPNAlarmMember::Delay, alarm.delay))
        return f;
    if (node.child("faultcode")) {
        if (auto f = fieldText(node, "faultcode", position, alarm.faultCode))
            return f;
        alarm.hasFaultCode = true;
    }
    return std::nullopt;
}

common::Status writeAlarm(setup::SPNAlarm entry, const ImportedAlarm &alarm)
{
    for (const common::Status &s :
         {entry.SetInUse(true), entry.SetSPN(alarm.spn), entry.SetFMI(alarm.fmi), entry.SetText(alarm.text),
          entry.SetAction(alarm.action), entry.SetDelay(alarm.delay)}) {
        if (!s)
            return s;
    }
    if (alarm.hasFaultCode)
        return entry.SetFaultCode(alarm.faultCode);
    return common::Status::ok();
}

} // namespace

QByteArray exportBytes(const setup::Setup &project)
{
    QByteArray out;
    out += QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>") + kLineEnd;
    out += QByteArray("<") + kRootElement + ">" + kLineEnd;
    for (const int number : spn::entriesInUse(project)) {
        const setup::SPNAlarmView alarm = *project.spnAlarms().item(number);
        out += QByteArray("\t<spn>") + kLineEnd;
        out += field("spn", QByteArray::number(alarm.SPN()));
        out += field("fmi", QByteArray::number(alarm.FMI()));
        out += field("text", elementText(alarm.Text()));
        out += field("action", QByteArray::number(alarm.Action()));
        out += field("delay", QByteArray::number(alarm.Delay()));
        out += QByteArray("\t</spn>") + kLineEnd;
    }
    out += QByteArray("</") + kRootElement + ">" + kLineEnd;
    return out;
}

common::Status exportFile(const QString &path, const setup::Setup &project)
{
    return common::replaceFile(path, exportBytes(project));
}

ImportRead readImport(const QByteArray &bytes)
{
    ImportRead read;
    const auto refuse = [&](int number, const QString &why) {
        read.failure = failure(number, why);
        return read;
    };
    // A file in UTF-16 or UTF-32 holds NUL bytes in every character; it is
    // looked at in UTF-8.
    QByteArray readable = bytes;
    if (const std::optional<QStringConverter::Encoding> wide = QStringConverter::encodingForData(bytes);
        wide && *wide != QStringConverter::Utf8) {
        QStringDecoder decoder(*wide);
        const QString text = decoder.decode(bytes);
        if (decoder.hasError())
            return refuse(kInvalidValue, QStringLiteral("The file is not valid text in its encoding."));
        readable = text.toUtf8();
    }
    // The parser ends a text at a NUL, so the rest of it would be lost unseen.
    if (common::holdsNul(readable))
        return refuse(kInvalidValue,
                      QStringLiteral("The file holds a NUL character, which would cut a text short."));
    readable = common::decodeDeclaredEncoding(readable);
    pugi::xml_document document;
    // The default parse knows no document type declaration: no entity of a
    // file's own is expanded and nothing outside the file is fetched.
    const pugi::xml_parse_result parsed =
        document.load_buffer(readable.constData(), std::size_t(readable.size()), pugi::parse_default);
    if (!parsed)
        return refuse(kParseFailureBase + int(parsed.status),
                      QStringLiteral("The file is no XML document: %1 at byte %2.")
                          .arg(QString::fromUtf8(parsed.description()))
                          .arg(parsed.offset));
    const pugi::xml_node root = document.document_element();
    // A list without alarms is one only as the export writes it; any other
    // document without alarm elements (the catalogue or a project picked by
    // mistake) would clear the table.
    if (!root.child("spn") && QLatin1String(root.name()) != QLatin1String(kRootElement))
        return refuse(kMissingElement,
                      QStringLiteral("The file holds no SPN alarms: its %1 element has no spn "
                                     "elements.")
                          .arg(QString::fromUtf8(root.name())));
    setup::Setup scratch;
    int position = 0;
    for (const pugi::xml_node node : root.children("spn")) {
        ++position;
        if (position > spn::kEntries)
            return refuse(kTooManyAlarms,
                          QStringLiteral("The file holds more than %1 alarms.").arg(spn::kEntries));
        ImportedAlarm alarm;
        if (auto f = readAlarm(node, position, alarm)) {
            read.failure = f;
            return read;
        }
        // What an entry cannot hold is found before anything is changed.
        if (const common::Status fits = writeAlarm(*scratch.spnAlarms().item(position), alarm); !fits)
            return refuse(kInvalidValue, QStringLiteral("Alarm %1: %2").arg(position).arg(fits.error()));
        read.alarms.append(alarm);
    }
    return read;
}

ImportRead readImportFile(const QString &path)
{
    const common::Result<QByteArray> bytes = common::readRegularFile(path, kMaxImportBytes);
    if (!bytes) {
        ImportRead read;
        read.failure = failure(kUnreadable, bytes.error());
        return read;
    }
    return readImport(bytes.value());
}

common::Status applyImport(setup::Setup &project, const QList<ImportedAlarm> &alarms)
{
    for (const setup::SPNAlarm entry : project.spnAlarms()) {
        if (const common::Status cleared = spn::clearAlarm(entry); !cleared)
            return cleared;
    }
    for (int i = 0; i < alarms.size(); ++i) {
        const std::optional<setup::SPNAlarm> entry = project.spnAlarms().item(i + 1);
        if (!entry)
            return common::Status::fail(QStringLiteral("The setup has no SPN alarm entry %1.").arg(i + 1));
        if (const common::Status written = writeAlarm(*entry, alarms.at(i)); !written)
            return written;
    }
    return spn::sortAlarms(project);
}

QString failureText(const FileFailure &failure)
{
    return QStringLiteral("Error number: %1\nError description: %2")
        .arg(failure.number)
        .arg(failure.description);
}

} // namespace settings::spnfile
