/*
 * Answers the list's questions about an input from the setup the host holds at that moment, and
 * carries out clicks on the page's Active box for the list. Both questions share one lookup, which
 * yields nothing for a channel of 0 or less, without a setup, or when the setup lacks the input.
 */
#include "InputListAnswers.h"

#include "inputs/InputCodes.h"

#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QAbstractButton>

namespace inputs::ui {

namespace {

struct InputFacts {
    bool active = false;
    int type = 0;
};

std::optional<InputFacts> factsOf(pagekit::PageHost &host, InputListKind kind, int channel)
{
    pagekit::ProgramState &state = host.state();
    if (channel <= 0 || !state.hasSetup())
        return std::nullopt;
    const setup::Setup &project = state.setup();
    if (kind == InputListKind::Switch) {
        if (const auto in = project.switchInputs().item(channel))
            return InputFacts{in->Active(), in->InputType()};
    } else if (const auto in = project.analogInputs().item(channel)) {
        return InputFacts{in->Active(), in->InputType()};
    }
    return std::nullopt;
}

} // namespace

bool InputListAnswers::inputActive(int channel) const
{
    const auto facts = factsOf(m_host, m_kind, channel);
    return facts && facts->active;
}

int InputListAnswers::inputType(int channel) const
{
    if (const auto facts = factsOf(m_host, m_kind, channel))
        return facts->type;
    return m_kind == InputListKind::Switch ? kSwitchTerminal : int(Current4To20mA);
}

bool InputListAnswers::activeBoxTicked() const
{
    return activeBox()->isChecked();
}

void InputListAnswers::clickActiveBox(bool tick)
{
    if (!activeBox()->isEnabled())
        return;
    // setChecked() does not emit clicked(), so the page's click rules are called by hand, after
    // the box has its new state.
    activeBox()->setChecked(tick);
    activeBoxClicked(tick);
}

} // namespace inputs::ui
