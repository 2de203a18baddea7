// Build-time tool: turns the readable message table (MessageTexts.tsv) into the
// C++ source of the library's sorted text table.
//
//   skvlan3_tablegen <table.tsv> <output.cpp> [--drop <id>]...
//
// --drop leaves an id out, so that a test can build a library with a gap.
// Every fault of the table stops the build with "file:line: reason".
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

// A fetch hands out at most 9094 characters and a NUL.
constexpr std::size_t kMaxTextLength = 9094;
constexpr unsigned long kMaxId = 65535;

struct Text {
    std::u16string chars;
    int line = 0;
};

struct TableError {
    int line;
    std::string reason;
};

// Decodes one UTF-8 code point at pos; nullopt for a malformed sequence.
std::optional<char32_t> decodeUtf8(const std::string &s, std::size_t &pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (pos + extra >= s.size())
        return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    pos += extra + 1;
    return cp;
}

void appendUtf16(std::u16string &out, char32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// The text column: UTF-8 with the escapes \n, \t and \\.
std::u16string decodeText(const std::string &raw, int line)
{
    std::u16string out;
    std::size_t pos = 0;
    while (pos < raw.size()) {
        const char c = raw[pos];
        if (c == '\\') {
            if (pos + 1 >= raw.size())
                throw TableError{line, "a backslash ends the text; write \\\\ for a backslash"};
            const char next = raw[pos + 1];
            if (next == 'n')
                out.push_back(u'\n');
            else if (next == 't')
                out.push_back(u'\t');
            else if (next == '\\')
                out.push_back(u'\\');
            else
                throw TableError{line, std::string("unknown escape \\") + next + " (only \\n, \\t and \\\\)"};
            pos += 2;
            continue;
        }
        const auto cp = decodeUtf8(raw, pos);
        if (!cp)
            throw TableError{line, "the text is not valid UTF-8"};
        if (*cp < 0x20 || *cp == 0x7F)
            throw TableError{line, "control character in the text; use \\n or \\t"};
        appendUtf16(out, *cp);
    }
    return out;
}

std::map<unsigned long, Text> readTable(std::istream &in)
{
    std::map<unsigned long, Text> texts;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            throw TableError{number, "expected <id><TAB><text>"};
        const std::string idText = line.substr(0, tab);
        if (idText.empty() || idText.size() > 5 ||
            idText.find_first_not_of("0123456789") != std::string::npos)
            throw TableError{number, "the id '" + idText + "' is not a number of at most five digits"};
        const unsigned long id = std::stoul(idText);
        if (id == 0 || id > kMaxId)
            throw TableError{number, "the id " + idText + " is outside 1..65535"};
        Text text{decodeText(line.substr(tab + 1), number), number};
        if (text.chars.empty())
            throw TableError{number, "empty text; an id without a text has no line"};
        if (text.chars.size() > kMaxTextLength)
            throw TableError{number, "the text is longer than 9094 characters"};
        const auto [it, inserted] = texts.emplace(id, std::move(text));
        if (!inserted)
            throw TableError{number,
                             "id " + idText + " already stands in line " + std::to_string(it->second.line)};
    }
    return texts;
}

std::string hex4(unsigned value)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", value);
    return buf;
}

std::string generate(const std::map<unsigned long, Text> &texts, const std::string &source)
{
    std::ostringstream out;
    out << "// Generated by skvlan3_tablegen from " << source << ". Do not edit: edit the table.\n"
        << "#include \"MessageTable.h\"\n\n"
        << "namespace messages {\n\n";
    out << "const char16_t kTextPool[] = {\n";
    std::size_t total = 0;
    for (const auto &[id, text] : texts) {
        out << "    // " << id << "\n   ";
        int column = 0;
        for (const char16_t ch : text.chars) {
            out << ' ' << hex4(ch) << ',';
            if (++column == 12) {
                out << "\n   ";
                column = 0;
            }
        }
        out << "\n";
        total += text.chars.size();
    }
    if (total == 0)
        out << "    0x0000,\n";
    out << "};\n\n";
    out << "const TextEntry kTextEntries[] = {\n";
    std::size_t offset = 0;
    for (const auto &[id, text] : texts) {
        out << "    {" << id << "u, " << offset << "u, " << text.chars.size() << "u},\n";
        offset += text.chars.size();
    }
    if (texts.empty())
        out << "    {0u, 0u, 0u},\n";
    out << "};\n\n";
    out << "const unsigned kTextEntryCount = " << texts.size() << "u;\n\n"
        << "}  // namespace messages\n";
    return out.str();
}

int usage()
{
    std::cerr << "usage: skvlan3_tablegen <table.tsv> <output.cpp> [--drop <id>]...\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return usage();
    const std::string input = argv[1];
    const std::string output = argv[2];
    std::set<unsigned long> drops;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--drop" || i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 5)
            return usage();
        drops.insert(std::stoul(value));
    }

    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << input << ": cannot open the table\n";
        return 1;
    }
    std::map<unsigned long, Text> texts;
    try {
        texts = readTable(in);
    } catch (const TableError &error) {
        std::cerr << input << ":" << error.line << ": " << error.reason << "\n";
        return 1;
    }
    for (const unsigned long id : drops) {
        // A drop that matches nothing is a mistake in the build script.
        if (texts.erase(id) == 0) {
            std::cerr << input << ": --drop " << id << ": the table has no such id\n";
            return 1;
        }
    }

    const std::string code = generate(texts, input.substr(input.find_last_of("/\\") + 1));
    // Rewrite only on change, so that an unchanged table rebuilds nothing.
    {
        std::ifstream old(output, std::ios::binary);
        if (old) {
            std::ostringstream current;
            current << old.rdbuf();
            if (current.str() == code)
                return 0;
        }
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << code;
    out.close();
    if (!out) {
        std::cerr << output << ": cannot write the generated table\n";
        return 1;
    }
    return 0;
}
