#pragma once

// The Speed Sensor page: where the engine speed comes from (two pickups,
// each unused, wired to the terminals or read from the engine bus), the
// sender and its pulses, and the speed thresholds. Every edit is written
// into the setup at once; leaving the page checks the values in a fixed
// order. It also holds the input editors' Additional RUN Detection list.

#include "SpeedSensorPageForm.h"
#include "pagekit/Page.h"

#include <QObject>

#include <memory>

namespace pagekit {
class Binder;
class PageHost;
} // namespace pagekit

namespace settings::ui {

class SpeedSensorPage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit SpeedSensorPage(pagekit::PageHost &host);
    ~SpeedSensorPage() override;

    QWidget *widget() override;
    common::Status showSetup(setup::Setup &project) override;
    common::Status refresh(setup::Setup &project) override;
    bool validate() override;

    // The overspeed's distance above the nominal speed, after the overspeed.
    void updateOverspeedCaption();

    const SpeedSensorPageForm &form() const { return m_form; }

private:
    void bindControls();
    void answerNotifications();
    void addReadEntries();
    void onPickupOneChosen();
    void onNominalEdited();
    void updatePickupGroups();
    void updateLabels();

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    SpeedSensorPageForm m_form;
    std::unique_ptr<pagekit::Binder> m_binder;
};

} // namespace settings::ui
