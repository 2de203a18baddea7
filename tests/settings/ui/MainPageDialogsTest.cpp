// The Main page's dialogs, the hidden settings dialog and the setup
// password, opened as the Main page and the status bar open them.

#include "settings/ui/MainPageDialogs.h"
#include "MainPageFixture.h"
#include "SettingsPageTesting.h"
#include "common/Messages.h"
#include "link/Passwords.h"
#include "link/ui/PasswordPromptDialog.h"
#include "link/ui/PasswordSetDialog.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Subsystem.h"
#include "settings/ui/CanDiagnosisDialog.h"
#include "settings/ui/CanSettingsDialog.h"
#include "settings/ui/DialogRunner.h"
#include "settings/ui/IdNumberDialog.h"
#include "settings/ui/SecretSettingsDialog.h"
#include "settings/ui/SettingsSubsystem.h"
#include "settings/ui/SetupPassword.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QMap>

#include <functional>

namespace {

// Answers every dialog with `fill`, then the button it names.
common::SeamGuard answerWith(std::function<void(QDialog &)> fill, QDialogButtonBox::StandardButton button)
{
    // The lambda keeps copies of `fill` and `button`, because it runs later, when the page opens a
    // dialog and this function has long returned. The caller must hold on to the returned guard
    // while the dialogs are opened.
    return settings::ui::testing::dialogRunnerSeam().install([fill, button](QDialog &dialog) {
        fill(dialog);
        // The real button is clicked, so the dialog's own accept or reject code runs and result()
        // has to be read after it. Qt ignores a click on a disabled button; a dialog that refuses
        // the filled-in value thus comes back with its initial result, Rejected.
        dialog.findChild<QDialogButtonBox *>()->button(button)->click();
        return dialog.result();
    });
}

class MainPageDialogs : public MainPageFixture {
protected:
    void SetUp() override
    {
        // The base has to run first, since it creates the page that receives the dialogs in the
        // next step.
        MainPageFixture::SetUp();
        page->setDialogs(settings::ui::mainPageDialogs(host));
        // The program joins the link's password dialogs to the page.
        passwords = settings::ui::passwordDialogsSeam().install(
            {&unitlink::ui::typedPassword, &unitlink::ui::newPassword});
    }

