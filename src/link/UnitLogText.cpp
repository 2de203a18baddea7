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
// the unit sends is read.
QString answerText(const QByteArray &answer)
{
    return common::bytesToString(answer);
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
    const QString startLine = QStringLiteral("Receive log started ") + started;
    const QString closingLine = QStringLiteral("Receive log completed ") + completed;
    QString text = startLine + kCrLf + QString(startLine.size(), QLatin1Char('=')) + kCrLf + kCrLf + kCrLf;
    text += heading(QStringLiteral("Information")) + answerText(answers.information);
    text += kCrLf + kCrLf + heading(QStringLiteral("Counters")) + answerText(answers.counters);
    text += kCrLf + kCrLf + heading(QStringLiteral("Log")) + answerText(answers.log);
    text += kCrLf + kCrLf + QString(closingLine.size(), QLatin1Char('=')) + kCrLf + closingLine;
    return text;
}

common::Status writeUnitLogFile(const QString &path, const QString &text)
{
    return common::replaceFile(path, text.toUtf8());
}

} // namespace unitlink
