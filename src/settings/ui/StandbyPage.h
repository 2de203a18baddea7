#pragma once

// The Standby Operation page: the timing of the start and stop sequences
// the unit runs in standby operation. Every edit is written into the setup
// at once; leaving the page checks the six values in a fixed order.

#include "EngineForms.h"
#include "pagekit/Page.h"

#include <QObject>

#include <array>
#include <memory>

class QLabel;

namespace pagekit {
class Binder;
class NumberBox;
class PageHost;
} // namespace pagekit

namespace settings::ui {

// The Standby Operation boxes in the order the page checks them.
enum class StandbyBox { Attempts, Cooling, Cranking, Delay, Initial, GenBreak };
inline constexpr int kStandbyBoxCount = 6;

struct StandbyPageForm {
    // Indexed by StandbyBox.
    std::array<pagekit::NumberBox *, kStandbyBoxCount> boxes{};
    QLabel *initialUnit = nullptr;
    QLabel *genBreakUnit = nullptr;
    QLabel *coolingUnit = nullptr;
    QLabel *preheat = nullptr;
    // Delay between start attempts and their number.
    forms::RowGroup startingBottom;
};

class StandbyPage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit StandbyPage(pagekit::PageHost &host);
    ~StandbyPage() override;

    QWidget *widget() override;
    common::Status showSetup(setup::Setup &project) override;
    common::Status refresh(setup::Setup &project) override;
    bool validate() override;

    const StandbyPageForm &form() const { return m_form; }

private:
    void build();
    void bindControls();

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    StandbyPageForm m_form;
    std::unique_ptr<pagekit::Binder> m_binder;
};

} // namespace settings::ui
