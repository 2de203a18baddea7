/*
 * Builds the description through which the input pages are plugged in: a name and an entry for
 * each of three pages. An entry joins the page's identifier, a function that makes the page for a
 * given host, the time to build it and the function that sets its defaults. The lambdas are only
 * stored here, so no page is created by this call.
 */
#include "InputsSubsystem.h"

#include "AdditionalSwitchInputPage.h"
#include "AnalogInputPage.h"
#include "SwitchInputPage.h"

#include "inputs/AdditionalSwitchInputRules.h"
#include "inputs/AnalogInputRules.h"
#include "inputs/SwitchInputRules.h"
#include "pagekit/Containers.h"

namespace inputs::ui {

pagekit::Subsystem subsystem()
{
    pagekit::Subsystem subsystem;
    subsystem.name = QStringLiteral("inputs");
    // The input pages are built when they first come into view; their
    // defaults need no page.
    constexpr auto onFirstView = pagekit::PageFactory::Build::OnFirstView;
    subsystem.pages = {
        {pagekit::Digital, [](pagekit::PageHost &host) { return std::make_unique<SwitchInputPage>(host); },
         onFirstView, setDefaultSwitchInputs},
        {pagekit::Additional,
         [](pagekit::PageHost &host) { return std::make_unique<AdditionalSwitchInputPage>(host); },
         onFirstView, setDefaultAdditionalSwitchInputs},
        {pagekit::Analog, [](pagekit::PageHost &host) { return std::make_unique<AnalogInputPage>(host); },
         onFirstView, setDefaultAnalogInputs},
    };
    return subsystem;
}

} // namespace inputs::ui
