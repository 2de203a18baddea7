#pragma once

// The paper a report is laid out on when the printer names none.

#include <QLocale>

namespace report {

enum class Paper { A4, Letter };

// Letter where the locale's territory uses it (the United States, Canada,
// Mexico, the Philippines and the Central and South American countries
// that follow them), A4 everywhere else.
Paper localePaper(const QLocale &locale);

} // namespace report
