#pragma once

// The RPM graph panel of the analog page: the two RPM-dependent setpoints,
// the pair of engine speeds that all RPM-dependent inputs share, and the
// graph of the curve between them with its zoom window. Its boxes are bound
// by member to the input on view of the page's list.

#include <QObject>
#include <QStringList>

#include <functional>

namespace pagekit {
class ItemBinder;
}
namespace setup {
class AnalogInput;
}

namespace inputs::ui {

class AnalogDetailForm;
class InputDialogs;

class RpmGraphPanel : public QObject {
    Q_OBJECT
public:
    // dialogs gives the page's windows as they stand (tests put in their own);
    // sensorRange the input's sensor range as the setpoints' range message
    // names it.
    RpmGraphPanel(AnalogDetailForm &form, pagekit::ItemBinder &items, std::function<InputDialogs &()> dialogs,
                  std::function<QStringList()> sensorRange, QObject *parent = nullptr);

    // The axes the shown setpoints and engine speeds set, and the curve.
    void show();
    // The engine speeds just taken from another input, and the curve.
    void showTakenSpeeds(const setup::AnalogInput &input);
    // The curve of the setpoint boxes as they stand.
    void draw();

private:
    void setAxisFromUpperLimit();
    void onGraphDoubleClicked();

    AnalogDetailForm &m_form;
    std::function<InputDialogs &()> m_dialogs;
};

} // namespace inputs::ui