    // Held as a member so that the password dialogs stay joined for the whole test body and not
    // just during SetUp.
    common::SeamGuard passwords;
};

TEST_F(MainPageDialogs, ANewSetupShowsId1Mid171AndDm1Interval2)
{
    // The dialogs are built straight on the new setup, without a click on the page, so the numbers
    // shown are the setup's own defaults.
    settings::ui::IdNumberDialog id(project());
    settings::ui::CanSettingsDialog mid(project());
    settings::ui::CanDiagnosisDialog diagnosis(project());
    EXPECT_EQ(id.idNumber()->value(), 1);
    EXPECT_EQ(id.settingsLabel()->text(), "9600,8,1,E");
    EXPECT_EQ(mid.mid()->value(), 171);
    EXPECT_EQ(diagnosis.form().interval->value(), 2);
}

TEST_F(MainPageDialogs, TheIdWrittenWithOkShowsInTheCaptionCancelKeepsIt)
{
    {
        // The inner block ends the life of this runner before the next one is installed, so the
        // Cancel answer cannot reach into the second half of the test. Both halves type the same
        // 12, which leaves the button as the sole difference.
        auto runner = answerWith(
            [](QDialog &d) { dynamic_cast<settings::ui::IdNumberDialog &>(d).idNumber()->setText("12"); },
            QDialogButtonBox::Cancel);
        form().comliIdChange->click();
    }
    EXPECT_EQ(main().IDNumber(), 1);
    EXPECT_EQ(form().comliId->text(), "ID 1");
    auto runner = answerWith(
        [](QDialog &d) { dynamic_cast<settings::ui::IdNumberDialog &>(d).idNumber()->setText("12"); },
        QDialogButtonBox::Ok);
    form().comliIdChange->click();
    EXPECT_EQ(main().IDNumber(), 12);
    EXPECT_EQ(form().comliId->text(), "ID 12");
}

TEST_F(MainPageDialogs, ABlankOrOutOfRangeIdIsNotWritten)
{
    settings::ui::IdNumberDialog id(project());
    QPushButton *ok = id.buttons()->button(QDialogButtonBox::Ok);
    for (const char *typed : {"", "0", "240"}) {
        id.idNumber()->setText(typed);
        EXPECT_FALSE(ok->isEnabled()) << typed;
    }
    // accept() is called directly, past the disabled OK button, while the box still holds "240".
    // The dialog must therefore check the number itself as well, and the setup keeps ID 1.
    id.accept();
    EXPECT_EQ(main().IDNumber(), 1);
}

TEST_F(MainPageDialogs, TheMidCaptionFollowsTheDialog)
{
    auto runner =
        answerWith([](QDialog &d) { dynamic_cast<settings::ui::CanSettingsDialog &>(d).mid()->setText("7"); },
                   QDialogButtonBox::Ok);
    form().midChange->click();
    EXPECT_EQ(main().OwnMID(), 7);
    EXPECT_EQ(form().mid->text(), "MID 7");
}

TEST_F(MainPageDialogs, TheDiagnosisDialogWritesItsFourMembersOnOk)
{
    // No runner is needed, as the dialog is not opened through the page: its boxes are filled in
    // place, and the click on OK alone has to write the values into the setup.
    settings::ui::CanDiagnosisDialog dialog(project());
    const settings::ui::CanDiagnosisDialog::Form &f = dialog.form();
    f.spn->setText("523");
    f.protectLamp->setChecked(true);
    f.interval->setText("10");
    f.alternativeMode->setChecked(true);
    f.buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(main().DiagnosticSPN(), 523);
    EXPECT_TRUE(main().ProtectLampWarning());
    EXPECT_EQ(main().DM1Interval(), 10);
    EXPECT_TRUE(main().AlternativeMode());
}

TEST_F(MainPageDialogs, TheDiagnosisButtonNeedsEnableDiagnostic)
{
    EXPECT_FALSE(form().diagnostics->isChecked());
    EXPECT_FALSE(form().canDiagnosis->isEnabled());
    form().diagnostics->click();
    EXPECT_TRUE(form().canDiagnosis->isEnabled());
}

// Fills the four byte boxes and the four word boxes with different numbers, so that a mixed-up
// index shows. With first = 3 the bytes become 3, 4, 5, 6 and the words 3000, 4000, 5000, 6000.
void setSecrets(settings::ui::SecretSettingsDialog &dialog, int first)
{
    for (int i = 0; i < 4; ++i) {
        dialog.bytes().at(i)->setText(QString::number(first + i));
        dialog.words().at(i)->setText(QString::number(1000 * (first + i)));
    }
}

TEST_F(MainPageDialogs, SecretSettingsComeBackAsWritten)
{
    {
        settings::ui::SecretSettingsDialog dialog(project());
        setSecrets(dialog, 3);
        dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    }
    EXPECT_EQ(main().HiddenByte1(), 3);
    EXPECT_EQ(main().HiddenByte4(), 6);
    EXPECT_EQ(main().HiddenWord1(), 3000);
    EXPECT_EQ(main().HiddenWord4(), 6000);
    // A second dialog has to read its boxes back from the setup. Index 2 of the bytes is 3 + 2 =
    // 5, and index 3 of the words is 1000 * (3 + 3) = 6000.
    settings::ui::SecretSettingsDialog again(project());
    EXPECT_EQ(again.bytes().at(2)->value(), 5);
    EXPECT_EQ(again.words().at(3)->value(), 6000);
}

TEST_F(MainPageDialogs, ClearAllTouchesTheBoxesOnly)
{
    {
        settings::ui::SecretSettingsDialog dialog(project());
        setSecrets(dialog, 3);
        dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    }
    {
        // Clearing empties the boxes at once but leaves the setup alone. Cancel afterwards keeps
        // the stored 3, and it takes the OK further down to write the zeros.
        settings::ui::SecretSettingsDialog dialog(project());
        dialog.clearAll()->click();
        EXPECT_EQ(dialog.words().at(0)->value(), 0);
        dialog.buttons()->button(QDialogButtonBox::Cancel)->click();
    }
    EXPECT_EQ(main().HiddenByte1(), 3);
    settings::ui::SecretSettingsDialog dialog(project());
    dialog.clearAll()->click();
    dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(main().HiddenByte1() + main().HiddenByte4() + main().HiddenWord1() + main().HiddenWord4(), 0);
}

// A command registry that keeps the handlers.
class Commands : public pagekit::CommandRegistry {
public:
    // Binding the same key again replaces the earlier handler. The map is public so that a test
    // can look up a key and call its handler without a status bar.
    void setHandler(const QString &key, Handler handler) override { handlers[key] = std::move(handler); }
    QMap<QString, Handler> handlers;
};

TEST_F(MainPageDialogs, TheHiddenStatusBarFunctionOpensTheSecretSettings)
{
    Commands commands;
    settings::ui::bindSecretSettingsCommand(commands, host);
    const QString key = QString::fromLatin1(pagekit::keys::kSecretSettings);
    ASSERT_TRUE(commands.handlers.contains(key));
    auto runner =
        answerWith([](QDialog &d) { setSecrets(dynamic_cast<settings::ui::SecretSettingsDialog &>(d), 9); },
                   QDialogButtonBox::Ok);
    // The handler runs the dialog to its end before it returns, so the new values can be checked
    // right after the call.
    commands.handlers[key](key);
    EXPECT_EQ(main().HiddenByte1(), 9);
}

// The typed passwords of the prompts, in turn; none left: Cancel.
class PasswordAnswers {
public:
    explicit PasswordAnswers(QStringList typed) : m_typed(std::move(typed)) {}
    // The lambda refers to this object, so the object must outlive the returned guard. The tests
    // declare the answers before the runner, and C++ destroys locals in reverse order.
    common::SeamGuard runner()
    {
        return settings::ui::testing::dialogRunnerSeam().install([this](QDialog &dialog) {
            // The title is noted before any answer is given, so a dialog that gets cancelled is
            // listed as well.
            shown << dialog.windowTitle();
            // This check has to come before takeFirst, which must not be called on an empty list.
            // A test with no passwords thereby cancels the first dialog it meets.
            if (m_typed.isEmpty()) {
                dialog.reject();
                return int(QDialog::Rejected);
            }
            const QString typed = m_typed.takeFirst();
            // One runner serves both kinds of dialog, told apart by the cast: the prompt has a
            // single box, while the dialog for a new password also wants the repeat in a second
            // one. Each opening uses up one typed password.
            if (dynamic_cast<unitlink::ui::PasswordPromptDialog *>(&dialog)) {
                prompts << dialog.findChild<QLabel *>("messageLabel")->text();
                dialog.findChild<QLineEdit *>("passwordBox0")->setText(typed);
            } else if (dynamic_cast<unitlink::ui::PasswordSetDialog *>(&dialog)) {
                dialog.findChild<QLineEdit *>("passwordBox0")->setText(typed);
                dialog.findChild<QLineEdit *>("passwordBox1")->setText(typed.toLower());
            }
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return dialog.result();
        });
    }
    QStringList shown;
    QStringList prompts;

private:
    QStringList m_typed;
};

TEST_F(MainPageDialogs, ASetupWithoutPasswordGoesStraightToTheNewPassword)
{
    PasswordAnswers answers({"secret"});
    auto runner = answers.runner();
    form().setPassword->click();
    EXPECT_EQ(answers.shown, QStringList{"Set password"});
    // The password is turned into capitals before it is scrambled: "secret" is typed, and the
    // scrambled form of "SECRET" is stored. The host's state must receive the same stored text.
    EXPECT_EQ(main().Password(), unitlink::scramblePassword("SECRET"));
    EXPECT_NE(main().Password(), "SECRET");
    EXPECT_EQ(host.state().setupPassword(), main().Password());
    EXPECT_FALSE(form().passwordNotice->isHidden());
}

TEST_F(MainPageDialogs, TheCurrentPasswordIsAskedFirstAndCancellingChangesNothing)
{
    const QString old = unitlink::scramblePassword("OLD");
    // SetPassword keeps the text as given, so the test scrambles it first. The page and the host's
    // state learn of it through showProject.
    ASSERT_TRUE(main().SetPassword(old));
    showProject();
    EXPECT_FALSE(form().passwordNotice->isHidden());
    PasswordAnswers answers({});
    auto runner = answers.runner();
    form().setPassword->click();
    // One title in the list means that the dialog for the new password was not reached after the
    // prompt was cancelled.
    EXPECT_EQ(answers.shown, QStringList{"Type Password"});
    EXPECT_EQ(main().Password(), old);
}

TEST_F(MainPageDialogs, ThreeWrongPasswordsChangeNothing)
{
    const QString old = unitlink::scramblePassword("OLD");
    ASSERT_TRUE(main().SetPassword(old));
    showProject();
    // Three wrong answers use up the attempts. The fourth entry is there to catch a page that
    // carries on: it would be taken by another prompt or stored as the new password, and the
    // checks below would fail.
    PasswordAnswers answers({"a", "b", "c", "new"});
    auto runner = answers.runner();
    form().setPassword->click();
    EXPECT_EQ(answers.prompts, QStringList(3, "Type password stored in the current setup"));
    ASSERT_EQ(host.messages.size(), 3);
    EXPECT_EQ(host.messages.first().id, 136);
    EXPECT_EQ(main().Password(), old);
}

TEST_F(MainPageDialogs, AnEmptyNewPasswordRemovesIt)
{
    ASSERT_TRUE(main().SetPassword(unitlink::scramblePassword("OLD")));
    showProject();
    // The prompt is answered in small letters and still matches the stored form of "OLD", as typed
    // passwords are put into capitals before they are compared.
    PasswordAnswers answers({"old", ""});
    auto runner = answers.runner();
    form().setPassword->click();
    EXPECT_EQ(main().Password(), "");
    EXPECT_TRUE(form().passwordNotice->isHidden());
}

TEST_F(MainPageDialogs, TheMarkerOpensAnyPassword)
{
    // The marker is stored as it stands, not scrambled. The prompt takes the first answer whatever
    // it is, and the second goes into the dialog for the new password.
    ASSERT_TRUE(main().SetPassword("=====QTP"));
    showProject();
    PasswordAnswers answers({"anything", "next"});
    auto runner = answers.runner();
    form().setPassword->click();
    EXPECT_EQ(main().Password(), unitlink::scramblePassword("NEXT"));
}

TEST_F(MainPageDialogs, Screenshots)
{
    // The dialogs are drawn without being run, so no runner has to answer them.
    settings::ui::IdNumberDialog id(project());
    settingstest::saveScreenshots(&id, "id-number-dialog", false);
    settings::ui::CanSettingsDialog mid(project());
    settingstest::saveScreenshots(&mid, "can-settings-dialog", false);
    settings::ui::CanDiagnosisDialog diagnosis(project());
    settingstest::saveScreenshots(&diagnosis, "can-diagnosis-dialog", false);
    settings::ui::SecretSettingsDialog secret(project());
    settingstest::saveScreenshots(&secret, "secret-settings-dialog", false);
}

} // namespace
