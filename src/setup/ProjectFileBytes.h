#pragma once

// One pass over a project file's bytes before its members are read: whether
// they are UTF-8 text, hold a NUL, or hold a character reference that stands
// for no character; and the decoding of a text's bytes checked in the same
// pass.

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

// Well-formed UTF-8 without a NUL, decoded into UTF-16 at `out` (room for
// `size` units) in the same pass that checks it, as QString::fromUtf8
// decodes it: a byte order mark at the start is passed over. The number of
// units written, or -1 when the bytes hold a NUL or are no well-formed UTF-8.
qsizetype decodeSoundUtf8(const char *bytes, qsizetype size, char16_t *out);

} // namespace setup::projectfile
