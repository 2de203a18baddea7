#include "UnitLogText.h"

#include "common/FileReplace.h"
#include "common/WordArrays.h"

#include <QLocale>

namespace unitlink {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString heading(const QString &title)
{
    return title + kCrLf + QString(title.size(), QLatin1Char('-')) + kCrLf + kCrLf;
}

// The answer as the unit sent it: one character per byte, as every text
// the unit sends is read. A control character other than the line breaks
// and the tab becomes a visible name in plain ASCII ("<NUL>", "<ESC>",
// "<0x07>"), which every font shows: a NUL cut the text short in editors
// and on the clipboard, and an escape would drive the terminal that shows
// the file.
QString answerText(const QByteArray &answer)
{
    const QString raw = common::bytesToString(answer);
    QString text;
    text.reserve(raw.size());
    for (const QChar c : raw) {
        const char16_t code = c.unicode();
        if (code == u'\r' || code == u'\n' || code == u'\t' || (code >= 0x20 && code != 0x7F))
            text += c;
        else if (code == 0)
            text += QStringLiteral("<NUL>");
        else if (code == 27)
            text += QStringLiteral("<ESC>");
        else if (code == 0x7F)
            text += QStringLiteral("<DEL>");
        else
            text += QStringLiteral("<0x%1>").arg(QString::number(code, 16).toUpper().rightJustified(2, u'0'));
    }
    return text;
}

} // namespace

QString logTimestamp(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    // The long time format may carry the time zone; the log shows the
    // time as the clock shows it.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat.trimmed());
}

QString unitLogText(const QString &started, const UnitLogAnswers &answers, const QString &completed)
{
    const bool cut = answers.cutAtSection >= 0;
    const QString startLine = QStringLiteral("Receive log started ") + started;
    const QString closingLine =
        (cut ? QStringLiteral("Receive log cut off ") : QStringLiteral("Receive log completed ")) + completed;
    // A section not received whole says so under what did arrive.
    const auto section = [&](int index, const QByteArray &answer) {
        const QString text = answerText(answer);
        if (!cut || index < answers.cutAtSection)
            return text;
        if (text.isEmpty())
            return QStringLiteral("[Not received: the connection to the Control Unit was lost.]");
        return text + kCrLf + QStringLiteral("[Cut off here: the connection to the Control Unit was lost.]");
    };
    QString text = startLine + kCrLf + QString(startLine.size(), QLatin1Char('=')) + kCrLf + kCrLf + kCrLf;
    text += heading(QStringLiteral("Information")) + section(0, answers.information);
    text += kCrLf + kCrLf + heading(QStringLiteral("Counters")) + section(1, answers.counters);
    text += kCrLf + kCrLf + heading(QStringLiteral("Log")) + section(2, answers.log);
    text += kCrLf + kCrLf + QString(closingLine.size(), QLatin1Char('=')) + kCrLf + closingLine;
    return text;
}

common::Status writeUnitLogFile(const QString &path, const QString &text)
{
    return common::replaceFile(path, text.toUtf8());
}

} // namespace unitlink
