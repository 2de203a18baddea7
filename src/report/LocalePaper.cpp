#include "LocalePaper.h"

#include "common/RegularFile.h"

#include <optional>

namespace report {

namespace {

// A paper file holds one short line; anything larger is not one.
constexpr qint64 kPaperFileLimit = 4096;

// The paper of a locale name from the environment; nothing for an empty one.
std::optional<Paper> paperOfLocaleName(const QString &name)
{
    // "en_US.UTF-8@euro": the codeset and modifier say nothing of paper.
    const QString locale = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).trimmed();
    if (locale.isEmpty())
        return std::nullopt;
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return Paper::A4;
    return localePaper(QLocale(locale));
}

// The paper the system's paper file names; nothing when there is no
// readable file or it names neither paper.
std::optional<Paper> paperOfFile(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const common::Result<QByteArray> read = common::readRegularFile(path, kPaperFileLimit);
    if (!read)
        return std::nullopt;
    for (const QString &line : QString::fromLatin1(read.value()).split(QLatin1Char('\n'))) {
        const QString word = line.trimmed().toLower();
        if (word.isEmpty() || word.startsWith(QLatin1Char('#')))
            continue;
        if (word == QLatin1String("letter"))
            return Paper::Letter;
        if (word == QLatin1String("a4"))
            return Paper::A4;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

Paper localePaper(const QLocale &locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::Belize:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::ElSalvador:
    case QLocale::Guatemala:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::Venezuela:
        return Paper::Letter;
    default:
        return Paper::A4;
    }
}

PaperSettings PaperSettings::fromEnvironment()
{
    PaperSettings settings;
    settings.lcAll = qEnvironmentVariable("LC_ALL");
    settings.lcPaper = qEnvironmentVariable("LC_PAPER");
    settings.lang = qEnvironmentVariable("LANG");
    return settings;
}

Paper systemPaper(const PaperSettings &settings, const QLocale &fallback)
{
    if (const auto paper = paperOfLocaleName(settings.lcAll))
        return *paper;
    if (const auto paper = paperOfLocaleName(settings.lcPaper))
        return *paper;
    if (const auto paper = paperOfFile(settings.paperFile))
        return *paper;
    if (const auto paper = paperOfLocaleName(settings.lang))
        return *paper;
    return localePaper(fallback);
}

} // namespace report
