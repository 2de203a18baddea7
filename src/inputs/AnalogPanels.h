#pragma once

// Which parts of the analog page's detail area are usable and shown for the
// selected input. The parts are containers inside one another; setting a
// container's usable state gives that state to everything inside it,
// nested containers included, so a container made usable after its parent
// was made unusable stays usable ("the later setting wins"). The page's
// controls follow these states; the arrangement rules are written against
// them, so they run and are tested without a window.

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace inputs {

// Parents before their children.
enum class AnalogPanel : int {
    Details, // everything of the selected input
    Signal,  // the engine-bus signal list
    Units,   // the typed units
    EngineBusUnits,
    ActionInfo, // limit direction and alarm delay
    Bottom,     // action options, limits and the RPM graph
    ActionType, // RUN detection, action on RUN only, initial delay
    InitialDelay,
    Limits,
    LowerSetpoint, // first row: RPM-dependent lower setpoint ...
    WarningLimit,  // ... or the warning limit
    ShutdownLimit, // second row: the shutdown limit ...
    AlarmLimit,    // ... or the alarm limit ...
    UpperSetpoint, // ... or the RPM-dependent upper setpoint
    RpmGraph,
};
inline constexpr int kAnalogPanelCount = int(AnalogPanel::RpmGraph) + 1;

class AnalogPanels {
public:
    AnalogPanels();

    bool enabled(AnalogPanel panel) const { return m_enabled[index(panel)]; }
    bool visible(AnalogPanel panel) const { return m_visible[index(panel)]; }
    // Sets the panel and every panel inside it, but for the initial delay:
    // that one follows the action-type panel only when the action-type
    // panel changes its state, and then is usable exactly while "Action on
    // RUN Only" is ticked. So the initial delay is offered only with an
    // action and "Action on RUN Only".
    void setEnabled(AnalogPanel panel, bool on);
    void setVisible(AnalogPanel panel, bool on) { m_visible[index(panel)] = on; }
    // Gives one panel (alone) the state it has in `before`.
    void keep(AnalogPanel panel, const AnalogPanels &before);

    // The "Action on RUN Only" box was set (by the user or by showing an
    // input): the initial delay is usable exactly while it is ticked.
    void runOnlyChanged(bool ticked);
    bool runOnlyTicked() const { return m_runOnlyTicked; }

    // The panels inside one (not the panel itself), in order.
    static QList<AnalogPanel> inside(AnalogPanel panel);

    // The one panel of a limit row the page shows where the panels overlap
    // (row 0: lower setpoint or warning; row 1: upper setpoint, alarm or
    // shutdown); none when every panel of the row is hidden.
    std::optional<AnalogPanel> shownInRow(int row) const;

private:
    static int index(AnalogPanel panel) { return int(panel); }

    std::array<bool, kAnalogPanelCount> m_enabled;
    std::array<bool, kAnalogPanelCount> m_visible;
    bool m_runOnlyTicked = false;
};

// What the arrangement reads of the selected input and of the controls.
struct AnalogArrangeFacts {
    bool rowSelected = false;
    // The stored input.
    int channel = 0;
    bool active = false;
    int action = 0;
    int inputType = 0;
    QString description;
    // The controls as they stand.
    int actionPosition = -1;            // position chosen in the action list; 0 is None
    std::optional<int> chosenInputType; // none: the input-type list has no selection
    bool activeTicked = false;
    QString shownDescription;
};

// What the arrangement decides beyond the panels.
struct AnalogArrangement {
    std::optional<bool> sensorRangeReadOnly; // none: left as it was
    bool rowFlagged = false;                 // red and bold (a selected row only)
    bool inactiveNotice = false;             // "Channel has description, but is not activated"
    bool longDescriptionNotice = false;      // "Please try to shorten the description"
    bool redrawRpmGraph = false;
};

// Puts the panels into the state that fits the selected input. Panels the
// rules leave alone keep the state the previous input left them in.
AnalogArrangement arrangeAnalogDetailPanels(AnalogPanels &panels, const AnalogArrangeFacts &facts);

} // namespace inputs
