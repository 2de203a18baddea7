/*
 * Holds the editing decisions of the switch and analog input lists as free functions without
 * state. Key codes become commands, and a clear question is returned as an id, arguments and
 * style, so no dialog is opened here. Drags are judged from row numbers and the source's input
 * type alone. The two clear functions pass their setter calls to storeInOrder as lambdas, so their
 * order in the list is the order of the stores.
 */
#include "ListEditRules.h"

#include "AnalogInputRules.h"
#include "InputCodes.h"
#include "StoreSteps.h"

#include "common/Messages.h"
#include "setup/Handles.h"

#include <Qt>

namespace inputs {

namespace {
constexpr int kClearQuestionId = 305;
constexpr int kLastTerminalSwitchRow = 9;
constexpr int kLastTerminalAnalogRow = 11;
} // namespace

ListKeyCommand listKeyCommand(int qtKey)
{
    // Qt has separate codes for the main Return key and the keypad's Enter, so both are listed.
    switch (qtKey) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ListKeyCommand::ToggleActive;
    case Qt::Key_Delete:
        return ListKeyCommand::Clear;
    default:
        return ListKeyCommand::None;
    }
}

ListQuestion clearQuestion(InputListKind kind, int row)
{
    const QString what = kind == InputListKind::Switch ? QStringLiteral("Digital Input channel")
                                                       : QStringLiteral("Analog Input channel");
    // The arguments are the channel wording, then the row as text: switch row 3 gives "Digital
    // Input channel" and "3".
    return {kClearQuestionId, {what, QString::number(row)}};
}

std::uint32_t clearQuestionStyle()
{
    return common::messages::YesNo | common::messages::Question | common::messages::DefaultButton2;
}

bool clearAsksFirst(bool shiftHeld, bool expertMode)
{
    return !shiftHeld && !expertMode;
}

bool channelRuleRefuses(InputListKind kind, int sourceRow, int targetRow, int sourceInputType)
{
    // The two kinds are barred in opposite directions: a J1939 switch input may not go from row 10
    // to row 9, while an analog input of another type may not go from row 11 to row 12. An analog
    // source already above row 11 passes whatever its type.
    if (kind == InputListKind::Switch)
        return sourceRow > kLastTerminalSwitchRow && targetRow <= kLastTerminalSwitchRow &&
               sourceInputType == J1939;
    return sourceRow <= kLastTerminalAnalogRow && targetRow > kLastTerminalAnalogRow &&
           sourceInputType != J1939;
}

bool channelRuleAtDrop(InputListKind kind)
{
    return kind == InputListKind::Analog;
}

common::Status clearSwitchInput(setup::SwitchInput &input)
{
    // A refused store leaves the earlier ones written. Active is switched off last, so it is
    // untouched when an earlier step is refused.
    return storeInOrder(
        {[&] { return input.SetAction(Warning); }, [&] { return input.SetDelay(2); },
         [&] { return input.SetInitialDelay(15); }, [&] { return input.SetAlarmOnRunOnly(false); },
         [&] { return input.SetAdditionalRunDetection(false); },
         [&] { return input.SetSwitchType(kNormallyClosed); },
         [&] { return input.SetDescription(QString()); }, [&] { return input.SetActive(false); }});
}

common::Status clearAnalogInput(setup::AnalogInput &input)
{
    return storeInOrder(
        {[&] { return input.SetAction(NoAction); }, [&] { return input.SetActionDirection(0); },
         [&] { return input.SetAlarmDelay(2); }, [&] { return input.SetInitialDelay(0); },
         [&] { return input.SetLimit(0, 0); }, [&] { return input.SetLimit(1, 0); },
         [&] { return input.SetAlarmOnRunOnly(false); },
         [&] { return input.SetAdditionalRunDetection(false); }, [&] { return input.SetSensorMin(0); },
         [&] { return input.SetSensorMax(kResetSensorMax); }, [&] { return input.SetDescription(QString()); },
         [&] { return input.SetUnits(QString()); }, [&] { return input.SetActive(false); }});
}

} // namespace inputs
