/*
 * Judges from a file's bytes, without loading it, whether it is a complete ELF shared library for
 * this kind of computer that defines a given function. The check goes from the ELF header through
 * the segments and sections to the dynamic symbols and their names. Offsets taken from the file
 * are checked against its size before anything is copied from them, because at() checks nothing
 * itself. The messages tell a cut-short file from one of the wrong kind and from one without the
 * function.
 */
#include "LibraryFileCheck.h"

#include "RegularFile.h"

#include <QDir>

#include <cstdint>
#include <cstring>
#include <elf.h>
#include <type_traits>

namespace common {

namespace {

// No message library comes near this size.
constexpr qint64 kMaxLibraryBytes = 256 * 1024 * 1024;

// The library must be of the program's own class.
constexpr bool kWide = sizeof(void *) == 8;
using Ehdr = std::conditional_t<kWide, Elf64_Ehdr, Elf32_Ehdr>;
using Phdr = std::conditional_t<kWide, Elf64_Phdr, Elf32_Phdr>;
using Shdr = std::conditional_t<kWide, Elf64_Shdr, Elf32_Shdr>;
using Sym = std::conditional_t<kWide, Elf64_Sym, Elf32_Sym>;
constexpr unsigned char kClass = kWide ? ELFCLASS64 : ELFCLASS32;

// The symbol's type: the low four bits of its info byte in either class.
unsigned char symbolType(unsigned char info)
{
    return info & 0xf;
}

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
// Header fields are copied as they stand, so the file's byte order must be the program's own.
constexpr unsigned char kData = ELFDATA2LSB;
#else
constexpr unsigned char kData = ELFDATA2MSB;
#endif

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#else
constexpr int kMachine = -1; // not checked
#endif

// True when count items of size bytes from offset lie within a file of fileSize bytes.
bool within(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t fileSize)
{
    // Must come first, or fileSize - offset would wrap around to a huge number.
    if (offset > fileSize)
        return false;
    // Dividing avoids a product that could overflow. For 10 items of 56 bytes from offset 64 in a
    // file of 600, (600 - 64) / 56 is 9, so they do not fit.
    if (size != 0 && count > (fileSize - offset) / size)
        return false;
    return true;
}

template <typename T> T at(const QByteArray &bytes, std::uint64_t offset)
{
    // Copied instead of read through a pointer, because an offset in the file need not be aligned
    // for T.
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return value;
}

} // namespace

Status checkLibraryFile(const QString &path, const char *entryPoint)
{
    const Result<QByteArray> read = readRegularFile(path, kMaxLibraryBytes);
    if (!read)
        return Status::fail(read.error());
    const QByteArray &bytes = read.value();
    const std::uint64_t size = std::uint64_t(bytes.size());
    const QString shown = QDir::toNativeSeparators(path);
    const auto cutShort = [&] {
        return Status::fail(QStringLiteral("%1 is cut short (%2 bytes): it is not completely installed.")
                                .arg(shown)
                                .arg(size));
    };
    // An empty file counts as cut short; one to three bytes, or another beginning, count as not a
    // library.
    if (size < SELFMAG || std::memcmp(bytes.constData(), ELFMAG, SELFMAG) != 0)
        return size == 0 ? cutShort()
                         : Status::fail(QStringLiteral("%1 is not a shared library.").arg(shown));
    if (size < sizeof(Ehdr))
        return cutShort();
    const auto header = at<Ehdr>(bytes, 0);
    // Class and byte order are single bytes, readable in any ELF file, so they are tested before
    // e_machine, which needs both to match.
    if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kData ||
        (kMachine >= 0 && header.e_machine != kMachine))
        return Status::fail(QStringLiteral("%1 is built for another kind of computer.").arg(shown));
    // The tables are walked in steps of sizeof(Phdr) and sizeof(Shdr), so the entry sizes in the
    // file must agree with them.
    if (header.e_type != ET_DYN || header.e_ident[EI_VERSION] != EV_CURRENT ||
        header.e_phentsize != sizeof(Phdr) || header.e_shentsize != sizeof(Shdr))
        return Status::fail(QStringLiteral("%1 is not a shared library.").arg(shown));

    if (!within(header.e_phoff, header.e_phnum, sizeof(Phdr), size))
        return cutShort();
    for (int i = 0; i < header.e_phnum; ++i) {
        const auto segment = at<Phdr>(bytes, header.e_phoff + std::uint64_t(i) * sizeof(Phdr));
        // The size in the file counts, not the size in memory, which may be larger for zero-filled
        // data.
        if (!within(segment.p_offset, segment.p_filesz, 1, size))
            return cutShort();
    }

    if (!within(header.e_shoff, header.e_shnum, sizeof(Shdr), size))
        return cutShort();
    const auto section = [&](std::uint64_t index) {
        return at<Shdr>(bytes, header.e_shoff + index * sizeof(Shdr));
    };
    for (int i = 0; i < header.e_shnum; ++i) {
        const Shdr symbols = section(i);
        // The dynamic symbols are the ones that can be looked up by name at run time.
        if (symbols.sh_type != SHT_DYNSYM)
            continue;
        // sh_link is the index of the section holding the names; it must lie inside the section
        // table before section() reads it.
        if (!within(symbols.sh_offset, symbols.sh_size, 1, size) || symbols.sh_link >= header.e_shnum)
            return cutShort();
        const Shdr names = section(symbols.sh_link);
        if (!within(names.sh_offset, names.sh_size, 1, size))
            return cutShort();
        // Counting the closing zero makes the whole name match: "open" does not match "openAll".
        const std::uint64_t wanted = std::strlen(entryPoint) + 1;
        for (std::uint64_t s = 0; s + 1 <= symbols.sh_size / sizeof(Sym); ++s) {
            const auto symbol = at<Sym>(bytes, symbols.sh_offset + s * sizeof(Sym));
            // An undefined symbol is one the library itself needs from elsewhere. The test of
            // st_name against the table size keeps the subtraction after it from wrapping, and the
            // last test keeps memcmp inside the names.
            if (symbol.st_shndx == SHN_UNDEF || symbolType(symbol.st_info) != STT_FUNC ||
                symbol.st_name > names.sh_size || names.sh_size - symbol.st_name < wanted)
                continue;
            if (std::memcmp(bytes.constData() + names.sh_offset + symbol.st_name, entryPoint, wanted) == 0)
                return Status::ok();
        }
    }
    // Also reached when the file has no dynamic symbol section at all.
    return Status::fail(
        QStringLiteral("%1 does not hold the entry point %2.").arg(shown, QLatin1String(entryPoint)));
}

} // namespace common
