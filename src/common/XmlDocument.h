#pragma once

// Checks that pugixml leaves to its caller.

namespace pugi {
class xml_document;
}

namespace common {

// True when the document has exactly one root element and no text beside
// it. pugixml passes over anything after the root element unless the
// document is parsed with parse_fragment, which keeps it for this check.
bool hasSingleRoot(const pugi::xml_document &document);

} // namespace common
