#include "ReportSources.h"

#include "common/LocaleInfo.h"
#include "common/Messages.h"
#include "common/RegistryValues.h"
#include "common/ShellTargets.h"

namespace report {

ReportSources programSources(const setup::Setup &setup, const clsXML *catalogue,
                             const QString &lastKnownStatus)
{
    ReportSources sources;
    sources.setup = &setup;
    sources.catalogue = catalogue;
    sources.displayLanguages = messages::DisplayLanguageNames();
    sources.lastKnownStatus = lastKnownStatus;
    sources.userName = common::UserName();
    sources.ownerName = registry::GetOwnerName();
    sources.companyName = registry::GetCompanyName();
    sources.printTime = QDateTime::currentDateTime();
    sources.webAddress = common::BuiltInWebSite().toString();
    return sources;
}

} // namespace report
