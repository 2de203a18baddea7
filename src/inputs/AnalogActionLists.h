#pragma once

// Which action and input-type lists the analog page's combo boxes hold, and
// what they select after a reload. The page keeps the loaded list and its
// tag; these rules say when to load another and which entry to select.

#include "InputLists.h"

#include <QString>

#include <optional>

namespace inputs {

// An action list with the tag that records which one it is: "CAN" for the
// restricted list, empty for an operation-mode list.
struct ActionListChoice {
    CodedList entries;
    QString tag;
};
inline constexpr const char *kRestrictedActionTag = "CAN";

// The operation-mode list (the page's initial fill and a mode change).
// Its tag is empty, so a following type change always knows what is loaded.
ActionListChoice analogActionListForMode(int operationMode);

// The restricted list applies to a J1939 input of a Classifiable project.
bool restrictedActionListApplies(bool classifiable, int inputType);

// The list to load after an input's type changed; none when the loaded list
// (named by its tag) already fits.
std::optional<ActionListChoice> analogActionListAfterTypeChange(const QString &loadedTag, bool classifiable,
                                                                int newInputType, int operationMode);

// The position to select in a reloaded list: the first entry with
// selectFirst, else the entry of the remembered code; -1 (nothing selected)
// when the list lacks it or nothing was remembered.
int positionAfterReload(const CodedList &list, std::optional<int> rememberedCode, bool selectFirst);

} // namespace inputs
