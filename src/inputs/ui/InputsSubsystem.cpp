#include "InputsSubsystem.h"

#include "AdditionalSwitchInputPage.h"
#include "AnalogInputPage.h"
#include "SwitchInputPage.h"

#include "pagekit/Containers.h"

namespace inputs::ui {

pagekit::Subsystem subsystem()
{
    pagekit::Subsystem subsystem;
    subsystem.name = QStringLiteral("inputs");
    subsystem.pages = {
        {pagekit::Digital, [](pagekit::PageHost &host) { return std::make_unique<SwitchInputPage>(host); }},
        {pagekit::Additional,
         [](pagekit::PageHost &host) { return std::make_unique<AdditionalSwitchInputPage>(host); }},
        {pagekit::Analog, [](pagekit::PageHost &host) { return std::make_unique<AnalogInputPage>(host); }},
    };
    return subsystem;
}

} // namespace inputs::ui
