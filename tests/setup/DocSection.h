#pragma once

// The generated tables in docs/: a test compares the part of a document
// between "<!-- NAME: generated -->" and "<!-- end of NAME -->" with what
// the code makes now; with PARVEL_WRITE_DOCS set it rewrites that part.

#include <QString>

namespace docs {

void expectGeneratedSection(const QString &document, const QString &name, const QString &generated);

} // namespace docs
