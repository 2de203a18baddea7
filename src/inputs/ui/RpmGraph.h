#pragma once

// A small line graph of engine speed against a value: whole-number axis
// steps with scale marks, captions under and left of the axes, the points
// joined in the order they were added, a double click, and the engine speed
// and value under the pointer (kNoCursorValue for both outside the plot).

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace inputs::ui {

class RpmGraph : public QWidget {
    Q_OBJECT
public:
    explicit RpmGraph(QWidget *parent = nullptr);

    struct Axes {
        int xStep = 250;
        int xSteps = 8;
        int yStep = 1;
        int ySteps = 5;
        int yMarkEvery = 1;
        int yBottom = 0;
    };
    const Axes &axes() const { return m_axes; }
    void setAxes(const Axes &axes);
    void setXSteps(int steps);

    struct Margins {
        int top = 10;
        int left = 25;
        int right = 15;
        int bottom = 15;
    };
    void setPlotMargins(const Margins &margins);
    const Margins &plotMargins() const { return m_margins; }

    QString bottomCaption() const { return m_bottomCaption; }
    void setBottomCaption(const QString &text);
    QString leftCaption() const { return m_leftCaption; }
    void setLeftCaption(const QString &text);

    const QList<QPointF> &points() const { return m_points; }
    void setPoints(const QList<QPointF> &points) { m_points = points; }
    void clearPoints() { m_points.clear(); }
    void addPoint(double x, double y) { m_points.append(QPointF(x, y)); }
    void redraw() { update(); }

    // The engine speed and value at a position of the widget; both
    // kNoCursorValue outside the plot.
    QPointF valueAt(const QPointF &position) const;

    // Beside the analog page's option and limit rows, about as high as they are.
    QSize sizeHint() const override { return {260, 150}; }
    QSize minimumSizeHint() const override { return {180, 110}; }

signals:
    void doubleClicked();
    void cursorValue(double rpm, double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRectF plot() const;
    QPointF toWidget(const QPointF &value) const;
    double yTop() const { return m_axes.yBottom + double(m_axes.yStep) * m_axes.ySteps; }
    double xRight() const { return double(m_axes.xStep) * m_axes.xSteps; }

    Axes m_axes;
    Margins m_margins;
    QString m_bottomCaption;
    QString m_leftCaption;
    QList<QPointF> m_points;
};

} // namespace inputs::ui
