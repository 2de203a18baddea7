/*
 * Decides which action list to load and what to select in it, from the arguments alone; the tag of
 * the loaded list tells whether a reload is needed.
 */
#include "AnalogActionLists.h"

#include "InputCodes.h"

namespace inputs {

ActionListChoice analogActionListForMode(int operationMode)
{
    return {analogActionList(operationMode), QString()};
}

bool restrictedActionListApplies(bool classifiable, int inputType)
{
    return classifiable && inputType == J1939;
}

std::optional<ActionListChoice> analogActionListAfterTypeChange(const QString &loadedTag, bool classifiable,
                                                                int newInputType, int operationMode)
{
    const QString restricted = QString::fromLatin1(kRestrictedActionTag);
    if (restrictedActionListApplies(classifiable, newInputType)) {
        if (loadedTag == restricted)
            return std::nullopt;
        return ActionListChoice{restrictedAnalogActionList(), restricted};
    }
    // An empty tag fits whatever the mode is, so a mode change must load its list through
    // analogActionListForMode.
    if (loadedTag.isEmpty())
        return std::nullopt;
    return analogActionListForMode(operationMode);
}

int positionAfterReload(const CodedList &list, std::optional<int> rememberedCode, bool selectFirst)
{
    // selectFirst wins even when a code is remembered.
    if (selectFirst)
        return list.isEmpty() ? -1 : 0;
    return rememberedCode ? positionOfCode(list, *rememberedCode) : -1;
}

} // namespace inputs
