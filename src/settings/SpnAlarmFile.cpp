#include "SpnAlarmFile.h"

#include "PageFiles.h"
#include "SpnAlarmTable.h"
#include "UnitTextFilter.h"

#include "common/LeadingNumber.h"
#include "setup/Setup.h"

#include <pugixml.hpp>

#include <limits>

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

// Fills `value` from the child's text by the leading-number rule; the
// failure otherwise.
std::optional<FileFailure> readNumber(const pugi::xml_node &alarm, const char *name, int position,
                                      qint64 minimum, qint64 maximum, qint64 &value)
{
    const pugi::xml_node child = alarm.child(name);
    if (!child)
        return failure(kMissingElement,
                       QStringLiteral("Alarm %1 has no %2 element.").arg(position).arg(name));
    const QString text = QString::fromUtf8(child.text().get());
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
    constexpr qint64 kLongMin = std::numeric_limits<qint32>::min();
    constexpr qint64 kLongMax = std::numeric_limits<qint32>::max();
    if (auto f = readNumber(node, "spn", position, kLongMin, kLongMax, alarm.spn))
        return f;
    if (auto f = readNumber(node, "fmi", position, 0, 255, alarm.fmi))
        return f;
    const pugi::xml_node text = node.child("text");
    if (!text)
        return failure(kMissingElement, QStringLiteral("Alarm %1 has no text element.").arg(position));
    const QString raw = QString::fromUtf8(text.text().get());
    // Typed texts reach the unit through its filter; a file's text too.
    alarm.text = unitText(raw).value_or(raw);
    if (auto f = readNumber(node, "action", position, kLongMin, kLongMax, alarm.action))
        return f;
    if (auto f = readNumber(node, "delay", position, 0, 255, alarm.delay))
        return f;
    if (const pugi::xml_node code = node.child("faultcode")) {
        alarm.hasFaultCode = true;
        alarm.faultCode = QString::fromUtf8(code.text().get());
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
    out += QByteArray("<spns>") + kLineEnd;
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
    out += QByteArray("</spns>") + kLineEnd;
    return out;
}

common::Status exportFile(const QString &path, const setup::Setup &project)
{
    return pagefiles::writeWholeFile(path, exportBytes(project));
}

ImportRead readImport(const QByteArray &bytes)
{
    ImportRead read;
    pugi::xml_document document;
    // The default parse knows no document type declaration: no entity of a
    // file's own is expanded and nothing outside the file is fetched.
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.constData(), std::size_t(bytes.size()), pugi::parse_default);
    if (!parsed) {
        read.failure = failure(kParseFailureBase + int(parsed.status),
                               QStringLiteral("The file is no XML document: %1 at byte %2.")
                                   .arg(QString::fromUtf8(parsed.description()))
                                   .arg(parsed.offset));
        return read;
    }
    setup::Setup scratch;
    int position = 0;
    for (const pugi::xml_node node : document.document_element().children("spn")) {
        ++position;
        if (position > spn::kEntries) {
            read.failure = failure(kTooManyAlarms,
                                   QStringLiteral("The file holds more than %1 alarms.").arg(spn::kEntries));
            return read;
        }
        ImportedAlarm alarm;
        if (auto f = readAlarm(node, position, alarm)) {
            read.failure = f;
            return read;
        }
        // What an entry cannot hold is found before anything is changed.
        if (const common::Status fits = writeAlarm(*scratch.spnAlarms().item(position), alarm); !fits) {
            read.failure =
                failure(kInvalidValue, QStringLiteral("Alarm %1: %2").arg(position).arg(fits.error()));
            return read;
        }
        read.alarms.append(alarm);
    }
    return read;
}

ImportRead readImportFile(const QString &path)
{
    const common::Result<QByteArray> bytes = pagefiles::readSmallFile(path, kMaxImportBytes);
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
