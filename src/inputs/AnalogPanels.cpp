/*
 * Works out which panels of the analog detail area are usable and visible, by changing an
 * AnalogPanels object in place. The arrangement first resets some visibilities, then ends early
 * for no selected row or an inactive input; an active input goes on through the limit table to the
 * action and signal panels. Making a container usable or unusable passes down the parent tree, so
 * the order of calls is part of the result. States that no step touches carry over from one
 * selection to the next, so the same object has to be passed each time.
 */
#include "AnalogPanels.h"

#include "ActionLimits.h"
#include "AnalogInputRules.h"

namespace inputs {

namespace {

constexpr int kFirstEngineBusOnlyChannel = 12;

// The nesting tree, one step upwards. A panel missing from the switch would count as lying outside
// every container, and no container's usable state would reach it.
std::optional<AnalogPanel> parentOf(AnalogPanel panel)
{
    switch (panel) {
    case AnalogPanel::Details:
        return std::nullopt;
    case AnalogPanel::Signal:
    case AnalogPanel::Units:
    case AnalogPanel::EngineBusUnits:
    case AnalogPanel::ActionInfo:
    case AnalogPanel::Bottom:
        return AnalogPanel::Details;
    case AnalogPanel::ActionType:
    case AnalogPanel::Limits:
    case AnalogPanel::RpmGraph:
        return AnalogPanel::Bottom;
    case AnalogPanel::InitialDelay:
        return AnalogPanel::ActionType;
    case AnalogPanel::LowerSetpoint:
    case AnalogPanel::WarningLimit:
    case AnalogPanel::ShutdownLimit:
    case AnalogPanel::AlarmLimit:
    case AnalogPanel::UpperSetpoint:
        return AnalogPanel::Limits;
    }
    return std::nullopt;
}

// Climbs the parents, so a panel is not inside itself. InitialDelay climbs to ActionType, Bottom
// and Details, and is inside all three.
bool isInside(AnalogPanel panel, AnalogPanel container)
{
    for (auto p = parentOf(panel); p; p = parentOf(*p)) {
        if (*p == container)
            return true;
    }
    return false;
}

// One step of the limit table: a panel's usable state, then (when given)
// its visibility.
struct PanelStep {
    AnalogPanel panel;
    bool enabled;
    std::optional<bool> visible;
};

// Steps run in list order and setEnabled passes a state down, so a container has to stand before
// its contents; listed after them it would overwrite their states.
void apply(AnalogPanels &panels, std::initializer_list<PanelStep> steps)
{
    for (const PanelStep &step : steps) {
        panels.setEnabled(step.panel, step.enabled);
        if (step.visible)
            panels.setVisible(step.panel, *step.visible);
    }
}

// Every panel is listed by itself because keep() copies one panel without its contents.
const AnalogPanel kLimitPanels[] = {AnalogPanel::Limits,        AnalogPanel::WarningLimit,
                                    AnalogPanel::AlarmLimit,    AnalogPanel::ShutdownLimit,
                                    AnalogPanel::LowerSetpoint, AnalogPanel::UpperSetpoint,
                                    AnalogPanel::InitialDelay,  AnalogPanel::RpmGraph};

// The limit panels of an active input by its action; `before` holds the
// panels as the previous arrangement left them.
void arrangeLimits(AnalogPanels &panels, const AnalogPanels &before, int action, int inputType,
                   AnalogArrangement &out)
{
    using P = AnalogPanel;
    constexpr auto shown = std::optional<bool>(true);
    constexpr auto hidden = std::optional<bool>(false);
    // An empty optional makes apply() leave the visibility alone.
    constexpr std::optional<bool> kept;
    const auto setpointsOff = {PanelStep{P::LowerSetpoint, false, hidden},
                               PanelStep{P::UpperSetpoint, false, hidden}};
    const std::optional<ActionLimits> limits = actionLimits(action);
    if (!limits) {
        // An action the unit does not know offers no limit of its own: the
        // limits stay as the input shown before left them.
        for (const AnalogPanel panel : kLimitPanels)
            panels.keep(panel, before);
        return;
    }
    // With only the warning in use, the second row's panels keep their visibility: both were made
    // visible at the start of the arrangement, and shownInRow(1) then picks the unusable alarm
    // panel.
    if (limits->warning || limits->alarm || limits->shutdown) {
        // Alarm and shutdown share the second row: the one in use shows.
        const auto secondRow = [&](bool used, bool otherUsed) {
            return used ? shown : otherUsed ? hidden : kept;
        };
        apply(panels, {{P::Limits, true, kept},
                       {P::WarningLimit, limits->warning, kept},
                       {P::AlarmLimit, limits->alarm, secondRow(limits->alarm, limits->shutdown)},
                       {P::ShutdownLimit, limits->shutdown, secondRow(limits->shutdown, limits->alarm)}});
        // Has to follow the step that made Limits usable, since that step made the setpoints
        // usable too. They are hidden as well, because shownInRow prefers a visible setpoint to a
        // fixed limit.
        apply(panels, setpointsOff);
        return;
    }
    if (limits->rpmDependent && !readsEngineBus(inputType)) {
        // The limits' panel is made unusable first: the setpoint panels
        // inside it made usable afterwards stay usable, the fixed limits do
        // not.
        apply(panels, {{P::Limits, false, shown},
                       {P::WarningLimit, false, hidden},
                       {P::AlarmLimit, false, hidden},
                       {P::ShutdownLimit, false, hidden},
                       {P::LowerSetpoint, true, shown},
                       {P::UpperSetpoint, true, shown}});
        panels.setVisible(P::RpmGraph, true);
        out.redrawRpmGraph = true;
        return;
    }
    // No action, or RPM-dependent limits the engine bus cannot give.
    apply(panels, {{P::Limits, false, kept},
                   {P::WarningLimit, false, kept},
                   {P::AlarmLimit, false, kept},
                   {P::ShutdownLimit, false, kept},
                   {P::InitialDelay, false, kept},
                   {P::LowerSetpoint, false, kept},
                   {P::UpperSetpoint, false, kept}});
}

} // namespace

AnalogPanels::AnalogPanels()
{
    m_enabled.fill(true);
    m_visible.fill(true);
    // "Action on RUN Only" starts unticked.
    m_enabled[index(AnalogPanel::InitialDelay)] = false;
}

// Tests every number from 0 to kAnalogPanelCount - 1, so the enumerators must stay contiguous with
// RpmGraph last.
QList<AnalogPanel> AnalogPanels::inside(AnalogPanel panel)
{
    QList<AnalogPanel> panels;
    for (int i = 0; i < kAnalogPanelCount; ++i) {
        if (isInside(AnalogPanel(i), panel))
            panels << AnalogPanel(i);
    }
    return panels;
}

// Only the pass down to the contents skips InitialDelay; naming it as the panel sets it directly.
// With the box ticked, Details going unusable and usable again takes the delay away and brings it
// back, while repeating the same state leaves it untouched.
void AnalogPanels::setEnabled(AnalogPanel panel, bool on)
{
    const bool actionTypeBefore = enabled(AnalogPanel::ActionType);
    m_enabled[index(panel)] = on;
    for (const AnalogPanel p : inside(panel)) {
        if (p != AnalogPanel::InitialDelay)
            m_enabled[index(p)] = on;
    }
    const bool actionTypeNow = enabled(AnalogPanel::ActionType);
    if (actionTypeNow != actionTypeBefore)
        m_enabled[index(AnalogPanel::InitialDelay)] = actionTypeNow && m_runOnlyTicked;
}

// Writes the arrays directly, so neither the contents nor the initial-delay rule of setEnabled
// come into play.
void AnalogPanels::keep(AnalogPanel panel, const AnalogPanels &before)
{
    m_enabled[index(panel)] = before.enabled(panel);
    m_visible[index(panel)] = before.visible(panel);
}

void AnalogPanels::runOnlyChanged(bool ticked)
{
    // Remembered because setEnabled needs the tick when the action-type panel becomes usable again
    // later.
    m_runOnlyTicked = ticked;
    m_enabled[index(AnalogPanel::InitialDelay)] = ticked;
}

std::optional<AnalogPanel> AnalogPanels::shownInRow(int row) const
{
    // The order is the priority when several panels of a row are visible. Any row other than 0 is
    // read as the second row.
    const QList<AnalogPanel> order =
        row == 0 ? QList<AnalogPanel>{AnalogPanel::LowerSetpoint, AnalogPanel::WarningLimit}
                 : QList<AnalogPanel>{AnalogPanel::UpperSetpoint, AnalogPanel::AlarmLimit,
                                      AnalogPanel::ShutdownLimit};
    for (const AnalogPanel panel : order) {
        if (visible(panel))
            return panel;
    }
    return std::nullopt;
}

AnalogArrangement arrangeAnalogDetailPanels(AnalogPanels &panels, const AnalogArrangeFacts &facts)
{
    using P = AnalogPanel;
    AnalogArrangement out;
    // An RPM-dependent input shown earlier may have hidden these three. The setpoint panels are
    // not reset here and keep their visibility until the limit table changes it.
    for (const P limit : {P::WarningLimit, P::AlarmLimit, P::ShutdownLimit})
        panels.setVisible(limit, true);
    panels.setVisible(P::RpmGraph, false);

    if (!facts.rowSelected) {
        // InitialDelay is named explicitly: the pass down skips it, and an action-type panel that
        // is already unusable does not change state, so a delay enabled by runOnlyChanged(true)
        // would otherwise stay usable.
        for (const P panel : {P::Limits, P::WarningLimit, P::AlarmLimit, P::ShutdownLimit, P::InitialDelay,
                              P::ActionType, P::ActionInfo, P::LowerSetpoint, P::UpperSetpoint, P::Signal})
            panels.setEnabled(panel, false);
        return out;
    }

    // Taken before Details passes its state down, so keep() can bring back the earlier usable
    // states, but after the visibility reset, so it brings back visible fixed limits and a hidden
    // graph.
    const AnalogPanels before = panels;
    panels.setEnabled(P::Details, facts.active);
    if (!facts.active) {
        for (const P panel : {P::Limits, P::WarningLimit, P::AlarmLimit, P::ShutdownLimit, P::InitialDelay,
                              P::ActionInfo, P::ActionType, P::Signal, P::LowerSetpoint, P::UpperSetpoint})
            panels.setEnabled(panel, false);
        out.sensorRangeReadOnly = true;
        // A description of blanks alone counts as empty and raises no flag.
        out.rowFlagged = !facts.description.trimmed().isEmpty();
        out.inactiveNotice = out.rowFlagged;
        return out;
    }

    arrangeLimits(panels, before, facts.action, facts.inputType, out);

    // Goes by the list control, not the stored action: both position 0 (None) and -1 (nothing
    // chosen) make the action panels unusable.
    const bool actionChosen = facts.actionPosition > 0;
    panels.setEnabled(P::ActionType, actionChosen);
    panels.setEnabled(P::ActionInfo, actionChosen);

    if (facts.chosenInputType)
        panels.setEnabled(P::Signal, readsEngineBus(*facts.chosenInputType));
    else
        panels.setEnabled(P::Details, false);
    // Only a usable detail area with a terminal type chosen unlocks the range; otherwise the value
    // stays empty and the boxes are left as they were.
    if (panels.enabled(P::Details) && facts.chosenInputType && !readsEngineBus(*facts.chosenInputType))
        out.sensorRangeReadOnly = false;
    // This has the last word on Signal, even after Details was made unusable, and it reads the
    // stored type. Channel 3 with stored type 0 gets no signal list; channel 12 follows the Active
    // box whatever its type.
    if (facts.channel < kFirstEngineBusOnlyChannel && !readsEngineBus(facts.inputType))
        panels.setEnabled(P::Signal, false);
    else
        panels.setEnabled(P::Signal, facts.activeTicked);

    // Inactive inputs have returned by now, hence the fixed true; the text measured is the one in
    // the control, not the stored one.
    out.longDescriptionNotice = descriptionTooLong(true, facts.shownDescription);
    return out;
}

} // namespace inputs
