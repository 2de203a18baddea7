#pragma once

// The RPM graph panel of the analog page: the two RPM-dependent setpoints,
// the pair of engine speeds that all RPM-dependent inputs share, and the
// graph of the curve between them with its zoom window. Edits go into the
// input on view of the page's list.

#include <QObject>

#include <functional>

namespace pagekit {
class ItemBinder;
class PageHost;
} // namespace pagekit
namespace setup {
class AnalogInput;
}

namespace inputs::ui {

class AnalogDetailForm;
class InputDialogs;
class ShownValues;

class RpmGraphPanel : public QObject {
    Q_OBJECT
public:
    // dialogs gives the page's windows as they stand (tests put in their own).
    RpmGraphPanel(AnalogDetailForm &form, pagekit::PageHost &host, const pagekit::ItemBinder &items,
                  ShownValues &shown, std::function<InputDialogs &()> dialogs, QObject *parent = nullptr);

    // The input's setpoints and engine speeds, the axes they set and the curve.
    void show(const setup::AnalogInput &input);
    // The engine speeds just taken from another input, and the curve.
    void showTakenSpeeds(const setup::AnalogInput &input);
    // The curve of the setpoint boxes as they stand.
    void draw();

private:
    void setAxisFromUpperLimit();
    void onSetpointEdited(int index, double value);
    void onSpeedEdited(int index, double value);
    void onGraphDoubleClicked();

    AnalogDetailForm &m_form;
    pagekit::PageHost &m_host;
    const pagekit::ItemBinder &m_items;
    ShownValues &m_shown;
    std::function<InputDialogs &()> m_dialogs;
};

} // namespace inputs::ui
