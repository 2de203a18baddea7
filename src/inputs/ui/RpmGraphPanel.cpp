/*
 * Keeps a small graph in step with four number boxes, two setpoints and two engine speeds. The
 * boxes are bound once, in the constructor; from then on an edit is stored by the binder and its
 * follow-up here adjusts an axis where needed and redraws. Axes and curve are handled apart:
 * draw() rebuilds the points from the boxes and leaves the axes alone, so callers set the axes
 * first. A double click on the graph passes a copy of its axes and points to the setpoints window.
 */
#include "RpmGraphPanel.h"

#include "AnalogDetailForm.h"
#include "InputDialogs.h"
#include "RpmGraph.h"
#include "SetpointsWindow.h"

#include "inputs/AnalogInputRules.h"
#include "inputs/RpmSetpoints.h"

#include "pagekit/ItemBinder.h"
#include "pagekit/NumberBox.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QLineEdit>

namespace inputs::ui {

RpmGraphPanel::RpmGraphPanel(AnalogDetailForm &form, pagekit::ItemBinder &items,
                             std::function<InputDialogs &()> dialogs,
                             std::function<QStringList()> sensorRange, QObject *parent)
    : QObject(parent), m_form(form), m_dialogs(std::move(dialogs))
{
    using setup::AnalogInputMember;
    AnalogDetailForm &f = m_form;
    for (int i = 0; i < 2; ++i) {
        items.bind(f.setpoint[i], AnalogInputMember::RPMLimit, i)
            .stepBy(decimalStep)
            .rangeNamedBy(sensorRange)
            .afterEdit([this, i](int) {
                // An edit of the first setpoint redraws against the vertical axis as it stands;
                // the second one recomputes that axis first.
                if (i == 1)
                    setAxisFromUpperLimit();
                draw();
            });
    }
    for (int i = 0; i < 2; ++i) {
        pagekit::NumberBox *speed = f.setpointRpm[i];
        items
            .bind(speed, AnalogInputMember::RPMPoint, i)
            // The engine speeds are one pair that all RPM-dependent inputs share.
            .storedBy([i](setup::Setup &s, int channel, double v) {
                // The conversion drops any fraction, so 1500.9 would be stored as 1500.
                return storeRpmPoint(s, channel, i, qint32(v));
            })
            // A stored speed below the box's minimum leaves the box as it was.
            .showsOnly([speed](double v) { return v >= speed->minimum(); })
            .afterEdit([this, i, speed](int) {
                // The current step count goes in with the new speed, so the result may depend on
                // what the axis showed before. An empty box counts as speed 0.
                if (i == 1)
                    m_form.rpmGraph->setXSteps(horizontalStepsAfter(m_form.rpmGraph->axes().xSteps,
                                                                    int(speed->value().value_or(0))));
                draw();
            });
    }
    connect(f.rpmGraph, &RpmGraph::doubleClicked, this, &RpmGraphPanel::onGraphDoubleClicked);
}

void RpmGraphPanel::show()
{
    AnalogDetailForm &f = m_form;
    // The shown setpoints set the graph's axes as an edit of them would.
    setAxisFromUpperLimit();
    f.rpmGraph->setXSteps(
        horizontalStepsAfter(f.rpmGraph->axes().xSteps, int(f.setpointRpm[1]->value().value_or(0))));
    draw();
}

// The speeds go straight into the boxes, without the minimum check of the binding, and the axis is
// computed from the input's own second speed rather than read back from its box. The vertical axis
// stays, as the setpoints have not changed.
void RpmGraphPanel::showTakenSpeeds(const setup::AnalogInput &input)
{
    for (int i = 0; i < 2; ++i)
        m_form.setpointRpm[i]->setValue(input.RPMPoint(i));
    m_form.rpmGraph->setXSteps(horizontalStepsAfter(m_form.rpmGraph->axes().xSteps, int(input.RPMPoint(1))));
    draw();
}

void RpmGraphPanel::draw()
{
    AnalogDetailForm &f = m_form;
    RpmGraph *graph = f.rpmGraph;
    // Adding points neither replaces old ones nor repaints, hence the clear before and the redraw
    // after.
    graph->clearPoints();
    for (const QPointF &p :
         rpmCurve(f.setpoint[0]->value().value_or(0), f.setpoint[1]->value().value_or(0),
                  f.setpointRpm[0]->value().value_or(0), f.setpointRpm[1]->value().value_or(0)))
        graph->addPoint(p.x(), p.y());
    graph->redraw();
}

void RpmGraphPanel::setAxisFromUpperLimit()
{
    AnalogDetailForm &f = m_form;
    const VerticalAxis vertical =
        verticalAxisFor(f.setpoint[1]->value().value_or(0), f.setpoint[0]->value().value_or(0));
    // Starting from a copy of the current axes keeps the horizontal step and count. The top of the
    // graph follows from the other fields: bottom -10 with 4 steps of 5 ends at -10 + 20 = 10.
    RpmGraph::Axes axes = f.rpmGraph->axes();
    axes.ySteps = vertical.steps;
    axes.yStep = vertical.step;
    axes.yMarkEvery = vertical.markEvery;
    axes.yBottom = vertical.bottom;
    f.rpmGraph->setAxes(axes);
}

void RpmGraphPanel::onGraphDoubleClicked()
{
    const AnalogDetailForm &f = m_form;
    SetpointsView view;
    view.description = f.description->text();
    view.units = f.units->currentText();
    view.axes = f.rpmGraph->axes();
    view.points = f.rpmGraph->points();
    // The dialogs are asked for at the click, not when the panel is built, so the set in use at
    // that moment opens the window.
    m_dialogs().showSetpoints(view);
}

} // namespace inputs::ui
