#pragma once

// The second look of an input list's rows and the count above each list.
// An input switched off that still has a description is flagged (drawn red
// and bold), so the user sees a channel that was set up and left inactive.

#include <QString>

namespace inputs {

// Foreground of a flagged row and its sub-items; they are also bold.
struct RowColour {
    int red;
    int green;
    int blue;
};
inline constexpr RowColour kFlaggedRowColour{255, 72, 72};

// Not active and a description that is not blank.
bool rowFlagged(bool active, const QString &description);

// "None Active", else the count followed by " Active" (also for one).
QString activeCountCaption(int activeInputs);

// The active inputs of a setup collection.
template <typename Collection> int countActive(const Collection &inputs)
{
    int count = 0;
    for (const auto &input : inputs) {
        if (input.Active())
            ++count;
    }
    return count;
}

} // namespace inputs
