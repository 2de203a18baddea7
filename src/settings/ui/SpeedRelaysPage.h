#pragma once

// The Speed Relays page: which of the four speed relays are in use and the
// speed in RPM at which the unit switches each. The relay lists give the
// speed relays to physical relays by their function codes 74 to 77. A new
// setup brings the speed relays the message library names; the speed's
// step and limits are the member table's.

#include "pagekit/Page.h"

#include <QObject>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace pagekit {
class ItemBinder;
class NumberBox;
class PageHost;
} // namespace pagekit

namespace settings::ui {

class SpeedRelaysPage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit SpeedRelaysPage(pagekit::PageHost &host);
    ~SpeedRelaysPage() override;

    QWidget *widget() override;
    common::Status showSetup(setup::Setup &project) override;
    common::Status refresh(setup::Setup &project) override;
    bool validate() override;

    // The speed box back at 0 with its limits, when all pages are shown.
    void resetSpeedRelaySpeed();
    // One row per speed relay in the setup's order; the first row's relay
    // shown in the box.
    void fillSpeedRelayList();

    QTreeWidget *list() const { return m_list; }
    pagekit::NumberBox *speedBox() const { return m_speed; }
    QWidget *speedFrame() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidget();
    void bindDetail();
    QTreeWidgetItem *rowOf(int number) const;
    void onCheckChanged(QTreeWidgetItem *row);
    void toggle(QTreeWidgetItem *row);
    void stepSpeed(int direction);
    void showRowState(QTreeWidgetItem *row);

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    QTreeWidget *m_list = nullptr;
    QWidget *m_speedFrame = nullptr;
    pagekit::NumberBox *m_speed = nullptr;
    pagekit::ItemBinder *m_items = nullptr;
};

} // namespace settings::ui
