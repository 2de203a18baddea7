#pragma once

// The Fuel Consumption page, on view only in Propulsion mode: the measuring
// type of units before firmware 6.48, or the estimation from four nominal
// engine values of units from 6.48 on. Every edit is written into the setup
// at once. Coming into view it reads the unit's firmware again, for the
// transmit's check of the estimation, unless a 6.48 unit was read before.

#include "pagekit/Page.h"

#include <QObject>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pagekit {
class Binder;
class NumberBox;
class PageHost;
} // namespace pagekit

namespace settings::ui {

struct FuelConsumptionPageForm {
    QCheckBox *firmware648 = nullptr;
    QGroupBox *measuringFrame = nullptr;
    QComboBox *measuringType = nullptr;
    QLabel *measuringText = nullptr;
    QGroupBox *estimationFrame = nullptr;
    QCheckBox *enable = nullptr;
    QLabel *estimationText = nullptr;
    QWidget *parameters = nullptr;
    pagekit::NumberBox *consumption = nullptr;
    pagekit::NumberBox *airInletPressure = nullptr;
    pagekit::NumberBox *nominalRpm = nullptr;
    pagekit::NumberBox *idleConstant = nullptr;
    QLineEdit *formula = nullptr;
};

class FuelConsumptionPage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit FuelConsumptionPage(pagekit::PageHost &host);
    ~FuelConsumptionPage() override;

    QWidget *widget() override;
    void fillCatalogueLists(const common::Catalogue &catalogue) override;
    common::Status setDefaults(setup::Setup &project) override;
    common::Status showSetup(setup::Setup &project) override;
    common::Status refresh(setup::Setup &project) override;
    // The page may always be left; a box the setup refused shows its stored value again.
    bool validate() override;

    // Reads the unit's firmware into the program state when the cached one
    // is missing or older than 6.48. Shows nothing.
    void refreshFirmwareVersion();

    const FuelConsumptionPageForm &form() const { return m_form; }

private:
    void build();
    void bindControls();
    void onFirmwareFormatClicked();
    void onEdited();
    void updateFrames();
    void updateTexts();

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    FuelConsumptionPageForm m_form;
    std::unique_ptr<pagekit::Binder> m_binder;
};

} // namespace settings::ui
