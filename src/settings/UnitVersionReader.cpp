#include "UnitVersionReader.h"

namespace settings {

namespace {

UnitVersionRead &installed()
{
    static UnitVersionRead reader;
    return reader;
}

} // namespace

void setUnitVersionReader(UnitVersionRead reader)
{
    installed() = std::move(reader);
}

QString readUnitVersion(bool firmware)
{
    return installed() ? installed()(firmware) : QStringLiteral("N/A");
}

} // namespace settings
