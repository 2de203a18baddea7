#include "SettingsSubsystem.h"

#include "MainPage.h"
#include "pagekit/Containers.h"

namespace settings {

pagekit::Subsystem subsystem()
{
    pagekit::Subsystem s;
    s.name = QStringLiteral("settings");
    s.pages.append({pagekit::Main, [](pagekit::PageHost &host) { return std::make_unique<MainPage>(host); }});
    return s;
}

} // namespace settings
