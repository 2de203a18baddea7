/*
 * Opens the input pages' modal windows over one parent widget, or does nothing when the platform
 * is unattended. Each call builds its window afresh and runs it with exec(), so control comes back
 * to the page only once the window is closed. Nothing is kept between calls but the parent.
 */
#include "InputDialogs.h"

#include "JumperNoticeDialog.h"
#include "SetpointsWindow.h"

#include "common/Messages.h"
#include "common/ui/MessageBoxPresenter.h"

#include <QPointer>

namespace inputs::ui {

namespace {

class WindowInputDialogs : public InputDialogs {
public:
    explicit WindowInputDialogs(QWidget *parent) : m_parent(parent) {}

    void showJumperNotice(int dipSetting) override
    {
        if (common::ui::isUnattendedPlatform())
            return;
        JumperNoticeDialog notice(m_parent);
        notice.setDipSetting(dipSetting);
        notice.exec();
    }

    void showSetpoints(const SetpointsView &view) override
    {
        if (common::ui::isUnattendedPlatform())
            return;
        SetpointsWindow window(view, m_parent);
        window.exec();
    }

    void showWarningText(const QString &text) override
    {
        if (common::ui::isUnattendedPlatform())
            return;
        const auto box = common::ui::buildMessageBox(
            text, common::messages::OkOnly | common::messages::Exclamation, m_parent);
        box->exec();
    }

private:
    // Turns null by itself when the parent widget is destroyed, so a later window opens without a
    // parent instead of over a dangling one.
    QPointer<QWidget> m_parent;
};

} // namespace

std::unique_ptr<InputDialogs> windowInputDialogs(QWidget *parent)
{
    return std::make_unique<WindowInputDialogs>(parent);
}

} // namespace inputs::ui
