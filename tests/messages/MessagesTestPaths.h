#pragma once

#include <QString>

// Files the message tests use; the paths are compile definitions of the
// test program.
namespace messagestest {

inline QString messageLibrary()
{
    return QStringLiteral(PARVEL_MESSAGE_LIBRARY);
}
// SKVLAN3 without the language name at 12000.
inline QString gapLibrary()
{
    return QStringLiteral(PARVEL_GAP_LIBRARY);
}
// A library of edge cases built from data/AccessTexts.tsv.
inline QString fixtureLibrary()
{
    return QStringLiteral(PARVEL_FIXTURE_LIBRARY);
}
inline QString program()
{
    return QStringLiteral(PARVEL_PROGRAM);
}
inline QString tableGenerator()
{
    return QStringLiteral(PARVEL_TABLEGEN);
}
inline QString nm()
{
    return QStringLiteral(PARVEL_NM);
}
inline QString readelf()
{
    return QStringLiteral(PARVEL_READELF);
}

} // namespace messagestest
