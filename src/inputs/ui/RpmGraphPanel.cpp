#include "RpmGraphPanel.h"

#include "AnalogDetailForm.h"
#include "InputDialogs.h"
#include "RpmGraph.h"
#include "SetpointsWindow.h"
#include "ShownValues.h"

#include "inputs/AnalogInputRules.h"
#include "inputs/RpmSetpoints.h"

#include "common/Messages.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QLineEdit>

namespace inputs::ui {

RpmGraphPanel::RpmGraphPanel(AnalogDetailForm &form, pagekit::PageHost &host,
                             const pagekit::ItemBinder &items, ShownValues &shown,
                             std::function<InputDialogs &()> dialogs, QObject *parent)
    : QObject(parent), m_form(form), m_host(host), m_items(items), m_shown(shown),
      m_dialogs(std::move(dialogs))
{
    AnalogDetailForm &f = m_form;
    for (int i = 0; i < 2; ++i) {
        connect(f.setpoint[i], &pagekit::NumberBox::valueEdited, this,
                [this, i](double v) { onSetpointEdited(i, v); });
        connect(f.setpointRpm[i], &pagekit::NumberBox::valueEdited, this,
                [this, i](double v) { onSpeedEdited(i, v); });
        connect(f.setpoint[i], &pagekit::NumberBox::outOfRange, this, [this] {
            m_host.setStatusText(common::messages::getMessageText(
                kSetpointRangeText, m_shown.text(m_form.sensorMin), m_shown.text(m_form.sensorMax)));
        });
        connect(f.setpointRpm[i], &pagekit::NumberBox::outOfRange, this,
                [this](double minimum, double maximum) {
                    m_host.setStatusText(common::messages::getMessageText(
                        kSetpointRpmRangeText, QString::number(minimum), QString::number(maximum)));
                });
    }
    connect(f.rpmGraph, &RpmGraph::doubleClicked, this, &RpmGraphPanel::onGraphDoubleClicked);
}

void RpmGraphPanel::show(const setup::AnalogInput &input)
{
    AnalogDetailForm &f = m_form;
    const setup::MemberDesc &limit = setup::describe(setup::AnalogInputMember::RPMLimit);
    for (int i = 0; i < 2; ++i) {
        m_shown.show(f.setpoint[i], setup::shownValue(limit, input.RPMLimit(i)));
        if (input.RPMPoint(i) >= f.setpointRpm[i]->minimum())
            m_shown.show(f.setpointRpm[i], input.RPMPoint(i));
    }
    // The shown setpoints set the graph's axes as an edit of them would.
    setAxisFromUpperLimit();
    f.rpmGraph->setXSteps(
        horizontalStepsAfter(f.rpmGraph->axes().xSteps, int(f.setpointRpm[1]->value().value_or(0))));
    draw();
}

void RpmGraphPanel::showTakenSpeeds(const setup::AnalogInput &input)
{
    for (int i = 0; i < 2; ++i)
        m_shown.show(m_form.setpointRpm[i], input.RPMPoint(i));
    m_form.rpmGraph->setXSteps(horizontalStepsAfter(m_form.rpmGraph->axes().xSteps, int(input.RPMPoint(1))));
    draw();
}

void RpmGraphPanel::draw()
{
    AnalogDetailForm &f = m_form;
    RpmGraph *graph = f.rpmGraph;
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
    RpmGraph::Axes axes = f.rpmGraph->axes();
    axes.ySteps = vertical.steps;
    axes.yStep = vertical.step;
    axes.yMarkEvery = vertical.markEvery;
    axes.yBottom = vertical.bottom;
    f.rpmGraph->setAxes(axes);
}

void RpmGraphPanel::onSetpointEdited(int index, double value)
{
    auto in = m_host.state().setup().analogInputs().item(m_items.item());
    if (!in)
        return;
    m_shown.take(m_form.setpoint[index], value);
    if (!in->SetRPMLimit(index, storedRpmLimit(value)))
        m_host.beep();
    if (index == 1)
        setAxisFromUpperLimit();
    draw();
}

void RpmGraphPanel::onSpeedEdited(int index, double value)
{
    const int channel = m_items.item();
    if (!m_host.state().setup().analogInputs().item(channel))
        return;
    if (!storeRpmPoint(m_host.state().setup(), channel, index, qint32(value)))
        m_host.beep();
    if (index == 1)
        m_form.rpmGraph->setXSteps(horizontalStepsAfter(m_form.rpmGraph->axes().xSteps, int(value)));
    draw();
}

void RpmGraphPanel::onGraphDoubleClicked()
{
    const AnalogDetailForm &f = m_form;
    SetpointsView view;
    view.description = f.description->text();
    view.units = f.units->currentText();
    view.axes = f.rpmGraph->axes();
    view.points = f.rpmGraph->points();
    m_dialogs().showSetpoints(view);
}

} // namespace inputs::ui
