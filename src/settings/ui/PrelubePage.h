#pragma once

// The Prelube page: the oscillating prelube with its on-time and off-time,
// and the pre-start prelube that runs a fixed time or until the prelube is
// done. It edits the standby settings with the Standby Operation page's
// rules and may always be left.

#include "pagekit/Page.h"

#include <QObject>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace pagekit {
class Binder;
class NumberBox;
class PageHost;
} // namespace pagekit

namespace settings::ui {

struct PrelubePageForm {
    QCheckBox *oscillating = nullptr;
    QWidget *interval = nullptr;
    pagekit::NumberBox *onTime = nullptr;
    pagekit::NumberBox *offTime = nullptr;
    QLabel *onTimeUnit = nullptr;
    QLabel *offTimeUnit = nullptr;
    QCheckBox *preStart = nullptr;
    QWidget *start = nullptr;
    QButtonGroup *startMode = nullptr;
    QRadioButton *fixedTimeOption = nullptr;
    QRadioButton *untilDoneOption = nullptr;
    QWidget *fixedTimeSet = nullptr;
    QWidget *untilDoneSet = nullptr;
    pagekit::NumberBox *fixedTime = nullptr;
    pagekit::NumberBox *timeout = nullptr;
    QLabel *fixedTimeCaption = nullptr;
    QLabel *timeoutCaption = nullptr;
    QCheckBox *overrideAllowed = nullptr;
};

class PrelubePage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit PrelubePage(pagekit::PageHost &host);
    ~PrelubePage() override;

    QWidget *widget() override;
    common::Status showSetup(setup::Setup &project) override;
    // The page may always be left; a box the setup refused shows its stored value again.
    bool validate() override;

    const PrelubePageForm &form() const { return m_form; }

private:
    void build();
    void bindControls();
    void showStartMode();
    void onStartModeChosen(int mode);
    // Groups and captions follow the values shown.
    void updateGroups();
    void updateCaptions();

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    PrelubePageForm m_form;
    std::unique_ptr<pagekit::Binder> m_binder;
};

} // namespace settings::ui
