#pragma once

#include <vector>

// The texts whose exact wording the library must hold, written out here
// independently of the table the library is built from, so that a slip in
// the table, its escapes or its encoding shows up as a difference.
struct QuotedText {
    unsigned id;
    const char16_t *text;
};

const std::vector<QuotedText> &quotedTexts();
