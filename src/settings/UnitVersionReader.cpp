/*
 * Keeps the installed version reader in one process-wide seam and calls it anew for each read.
 */
#include "UnitVersionReader.h"

namespace settings {

common::Seam<UnitVersionRead> &unitVersionReaderSeam()
{
    static common::Seam<UnitVersionRead> seam;
    return seam;
}

QString readUnitVersion(bool firmware)
{
    return unitVersionReaderSeam() ? unitVersionReaderSeam()(firmware) : QStringLiteral("N/A");
}

} // namespace settings
