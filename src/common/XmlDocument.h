#pragma once

// Checks that pugixml leaves to its caller.

#include <QByteArray>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace common {

// True when the document has exactly one root element and no text beside
// it. pugixml passes over anything after the root element unless the
// document is parsed with parse_fragment, which keeps it for this check.
bool hasSingleRoot(const pugi::xml_document &document);

// The document in a form pugixml reads by its declaration. pugixml knows
// the Unicode encodings and ISO-8859-1 but reads a document declared
// windows-1252 as UTF-8, garbling every character above 127: such a
// document comes back converted to UTF-8, its declaration saying so. Any
// other document comes back as it is.
QByteArray decodeDeclaredEncoding(const QByteArray &data);

// True when the bytes hold a NUL, raw or as a character reference (&#0;,
// &#x0;): pugixml ends a text at it, so the rest would be lost unnoticed.
bool holdsNul(const QByteArray &bytes);

// True when the element holds plain text only (or nothing): a comment or an
// element inside it would split the text, and pugixml's text() gives only
// its first piece.
bool holdsPlainText(const pugi::xml_node &node);

} // namespace common
