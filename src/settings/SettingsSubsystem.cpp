#include "SettingsSubsystem.h"

#include "InfoPage.h"
#include "MainPage.h"
#include "MainPageDialogs.h"
#include "ServicePage.h"
#include "SpnAlarmsPage.h"
#include "pagekit/Containers.h"
#include "pagekit/PageHost.h"

namespace settings {

namespace {

std::unique_ptr<pagekit::Page> makeMainPage(pagekit::PageHost &host)
{
    auto page = std::make_unique<MainPage>(host);
    page->setDialogs(mainPageDialogs(host));
    return page;
}

void bindCommands(pagekit::CommandRegistry &commands, pagekit::CommandHost &host)
{
    bindSecretSettingsCommand(commands, host);
}

} // namespace

pagekit::Subsystem subsystem()
{
    pagekit::Subsystem s;
    s.name = QStringLiteral("settings");
    s.pages.append({pagekit::Main, makeMainPage});
    s.pages.append({pagekit::Info, [](pagekit::PageHost &host) { return std::make_unique<InfoPage>(host); }});
    s.pages.append(
        {pagekit::Service, [](pagekit::PageHost &host) { return std::make_unique<ServicePage>(host); }});
    s.pages.append(
        {pagekit::Spn, [](pagekit::PageHost &host) { return std::make_unique<SpnAlarmsPage>(host); }});
    s.bindCommands = bindCommands;
    return s;
}

} // namespace settings
