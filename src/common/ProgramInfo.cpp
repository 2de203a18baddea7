/*
 * Gives the version set at build time, or a default, and the executable's folder.
 */
#include "ProgramInfo.h"

#include <QCoreApplication>

#ifndef PARVEL_VERSION
#define PARVEL_VERSION "3.0.0"
#endif

namespace common::program {

QString version()
{
    return QStringLiteral(PARVEL_VERSION);
}

QString folder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace common::program
