/*
 * Fills the additional switch inputs of a setup and translates between a stored entry and its list
 * position. Positions are one higher than the function list's indexes because of the empty entry,
 * and both the user's choice and the write-back store through storeAdditionalChoice.
 */
#include "AdditionalSwitchInputRules.h"

#include "InputCodes.h"
#include "StoreSteps.h"

#include "setup/Setup.h"

namespace inputs {

common::Status setDefaultAdditionalSwitchInputs(setup::Setup &project)
{
    // The first failed add ends the loop; entries added before it are not removed here.
    for (int i = 0; i < kAdditionalSwitchInputs; ++i) {
        auto added = project.additionalSwitchInputs().add(i + 1, kFirstAdditionalTerminal + i);
        if (!added)
            return common::Status::fail(added.error());
    }
    return common::Status::ok();
}

common::Status storeAdditionalChoice(setup::Setup &project, int number, int position, int code,
                                     const QString &text)
{
    auto entry = project.additionalSwitchInputs().item(number);
    if (!entry)
        return common::Status::fail(QStringLiteral("AdditionalSwitchInput %1 is missing").arg(number));
    const bool enabled = position >= 1;
    // At position 0 the caller's code and text are ignored.
    return storeInOrder({[&] { return entry->SetEnabled(enabled); },
                         [&] { return entry->SetFunction(enabled ? code : 0); },
                         [&] { return entry->SetText(enabled ? text : QString()); }});
}

int additionalShownPosition(const setup::Setup &project, int number, const CodedList &functions)
{
    const auto entry = project.additionalSwitchInputs().item(number);
    if (!entry || !entry->Enabled())
        return 0;
    const int position = positionOfCode(functions, entry->Function());
    // The not-found answer must be caught before 1 is added, or -1 would become 0 and read as "no
    // function". Index 2 becomes position 3.
    return position < 0 ? -1 : position + 1;
}

common::Status writeBackShownChoice(setup::Setup &project, int number, const CodedList &functions)
{
    const int position = additionalShownPosition(project, number, functions);
    if (position < 0)
        return common::Status::ok();
    // A missing entry also shows as position 0, and the store then returns the failure for it.
    if (position == 0)
        return storeAdditionalChoice(project, number, 0, 0, QString());
    const CodedEntry &function = functions.at(position - 1);
    return storeAdditionalChoice(project, number, position, function.code, function.text);
}

} // namespace inputs
