// The small RPM graph of the analog page draws its points whole, also the
// one on the upper limit at the top edge of its plot.

#include "inputs/ui/RpmGraph.h"
#include "inputs/RpmSetpoints.h"

#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

using inputs::ui::RpmGraph;

TEST(RpmGraphLook, APointOnTheUpperLimitIsDrawnWhole)
{
    RpmGraph graph;
    graph.resize(260, 150);
    graph.setAxes({250, 8, 1, 5, 1, 0}); // 0..2000 RPM, 0..5
    for (const QPointF &p : {QPointF(100, 1), QPointF(600, 1), QPointF(1200, 5), QPointF(3000, 5)})
        graph.addPoint(p.x(), p.y());
    const QImage picture = graph.grab().toImage();
    const QColor curve = graph.palette().color(QPalette::Highlight);

    // The row of the upper limit and the column of 1200 RPM, found through
    // the graph's own read-out of the position under the pointer.
    auto inPlot = [&](int x, int y) { return graph.valueAt(QPointF(x, y)).y() != inputs::kNoCursorValue; };
    int top = 0;
    while (top < graph.height() && (!inPlot(150, top) || graph.valueAt(QPointF(150, top)).y() > 5))
        ++top;
    int column = 0;
    while (column < graph.width() && (!inPlot(column, top) || graph.valueAt(QPointF(column, top)).x() < 1200))
        ++column;
    ASSERT_LT(top, graph.height());
    ASSERT_LT(column, graph.width());
    // The point, two and a half pixels around its centre, shows above the
    // plot's top edge as well.
    int above = 0;
    while (above < 10 && picture.pixelColor(column, top - above - 1) == curve)
        ++above;
    EXPECT_GE(above, 2) << "the point is cut at the plot's top edge";
}

} // namespace
