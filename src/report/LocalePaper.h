#pragma once

// The paper a report is laid out on when the printer names none.

#include <QLocale>
#include <QString>

namespace report {

enum class Paper { A4, Letter };

// Letter where the locale's territory uses it (the United States, Canada,
// Mexico, the Philippines and the Central and South American countries
// that follow them), A4 everywhere else.
Paper localePaper(const QLocale &locale);

// Where the system names its paper: the locale variables as the C library
// resolves the paper category, and the system's paper file (one line such
// as "a4" or "letter"). Tests give their own.
struct PaperSettings {
    QString lcAll;
    QString lcPaper;
    QString lang;
    QString paperFile = QStringLiteral("/etc/papersize");

    // The variables of this process and the system's paper file.
    static PaperSettings fromEnvironment();
};

// The system's paper: the locale that LC_ALL, else LC_PAPER names; where
// neither is set, the paper file; else the locale of LANG; else the
// fallback's. A locale name such as "en_US.UTF-8" counts by its
// territory; "C" and "POSIX" use A4, as the C library's own locale does.
Paper systemPaper(const PaperSettings &settings, const QLocale &fallback = QLocale());

} // namespace report
