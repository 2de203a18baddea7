#pragma once

// The Service page: the unit's four service intervals, each with its
// period in engine hours, the notification text the unit shows when the
// service is due and its pre-warning; and the way to the connected unit's
// own service counters. Every edit is written into the setup at once.

#include "common/Seam.h"

#include "pagekit/Page.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pagekit {
class Binder;
class NumberBox;
class PageHost;
} // namespace pagekit

namespace settings::ui {

class ServicePage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit ServicePage(pagekit::PageHost &host);
    ~ServicePage() override;

    QWidget *widget() override;
    common::Status showSetup(setup::Setup &project) override;
    bool validate() override;

    // The unit link's part of "Adjust Service Hours": whether a unit
    // answers, and its service-hours dialog for the setup over the given
    // window. While either is missing no unit counts as connected. A page
    // starts with the link the program installed (serviceHoursLinkSeam).
    struct UnitServiceHours {
        std::function<bool()> findControlUnit;
        std::function<void(QWidget *parent, setup::Setup &project)> showServiceHours;
    };
    void setUnitServiceHours(UnitServiceHours link) { m_unit = std::move(link); }
    void adjustServiceHours();

    struct Interval {
        QCheckBox *enable = nullptr;
        QWidget *details = nullptr;
        pagekit::NumberBox *hours = nullptr;
        QLabel *hoursUnit = nullptr;
        QLineEdit *text = nullptr;
        QCheckBox *preWarning = nullptr;
    };
    const QList<Interval> &intervals() const { return m_intervals; }
    QPushButton *serviceHoursButton() const { return m_serviceHours; }

private:
    void buildForm();
    void bindInterval(int i);
    void showDetailsEnabled();

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<pagekit::Binder> m_binder;
    QList<Interval> m_intervals;
    QPushButton *m_serviceHours = nullptr;
    UnitServiceHours m_unit;
};

// The link every Service page made afterwards starts with; the program
// installs the unit link's before its window builds the pages.
common::Seam<ServicePage::UnitServiceHours> &serviceHoursLinkSeam();

} // namespace settings::ui
