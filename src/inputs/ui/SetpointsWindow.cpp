/*
 * Builds a dialog around a larger graph filled from a copied view, with two read-only boxes that
 * follow the pointer. Everything is set up in the constructor; afterwards the graph's cursorValue
 * signal is what drives the boxes, through showCursorValue().
 */
#include "SetpointsWindow.h"

#include "inputs/RpmSetpoints.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace inputs::ui {

SetpointsWindow::SetpointsWindow(const SetpointsView &view, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("RPM Dependent Setpoints"));
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    m_description = new QLineEdit(view.description, this);
    m_description->setReadOnly(true);

    m_graph = new RpmGraph(this);
    // The vertical scale comes from the page unchanged, so the curve keeps its height range while
    // the horizontal fields are replaced below.
    RpmGraph::Axes axes = view.axes;
    // The window keeps its own horizontal axis, 0 to 3250 RPM.
    axes.xStep = kRpmStep;
    axes.xSteps = kZoomRpmSteps;
    m_graph->setAxes(axes);
    // In field order: top 25, left 25, right 15, bottom 30.
    m_graph->setPlotMargins({25, 25, 15, 30});
    m_graph->setBottomCaption(QStringLiteral("RPM"));
    m_graph->setLeftCaption(view.units);
    m_graph->clearPoints();
    m_graph->setPoints(view.points);
    m_graph->setMinimumSize(420, 240);

    auto *values = new QGroupBox(QStringLiteral("Value at cursor"), this);
    m_rpm = new QLineEdit(values);
    m_value = new QLineEdit(values);
    for (QLineEdit *box : {m_rpm, m_value}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        // Wide enough for the sample text in the current font, plus 16 pixels for frame and
        // padding.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-3275.00")) + 16);
    }
    // These labels read the graph's captions back, so the captions must be set before this point.
    auto *xCaption = new QLabel(m_graph->bottomCaption(), values);
    auto *yCaption = new QLabel(m_graph->leftCaption(), values);
    auto *valuesRow = new QHBoxLayout(values);
    valuesRow->addWidget(m_rpm);
    valuesRow->addWidget(xCaption);
    valuesRow->addSpacing(12);
    valuesRow->addWidget(m_value);
    valuesRow->addWidget(yCaption);
    valuesRow->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    // Enter closes the window as well, since Close is the default button.
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_description);
    layout->addWidget(m_graph, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(values);
    bottom->addStretch();
    bottom->addWidget(buttons, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    connect(m_graph, &RpmGraph::cursorValue, this, &SetpointsWindow::showCursorValue);
    resize(640, 440);
}

void SetpointsWindow::showCursorValue(double rpm, double value)
{
    // Outside the plot both numbers arrive as kNoCursorValue and pass through the same formatting
    // as real ones.
    const CursorReadout shown = cursorReadout(rpm, value);
    m_rpm->setText(shown.rpm);
    m_value->setText(shown.value);
}

} // namespace inputs::ui
