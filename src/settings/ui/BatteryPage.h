#pragma once

// The Battery page: the low battery voltage alarm with its delay, and the
// start battery's nominal voltage or the engine bus it is read from. The
// alarm box's scale follows the chosen start battery entry. Every edit is
// written into the setup at once; leaving the page checks the alarm against
// the chosen entry and the delay.

#include "EngineForms.h"
#include "pagekit/Page.h"
#include "settings/BatteryEntries.h"

#include <QObject>

#include <memory>

class QComboBox;
class QLabel;

namespace pagekit {
class Binder;
class NumberBox;
class PageHost;
} // namespace pagekit

namespace settings::ui {

struct BatteryPageForm {
    QComboBox *startBattery = nullptr;
    QLabel *dcdcNote = nullptr;
    forms::RowGroup location; // the J1939 voltage location and its label
    QComboBox *locationCombo = nullptr;
    pagekit::NumberBox *alarm = nullptr;
    pagekit::NumberBox *delay = nullptr;
    QLabel *delayUnit = nullptr;
};

class BatteryPage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit BatteryPage(pagekit::PageHost &host);
    ~BatteryPage() override;

    QWidget *widget() override;
    common::Status showSetup(setup::Setup &project) override;
    bool validate() override;

    const BatteryPageForm &form() const { return m_form; }

private:
    void build();
    void bindControls();
    void addReadEntries();
    void offerExternalEntry(bool offered);
    void onStartBatteryChosen(int index);
    void updateEntryNotes();
    std::optional<int> chosenEntry() const;

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    BatteryPageForm m_form;
    std::unique_ptr<pagekit::Binder> m_binder;
    battery::Scale m_scale = battery::Scale::Volt24;
};

} // namespace settings::ui
