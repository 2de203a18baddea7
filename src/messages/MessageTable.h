#pragma once

// The library's text table, generated at build time from MessageTexts.tsv.
namespace messages {

struct TextEntry {
    unsigned id;
    unsigned offset; // first character in kTextPool
    unsigned length; // characters, without a terminating NUL
};

// All texts back to back in UTF-16, without terminators.
extern const char16_t kTextPool[];
// One entry per text, in ascending id order.
extern const TextEntry kTextEntries[];
extern const unsigned kTextEntryCount;

} // namespace messages
