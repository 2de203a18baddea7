#pragma once

// One pass over a project file's bytes before its members are read: whether
// they are UTF-8 text, hold a NUL, or hold a character reference that stands
// for no character.

#include <QByteArray>

namespace setup::projectfile {

struct ByteCheck {
    // Well-formed UTF-8: no broken sequence, overlong form, surrogate or
    // code point above U+10FFFF.
    bool utf8 = true;
    // A NUL, raw or as a character reference (&#0;, &#x0;): pugixml ends a
    // text at it, so the rest of the text would be lost.
    bool nul = false;
    // A character reference to a surrogate or above U+10FFFF: pugixml turns
    // it into bytes that are no UTF-8, so the texts must then be checked one
    // by one (and the member holding one named).
    bool brokenReference = false;
};

ByteCheck checkBytes(const char *bytes, qsizetype size);

} // namespace setup::projectfile
