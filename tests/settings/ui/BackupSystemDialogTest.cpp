// The backup system overview: what it shows, and when it opens.

#include "EnginePagesFixture.h"

#include "pagekit/Containers.h"
#include "pagekit/Notifications.h"
#include "settings/ui/BackupSystemDialog.h"
#include "settings/ui/SettingsSubsystem.h"

#include <QMap>

namespace {

// Swaps in a runner that records each backup dialog instead of showing it, so the tests can count
// the openings and compare what the dialog held.
class BackupSystemOverview : public EnginePagesFixture {
protected:
    void SetUp() override
    {
        EnginePagesFixture::SetUp();
        runner =
            settings::ui::backupDialogRunnerSeam().install([this](settings::ui::BackupSystemDialog &dialog) {
                // One row is kept per opening: the title, then switch digits 0 to 2. Only strings
                // are stored, so a row stays readable after the dialog has gone.
                shown << QStringList{dialog.windowTitle(), dialog.switchDigit(0), dialog.switchDigit(1),
                                     dialog.switchDigit(2)};
            });
    }
    QList<QStringList> shown;
    // Declared after the list, so it is destroyed before it: the installed lambda writes to that
    // list through this.
    common::SeamGuard runner;
};

// Records the handlers a subsystem binds.
class Registry : public pagekit::CommandRegistry {
public:
    // Keys are stored in lower case, so a test has to look up "settingsbackup" whatever case the
    // subsystem binds with. Binding the same key again replaces the earlier handler.
    void setHandler(const QString &key, Handler handler) override { handlers[key.toLower()] = handler; }
    QMap<QString, Handler> handlers;
};

// The fake page host as a command host; the project life cycle is not used here.
class FakeCommandHost : public pagekit::CommandHost {
public:
    // Keeps only a reference, so the page host has to outlive this object.
    explicit FakeCommandHost(FakePageHost &pages) : m_pages(pages) {}
    pagekit::ProgramState &state() override { return m_pages.state(); }
    pagekit::Notifications &notifications() override { return m_pages.notifications(); }
    void setStatusText(const QString &text) override { m_pages.setStatusText(text); }
    void setStatusPanel(const QString &key, const QString &text) override
    {
        m_pages.setStatusPanel(key, text);
    }
    int showMessage(int id, std::uint32_t style, const QStringList &args) override
    {
        return m_pages.showMessage(id, style, args);
    }
    int showFixedMessage(const QString &text, std::uint32_t style, const QString &title) override
    {
        return m_pages.showFixedMessage(text, style, title);
    }
    QString chooseFile(const FileDialogRequest &request) override { return m_pages.chooseFile(request); }
    QWidget *dialogParent() override { return m_pages.dialogParent(); }
    bool keysDown(const QList<int> &keys) override { return m_pages.keysDown(keys); }
    void beep() override { m_pages.beep(); }
    void selectTab(const QString &key) override { m_pages.selectTab(key); }
    void addFuelTab() override { m_pages.addFuelTab(); }
    void removeFuelTab() override { m_pages.removeFuelTab(); }
    int currentPage() const override { return m_pages.currentPage(); }
    void refreshPage(int container) override { m_pages.refreshPage(container); }
    // This and querySave agree to everything, so a command that asks either of them is not held
    // up.
    bool validateCurrentPage() override { return true; }
    bool querySave() override { return true; }
    void initApplication() override {}
    void commandDone() override {}
    bool refreshAllTabs() override { return true; }
    void updateWindowCaption(const QString &) override {}

private:
    FakePageHost &m_pages;
};

// A new setup gives the digits 9, 6 and 7 with all six levers off; the second half checks that an
// active switch input turns a lever on.
TEST_F(BackupSystemOverview, ShowsTheSwitchesOfTheSetup)
{
    settings::ui::BackupSystemDialog dialog(&host.window);
    dialog.initSettings(project());
    EXPECT_EQ(dialog.switchDigit(0), "9");
    EXPECT_EQ(dialog.switchDigit(1), "6");
    EXPECT_EQ(dialog.switchDigit(2), "7");
    for (int lever = 0; lever < 6; ++lever)
        EXPECT_FALSE(dialog.leverOn(lever));
    // Input 6 shows on lever 5, since the levers are numbered from 0. The input is both active and
    // given action 3 before the dialog is filled again.
    ASSERT_TRUE(project().switchInputs().item(6)->SetActive(true));
    ASSERT_TRUE(project().switchInputs().item(6)->SetAction(3));
    // Filling the same dialog a second time has to replace what the first call showed.
    dialog.initSettings(project());
    EXPECT_TRUE(dialog.leverOn(5));
}

TEST_F(BackupSystemOverview, OpensAfterATransmitAndFromTheMenuWithTheFirmwareRead)
{
    FakeCommandHost commandHost(host);
    Registry registry;
    const pagekit::Subsystem subsystem = settings::ui::subsystem();
    subsystem.bindCommands(registry, commandHost);

    // Slots on the same thread run before emit returns, so the recorded row can be checked on the
    // next line.
    emit host.notes.setupTransmitted();
    // Stops the test here if nothing was recorded, because the next line reads the first row.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], QStringList({"Backup System Settings", "9", "6", "7"}));
    // The fixture sets the counter back to 0 at the end of its SetUp, so a read counted here could
    // only come from the transmit.
    EXPECT_EQ(versionReads, 0) << "the transmit has read it";

    ASSERT_TRUE(registry.handlers.contains("settingsbackup"));
    // Set before the command runs, since the version reader hands out this text at the moment it
    // is asked.
    unitAnswer = "6.52";
    registry.handlers["settingsbackup"]("SettingsBackup");
    // One opening from the transmit plus one from the menu makes two.
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(versionReads, 1);
    EXPECT_EQ(host.state().unitFirmwareVersion(), "6.52");
}

TEST(SettingsSubsystem, RegistersEverySettingsPageOnceInItsContainer)
{
    QList<int> containers;
    // Only the container numbers of the factories are read; no page is built, so the test needs
    // neither a host nor a fixture.
    for (const pagekit::PageFactory &page : settings::ui::subsystem().pages)
        containers << page.container;
    for (int c :
         {pagekit::Main, pagekit::Info, pagekit::Service, pagekit::Spn, pagekit::Standby, pagekit::Prelube,
          pagekit::SpeedSensor, pagekit::Battery, pagekit::Fuel, pagekit::SpeedRelays})
        EXPECT_EQ(containers.count(c), 1) << c;
    EXPECT_FALSE(containers.contains(pagekit::Relays)) << "the Relays page is the relay folder's";
}

} // namespace
