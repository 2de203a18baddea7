/*
 * Examines XML at two stages: the byte functions work on raw data, one rewriting the encoding and
 * one looking for NULs, and the node functions inspect the parsed tree. They keep nothing between
 * calls apart from one compiled pattern.
 */
#include "XmlDocument.h"

#include "Windows1252.h"

#include <QRegularExpression>
#include <QString>

#include <pugixml.hpp>

namespace common {

bool hasSingleRoot(const pugi::xml_document &document)
{
    int elements = 0;
    for (pugi::xml_node child : document.children()) {
        // Comments and other node kinds are passed over; text ends the check at once, whatever the
        // element count.
        if (child.type() == pugi::node_element)
            ++elements;
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            return false;
    }
    return elements == 1;
}

QByteArray decodeDeclaredEncoding(const QByteArray &data)
{
    // The declaration stands first in the file (no byte order mark can come
    // with a single-byte encoding) and is plain ASCII.
    if (!data.startsWith("<?xml"))
        return data;
    const qsizetype end = data.indexOf("?>");
    if (end < 0)
        return data;
    static const QRegularExpression encoding(QStringLiteral(R"(\sencoding\s*=\s*(["'])([A-Za-z0-9._-]+)\1)"));
    // Searching just the part before "?>" keeps an encoding="..." in the content from matching.
    // The \1 in the pattern asks for the same quote at both ends.
    const QRegularExpressionMatch declared = encoding.match(QString::fromLatin1(data.left(end)));
    if (!declared.hasMatch())
        return data;
    const QString label = declared.captured(2).toLower();
    if (label != QLatin1String("windows-1252") && label != QLatin1String("cp1252") &&
        label != QLatin1String("x-cp1252"))
        return data;
    QByteArray utf8 = fromWindows1252(data).toUtf8();
    // The declaration is ASCII, so it keeps its offsets in UTF-8.
    utf8.replace(declared.capturedStart(2), declared.capturedLength(2), "UTF-8");
    return utf8;
}

bool holdsNul(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return true;
    for (qsizetype at = bytes.indexOf("&#"); at >= 0; at = bytes.indexOf("&#", at + 2)) {
        qsizetype i = at + 2;
        const bool hex = i < bytes.size() && (bytes.at(i) == 'x' || bytes.at(i) == 'X');
        if (hex)
            ++i;
        const qsizetype digits = i;
        while (i < bytes.size() && bytes.at(i) == '0')
            ++i;
        // Counts only when at least one zero runs straight into the semicolon: "&#x00;" matches,
        // while "&#048;" stops at the 4 and "&#;" has no digit.
        if (i > digits && i < bytes.size() && bytes.at(i) == ';')
            return true;
    }
    return false;
}

bool holdsPlainText(const pugi::xml_node &node)
{
    const pugi::xml_node first = node.first_child();
    if (!first)
        return true;
    return !first.next_sibling() && (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata);
}

} // namespace common
