/*
 * Cuts the text between two markers out of a document and compares it with the generated text; in
 * write mode a difference makes it save the document again with just that stretch replaced.
 */
#include "DocSection.h"

#include <QFile>

#include <gtest/gtest.h>

namespace docs {

void expectGeneratedSection(const QString &document, const QString &name, const QString &generated)
{
    QFile doc(QStringLiteral(PARVEL_SOURCE_DIR) + QStringLiteral("/docs/") + document);
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly)) << document.toStdString();
    const QString text = QString::fromUtf8(doc.readAll());
    // The begin marker takes in its line break and the end marker has none before it, so the
    // generated text must end with its own line break to match.
    const QString begin = QStringLiteral("<!-- %1: generated -->\n").arg(name);
    const QString end = QStringLiteral("<!-- end of %1 -->").arg(name);
    const qsizetype from = text.indexOf(begin), to = text.indexOf(end);
    ASSERT_GE(from, 0) << document.toStdString() << " lacks " << begin.toStdString();
    ASSERT_GT(to, from) << document.toStdString() << " lacks " << end.toStdString();
    const QString held = text.mid(from + begin.size(), to - from - begin.size());
    // A matching document is not written again, and a rewrite returns before the comparison, so it
    // passes.
    if (held != generated && qEnvironmentVariableIsSet("PARVEL_WRITE_DOCS")) {
        QFile out(doc.fileName());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write((text.left(from + begin.size()) + generated + text.mid(to)).toUtf8());
        return;
    }
    EXPECT_EQ(held.toStdString(), generated.toStdString())
        << "docs/" << document.toStdString() << " is out of date (PARVEL_WRITE_DOCS=1 rewrites it)";
}

} // namespace docs
