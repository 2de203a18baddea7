#pragma once

// Reading back a PDF the program wrote, with poppler's pdfinfo and
// pdftotext (package poppler-utils, installed by scripts/install-deps).
// A missing tool is a test failure with the reason, never a skip.

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace testenv {

struct PdfContents {
    int pages = 0;
    QString title;
    QSizeF pageSize;       // of the first page, in points (1/72 inch)
    QStringList pageTexts; // pdftotext -layout, one entry per page, ligatures spelled out
};

// The PDF's page count, title, paper and text; nothing with the reason in error
// when a tool is missing or fails.
std::optional<PdfContents> readPdf(const QString &path, QString *error);

} // namespace testenv
