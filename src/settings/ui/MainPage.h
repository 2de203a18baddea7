#pragma once

// The Main page: the setup's general settings (project name, unit options,
// engine maker, display language, port P3, display light, operation mode,
// setup password, J1939 identity and diagnostics) and the last transfer.
// Every edit is written into the setup at once; the operation mode and the
// Classifiable flag reach into the input pages through the notifications.

#include "MainPageForm.h"
#include "pagekit/Page.h"
#include "settings/MainPageLightDelay.h"

#include <QObject>

#include <functional>
#include <memory>

namespace pagekit {
class Binder;
class PageHost;
} // namespace pagekit

namespace settings::ui {

class MainPage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit MainPage(pagekit::PageHost &host);
    ~MainPage() override;

    QWidget *widget() override;
    void fillCatalogueLists(const common::Catalogue &catalogue) override;
    common::Status setDefaults(setup::Setup &project) override;
    common::Status showSetup(setup::Setup &project) override;
    common::Status refresh(setup::Setup &project) override;
    bool validate() override;

    // Decides from the inputs whether the project may be Classifiable and
    // shows the verdict by the check box and in the status bar.
    void updateClassifiableEligibility();
    // Applies that verdict to the check box (ticking it with setValue) and,
    // unless the pages are being filled, stores the box into the setup.
    void updateClassifiableCheckbox(bool setValue);
    // False once the last eligibility test ruled the project out.
    bool classifiableEligible() const { return m_eligible; }

    void updateComliIdCaption();
    void updateMidCaption();

    // The dialogs behind the page's buttons. A button without its dialog
    // stays disabled; after a dialog closes the page shows what it changed.
    struct Dialogs {
        std::function<void()> changeId;
        std::function<void()> changeMid;
        std::function<void()> diagnosis;
        std::function<void()> setPassword;
    };
    void setDialogs(Dialogs dialogs);

    const MainPageForm &form() const { return m_form; }

private:
    void bindControls();
    void connectButtons();
    void answerNotifications();
    void onOperationModeChosen();
    void showModeWithoutEntry();
    void onClassifiableClicked(bool checked);
    void onLightDelayScaleChosen();
    void onLightDelayTyped();
    void storeLightDelay(int coded);
    void showLightDelay(int coded);
    // The light delay box takes the numbers of the scale.
    void showLightDelayRange(lightdelay::Scale scale);
    void showComliIdRow();
    void showPasswordNotice();
    void syncLanguageList();
    void updateDialogButtons();
    void showClassifiablePanel(bool classifiable);

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    MainPageForm m_form;
    std::unique_ptr<pagekit::Binder> m_binder;
    Dialogs m_dialogs;
    bool m_eligible = true;
};

} // namespace settings::ui
