/*
 * Holds one shared fill for the RUN list and calls it if installed; otherwise nothing changes.
 */
#include "SpeedSensorRunSignals.h"

namespace settings {

common::Seam<RunSignalFill> &runSignalFillSeam()
{
    static common::Seam<RunSignalFill> seam;
    return seam;
}

void fillRunSignals(QTreeWidget &list, QLabel &caption, pagekit::PageHost &host)
{
    if (runSignalFillSeam())
        runSignalFillSeam()(list, caption, host);
}

} // namespace settings
