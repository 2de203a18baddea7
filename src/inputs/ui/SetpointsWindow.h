#pragma once

// "RPM Dependent Setpoints": an enlarged copy of the analog page's RPM
// graph with the input's description and a read-out of the engine speed
// and value under the pointer. It reads the page's graph once when it
// opens and writes nothing back.

#include "RpmGraph.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace inputs::ui {

// What the window copies from the page.
struct SetpointsView {
    QString description;
    QString units; // the typed unit, the vertical caption
    RpmGraph::Axes axes;
    QList<QPointF> points;
};

class SetpointsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SetpointsWindow(const SetpointsView &view, QWidget *parent = nullptr);

    RpmGraph *graph() const { return m_graph; }
    // The read-out boxes: engine speed and value.
    QLineEdit *rpmReadout() const { return m_rpm; }
    QLineEdit *valueReadout() const { return m_value; }
    QLineEdit *description() const { return m_description; }

    void showCursorValue(double rpm, double value);

private:
    RpmGraph *m_graph;
    QLineEdit *m_description;
    QLineEdit *m_rpm;
    QLineEdit *m_value;
};

} // namespace inputs::ui
