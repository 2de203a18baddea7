/*
 * Gathers in one call what the report sections read: two borrowed pointers, and texts and a time
 * taken from the program's surroundings at that moment.
 */
#include "ReportSources.h"

#include "common/LocaleInfo.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "common/ShellTargets.h"

namespace report {

ReportSources programSources(const setup::Setup &setup, const common::Catalogue *catalogue,
                             const QString &lastKnownStatus)
{
    ReportSources sources;
    // Only the address is kept, so the setup must outlive the returned sources and whatever still
    // reads them.
    sources.setup = &setup;
    sources.catalogue = catalogue;
    sources.displayLanguages = common::messages::displayLanguageNames();
    sources.lastKnownStatus = lastKnownStatus;
    sources.userName = common::userName();
    sources.ownerName = common::programsettings::getOwnerName();
    sources.companyName = common::programsettings::getCompanyName();
    sources.printTime = QDateTime::currentDateTime();
    sources.webAddress = common::builtInWebSite().toString();
    return sources;
}

} // namespace report
