/*
 * Converts the information window's text between the setup's single string, the page's boxes and
 * template files. splitInfoText and joinInfoText handle the setup's form, and headerBoxes divides
 * the header for display. Loading runs from loadTemplateFile through parseTemplate, which checks
 * the lines before it fills in the result; saving runs through templateBytes, which builds on
 * joinInfoText.
 */
#include "InfoTemplate.h"

#include "UnitTextFilter.h"

#include "common/FileReplace.h"
#include "common/RegularFile.h"
#include "common/Windows1252.h"
#include "setup/UnitText.h"

#include <QFileInfo>

namespace settings::infowindow {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

InfoText splitInfoText(const QString &text)
{
    const qsizetype at = text.indexOf(kCrLf);
    if (at < 0)
        return {text, QString()};
    return {text.left(at), text.mid(at + kCrLf.size())};
}

QString joinInfoText(const InfoText &info)
{
    // The separator is written even when there are no window lines, so a text "A" that is split
    // and joined again comes back as "A" plus CR LF.
    return info.header + kCrLf + info.lines;
}

HeaderBoxes headerBoxes(const QString &header)
{
    HeaderBoxes boxes;
    boxes.name = header.left(kNameWidth);
    boxes.restInUse = header.size() > kNameWidth;
    // A header of exactly 12 characters leaves the second box unused; the 13th brings it into use.
    // Characters past the 38th reach neither box.
    if (boxes.restInUse)
        boxes.rest = header.mid(kNameWidth, kRestWidth);
    return boxes;
}

TemplateLoad parseTemplate(const QByteArray &bytes)
{
    TemplateLoad load;
    QString text = common::fromWindows1252(bytes);
    // CR LF must be replaced before the lone CR, or each CR LF would turn into two line ends and
    // add an empty line.
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line end of the last line starts no further line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    // split returns at least one element, so takeFirst has a line even for an empty file. The cut
    // comes before the character check, so a character past the 38th cannot refuse the template.
    const QString header = lines.takeFirst().left(kNameWidth + kRestWidth);
    // This return and the one for a long line leave readFailure and unshownCharacter empty, which
    // tells them apart from the other failures.
    if (lines.size() > kMaxLines)
        return load;
    for (const QString &line : std::as_const(lines)) {
        if (line.size() > kLineWidth)
            return load;
    }
    const std::optional<QString> shownHeader = setup::unittext::filtered(header);
    // The lines are checked as one string without line ends, so the filter sees window characters
    // only.
    const std::optional<QString> shownLines = setup::unittext::filtered(lines.join(QString()));
    if (!shownHeader || !shownLines) {
        // The header is reported first when both parts hold a refused character.
        load.unshownCharacter = refusedCharacterWords(shownHeader ? lines.join(QString()) : header);
        return load;
    }
    QStringList mapped;
    qsizetype at = 0;
    for (const QString &line : std::as_const(lines)) {
        // Cuts the filtered string back into lines by the original lengths: lines of 5 and 3
        // characters take positions 0 to 4 and 5 to 7. This needs a filter that replaces
        // characters one for one.
        mapped << shownLines->mid(at, line.size());
        at += line.size();
    }
    load.info = {*shownHeader, mapped.join(kCrLf)};
    load.valid = true;
    return load;
}

TemplateLoad loadTemplateFile(const QString &path)
{
    const common::Result<QByteArray> read = common::readRegularFile(path, kMaxTemplateBytes);
    if (!read) {
        TemplateLoad failed;
        failed.readFailure = read.error();
        return failed;
    }
    return parseTemplate(read.value());
}

QByteArray templateBytes(const InfoText &info)
{
    // The closing CR LF is the line end that parseTemplate drops, so an empty last window line
    // survives saving and loading.
    return common::toWindows1252(joinInfoText(info) + kCrLf);
}

common::Status saveTemplateFile(const QString &path, const InfoText &info)
{
    return common::replaceFile(path, templateBytes(info));
}

bool hasTemplateExtension(const QString &path)
{
    // The extension of the file's name: a point in a folder's name is none.
    return QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

} // namespace settings::infowindow
