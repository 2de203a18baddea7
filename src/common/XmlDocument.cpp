#include "XmlDocument.h"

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

} // namespace common
