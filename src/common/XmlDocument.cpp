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

} // namespace common
