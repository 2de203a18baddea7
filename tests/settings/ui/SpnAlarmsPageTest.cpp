// The SPN Alarms page and its editor on a fake host.

#include "settings/ui/SpnAlarmsPage.h"
#include "SettingsPageTesting.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "pagekit/NumberBox.h"
#include "settings/SpnAlarmFile.h"
#include "settings/ui/DialogRunner.h"
#include "settings/ui/SpnEditDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using settings::ui::SpnAlarmsPage;
using settings::ui::SpnEditDialog;

// What the user types, kept as text so that it goes through the editor's own fields. actionIndex
// is the position in the action list, counted from 0, and not the action's number: index 1 stores
// action 2.
struct Typed {
    QString spn;
    QString fmi;
    QString text;
    int actionIndex = 1;
    QString delay = "0";
};

// Each test gets its own page and fake host. The host records the messages, status texts, beeps
// and file dialogs that the page asks for and replies with answers set beforehand; unless a test
// says otherwise, a question is answered with Yes.
class SpnAlarmsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadMessageTexts());
        page = settingstest::newPageWithSetup<SpnAlarmsPage>(host);
    }

    QTreeWidget *list() { return page->form().list; }
    // Column 1 holds the SPN-FMI text, so one list comparison checks both which alarms are shown
    // and their order.
    QStringList rows()
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(1);
        return out;
    }
    // The user fills in the editor and presses OK (or Cancel).
    common::SeamGuard answer(const Typed &typed, bool ok = true)
    {
        // The replacement works only as long as the returned guard lives, so callers must keep it
        // in a named variable while the page opens the editor. The lambda runs after this function
        // has returned, hence the copies of typed and ok.
        return settings::ui::testing::dialogRunnerSeam().install([this, typed, ok](QDialog &dialog) {
            ++editorRuns;
            // A cast to a reference throws if the page opens any other dialog, so a wrong dialog
            // can't pass unnoticed.
            auto &editor = dynamic_cast<SpnEditDialog &>(dialog);
            const SpnEditDialog::Form &f = editor.form();
            f.spn->setText(typed.spn);
            f.fmi->setText(typed.fmi);
            f.text->setText(typed.text);
            f.action->setCurrentIndex(typed.actionIndex);
            f.delay->setText(typed.delay);
            if (!ok) {
                dialog.reject();
                return int(QDialog::Rejected);
            }
            // Clicking a disabled button does nothing in Qt. If the editor doesn't accept the
            // input, the dialog's result therefore stays Rejected, as if the user had given up.
            f.buttons->button(QDialogButtonBox::Ok)->click();
            return dialog.result();
        });
    }
    void add(const Typed &typed)
    {
        auto runner = answer(typed);
        page->addAlarm();
    }
    // Setting the current item from code doesn't emit itemClicked, so the signal is sent by hand
    // to make the page see a click. Rows count from 0, entries from 1.
    void select(int row)
    {
        list()->setCurrentItem(list()->topLevelItem(row));
        emit list()->itemClicked(list()->topLevelItem(row), 0);
    }
    // Like put() in the table's tests, this returns a copy that still stands for the entry:
    // setters called on it change the host's setup.
    setup::SPNAlarm entry(int n) { return *host.state().setup().spnAlarms().item(n); }

    // Declared before the page, so it is destroyed after it: members go in reverse order, and the
    // page is built on this host.
    FakePageHost host;
    std::unique_ptr<SpnAlarmsPage> page;
    // Counts each opening of the editor, including those made through add().
    int editorRuns = 0;
};

TEST_F(SpnAlarmsPageTest, ANewSetupShowsAnEmptyListWithAddEnabled)
{
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_TRUE(page->form().add->isEnabled());
    // With no alarm selected, removing returns without even asking the question.
    page->removeSelected();
    EXPECT_TRUE(host.fixedMessages.isEmpty());
}

TEST_F(SpnAlarmsPageTest, AddedAlarmsAreListedSortedAndTheNewOneIsSelected)
{
    add({"100", "3", "Coolant"});
    add({"100", "1", "Oil"});
    // Key 91*32 = 2912 is below 3201 and 3203, so the alarm added last is sorted into entry 1. The
    // selection has to follow the alarm there and not stay with the last row or with the entry
    // that was first filled.
    add({"91", "0", "Fuel", 0, "1"});
    EXPECT_EQ(rows(), (QStringList{"91-0", "100-1", "100-3"}));
    ASSERT_TRUE(list()->currentItem());
    EXPECT_EQ(list()->currentItem()->text(1), "91-0");
    EXPECT_TRUE(page->form().remove->isEnabled());
    EXPECT_EQ(entry(1).SPN(), 91);
    EXPECT_EQ(entry(1).Action(), 1);
    EXPECT_EQ(entry(1).Delay(), 1);
    EXPECT_EQ(entry(1).Text(), "Fuel");
}

TEST_F(SpnAlarmsPageTest, CancellingTheEditorLeavesTheEntryFree)
{
    {
        // The fields are filled in before the dialog is rejected, so the checks below show that
        // typed values don't reach the entry without OK. The inner block ends the guard straight
        // after use.
        auto runner = answer({"100", "3", "Coolant"}, false);
        page->addAlarm();
    }
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_FALSE(entry(1).InUse());
    EXPECT_EQ(entry(1).SPN(), 0);
}

TEST_F(SpnAlarmsPageTest, TheEditorOffersOkOnlyWithTextAndNumbersInRange)
{
    // The editor is built directly on entry 1 and never run, so the checks see how its fields
    // react to each other while typing. Text is required and blanks alone don't count as text.
    SpnEditDialog editor(host.state().setup(), 1);
    QPushButton *ok = editor.form().buttons->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    editor.form().text->setText("   ");
    EXPECT_FALSE(ok->isEnabled());
    editor.form().text->setText("Low oil");
    EXPECT_TRUE(ok->isEnabled());
    editor.form().fmi->setText("32");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(editor.form().note->text(), "FMI must be between 0 and 31.");
    // An empty FMI is accepted, unlike one out of range: OK comes back although the field holds no
    // number.
    editor.form().fmi->setText("");
    EXPECT_TRUE(ok->isEnabled());
    editor.form().delay->setText("1");
    EXPECT_EQ(editor.form().delayUnit->text(), "Second");
}

TEST_F(SpnAlarmsPageTest, TheActionListHoldsTheThreeActionsOfTheLibrary)
{
    SpnEditDialog editor(host.state().setup(), 1);
    QComboBox *action = editor.form().action;
    ASSERT_EQ(action->count(), 3);
    EXPECT_EQ(action->itemText(0), "Warning");
    // The item data carries the action's number, one more than its index: index 2 holds action 3.
    EXPECT_EQ(action->itemData(2).toInt(), 3);
    // A new entry's action 1.
    EXPECT_EQ(action->currentIndex(), 0);
}

TEST_F(SpnAlarmsPageTest, AnAlarmWithoutSpnIsNotSelectedAfterEditing)
{
    // SPN 0 is accepted, but its SPN-FMI text is empty. The alarm still gets a row, and in
    // contrast to other added alarms that row doesn't become the current one.
    add({"0", "2", "No SPN"});
    EXPECT_EQ(rows(), (QStringList{""}));
    EXPECT_EQ(list()->currentItem(), nullptr);
}

TEST_F(SpnAlarmsPageTest, WithSixtyFourAlarmsAddIsDisabledUntilOneIsRemoved)
{
    // The entries are written straight into the setup because going through the editor 64 times
    // isn't needed here. The page knows nothing of them until it is shown again.
    for (int n = 1; n <= 64; ++n) {
        setup::SPNAlarm a = entry(n);
        ASSERT_TRUE(a.SetInUse(true));
        ASSERT_TRUE(a.SetSPN(n));
    }
    settingstest::showAgain(*page, host);
    EXPECT_FALSE(page->form().add->isEnabled());
    // Called directly, past the disabled button: the page checks for a free entry itself and beeps
    // instead of opening the editor.
    page->addAlarm();
    EXPECT_EQ(host.beeps, 1);
    select(10);
    page->removeSelected();
    EXPECT_TRUE(page->form().add->isEnabled());
    EXPECT_EQ(list()->topLevelItemCount(), 63);
}

TEST_F(SpnAlarmsPageTest, RemoveAsksAboutTheLineAndTheNextAddTakesTheFreedEntry)
{
    for (int n = 1; n <= 5; ++n)
        add({QString::number(100 + n), "0", QStringLiteral("Alarm %1").arg(n)});
    select(1);
    page->removeSelected();
    ASSERT_EQ(host.fixedMessages.size(), 1);
    EXPECT_EQ(host.fixedMessages.first().text, "Remove line 2 (102-0 - Alarm 2)?");
    EXPECT_EQ(host.fixedMessages.first().style, common::messages::YesNo | common::messages::Question);
    EXPECT_FALSE(entry(2).InUse());
    EXPECT_FALSE(page->form().remove->isEnabled());
    // Entry 2 is the only gap among the first five. The new alarm's key, 50*32 = 1600, is below
    // 101*32 = 3232, so sorting then puts it into entry 1 and moves 101-0 up.
    add({"50", "0", "New"});
    EXPECT_TRUE(entry(1).InUse());
    EXPECT_EQ(entry(1).SPN(), 50);
}

TEST_F(SpnAlarmsPageTest, NoToTheRemoveQuestionKeepsTheAlarm)
{
    add({"100", "0", "Keep"});
    select(0);
    // fixedAnswer is the reply to questions whose text the page supplies itself; replies to
    // numbered messages are set in host.answers.
    host.fixedAnswer = common::messages::No;
    page->removeSelected();
    EXPECT_TRUE(entry(1).InUse());
}

TEST_F(SpnAlarmsPageTest, DeleteAsks305UnlessShiftIsHeld)
{
    add({"100", "0", "A"});
    add({"200", "0", "B"});
    select(1);
    // This answer stays in force to the end of the test. Had the second Delete asked again, the
    // reply would have been No and the row would still be there, so its removal proves that Shift
    // skips the question.
    host.answers[305] = common::messages::No;
    QTest::keyClick(list(), Qt::Key_Delete);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first().id, 305);
    EXPECT_EQ(host.messages.first().args, (QStringList{"SPN channel", "2"}));
    EXPECT_EQ(host.messages.first().style,
              common::messages::YesNo | common::messages::Question | common::messages::DefaultButton2);
    EXPECT_EQ(list()->topLevelItemCount(), 2);

    host.heldKeys.insert(common::vk::Shift);
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(host.messages.size(), 1);
    EXPECT_EQ(rows(), QStringList{"100-0"});
    EXPECT_FALSE(entry(2).InUse());
}

// After a removal no row looks chosen: the page holds no alarm until the
// user clicks one, and then Remove and Delete take the clicked one.
TEST_F(SpnAlarmsPageTest, AfterARemovalTheRowClickedIsTheOneRemovedNext)
{
    for (int n = 1; n <= 3; ++n)
        add({QString::number(100 + n), "0", QStringLiteral("Alarm %1").arg(n)});
    // The mouse clicks below go to positions on the screen, so the list must really be shown and
    // laid out first; otherwise visualItemRect has no dependable place for a row.
    QWidget *shown = page->widget();
    shown->resize(700, 500);
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown, 10000));
    const auto clickRow = [this](int row) {
        QTreeWidgetItem *item = list()->topLevelItem(row);
        // Mouse events of a Qt item view arrive at its viewport, and visualItemRect gives viewport
        // coordinates too, so the click has to go there and not to the list widget.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(item).center());
    };
    QPushButton *remove = page->form().remove;

    clickRow(0);
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_EQ(rows(), (QStringList{"102-0", "103-0"}));
    // All three must agree. A row that still looked chosen while the page held no alarm would
    // mislead the user about what Remove is going to take.
    EXPECT_EQ(list()->currentItem(), nullptr);
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_FALSE(remove->isEnabled());

    clickRow(0);
    EXPECT_TRUE(remove->isEnabled()) << "the clicked row is the alarm on view";
    host.answers[305] = common::messages::Yes;
    QTest::keyClick(list(), Qt::Key_Delete);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first().args, (QStringList{"SPN channel", "1"}));
    EXPECT_EQ(rows(), QStringList{"103-0"});
    EXPECT_FALSE(entry(2).InUse());

    // The last alarm is in row 0 and entry 3, the widest distance between the two in this test.
    clickRow(0);
    ASSERT_TRUE(remove->isEnabled()) << "the last alarm can be removed too";
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_FALSE(entry(3).InUse());
}

TEST_F(SpnAlarmsPageTest, ExpertModeDeletesWithoutAQuestion)
{
    add({"100", "0", "A"});
    // Expert mode drops the question without Shift being held. No answer is set for 305, and the
    // empty message list shows that none was needed.
    host.state().setExpertMode(true);
    select(0);
    page->deleteSelected();
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(list()->topLevelItemCount(), 0);
}

TEST_F(SpnAlarmsPageTest, OnlyALeftDoubleClickEdits)
{
    add({"100", "0", "A"});
    auto runner = answer({"100", "0", "Edited"});
    QTreeWidgetItem *row = list()->topLevelItem(0);
    const QPoint at = list()->visualItemRect(row).center();
    // The list reports a double click of any button; the page edits after
    // a left one only.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        // itemDoubleClicked carries no mouse button, so the page has to learn it from the press
        // before. That is why a real press and release come ahead of the signal sent by hand.
        QTest::mousePress(list()->viewport(), button, {}, at);
        QTest::mouseRelease(list()->viewport(), button, {}, at);
        emit list()->itemDoubleClicked(row, 0);
        // add() above has already opened the editor once. The count thus stays at 1 after the
        // right button and reaches 2 after the left one.
        EXPECT_EQ(editorRuns, button == Qt::LeftButton ? 2 : 1);
    }
    EXPECT_EQ(entry(1).Text(), "Edited");
}

TEST_F(SpnAlarmsPageTest, ExportWritesTheListAndSaysSo)
{
    add({"190", "0", "A & B<", 1, "5"});
    const QString path = settingstest::writeFile("out.xml", "");
    // Queues the path as the reply to the next file dialog. The file exists already and is empty,
    // so the export has to replace its content.
    host.fileAnswers << path;
    page->exportAlarms();
    EXPECT_EQ(settingstest::readFile(path), settings::spnfile::exportBytes(host.state().setup()));
    EXPECT_EQ(host.statusTexts.last(), "SPN Alarms exported!");
    EXPECT_EQ(host.fileDialogs.first().title, "Export SPN Alarm to file");
    EXPECT_EQ(host.fileDialogs.first().kind, pagekit::PageHost::FileDialogRequest::Save);
}

TEST_F(SpnAlarmsPageTest, AFailedExportShowsTheExportErrorBox)
{
    // section() cuts the file name off and leaves the folder; the folders added to it don't exist,
    // so the file can't be created.
    host.fileAnswers << settingstest::writeFile("x", "").section('/', 0, -2) + "/no/such/folder.xml";
    page->exportAlarms();
    ASSERT_EQ(host.fixedMessages.size(), 1);
    EXPECT_EQ(host.fixedMessages.first().title, "An error occured during export");
    EXPECT_TRUE(host.fixedMessages.first().text.startsWith("Error number: 75\nError description: "));
}

TEST_F(SpnAlarmsPageTest, AnImportAsksFirstWhenTheListHasRowsThenReplacesItSorted)
{
    add({"7", "0", "old"});
    // The two alarms stand in the wrong order in the file, with the keys 300*32+1 = 9601 and
    // 20*32+2 = 642, so the rows show both the sorting and that the old alarm is gone.
    host.fileAnswers << settingstest::writeFile(
        "in.xml", "<x><spn><spn>300</spn><fmi>1</fmi><text>B</text><action>2</action><delay>0</delay></spn>"
                  "<spn><spn>20</spn><fmi>2</fmi><text>A</text><action>1</action><delay>0</delay></spn></x>");
    page->importAlarms();
    ASSERT_EQ(host.fixedMessages.size(), 1);
    EXPECT_EQ(host.fixedMessages.first().text,
              "Import of SPN Alarms will clear any items already in the list.\nDo you want to continue?");
    EXPECT_EQ(host.fixedMessages.first().style,
              common::messages::YesNo | common::messages::Question | common::messages::DefaultButton2);
    EXPECT_EQ(rows(), (QStringList{"20-2", "300-1"}));
    EXPECT_EQ(host.statusTexts.last(), "SPN Alarms imported!");
    EXPECT_EQ(host.fileDialogs.first().title, "Import SPN Alarms");
}

TEST_F(SpnAlarmsPageTest, AnyAnswerButYesToTheImportQuestionEndsIt)
{
    add({"7", "0", "old"});
    host.fixedAnswer = common::messages::No;
    page->importAlarms();
    // The question comes before the file dialog: after No, the user isn't asked for a file at all.
    EXPECT_TRUE(host.fileDialogs.isEmpty());
    EXPECT_EQ(rows(), QStringList{"7-0"});
}

TEST_F(SpnAlarmsPageTest, AFailedImportShowsTheImportErrorBoxAndChangesNothing)
{
    add({"7", "0", "old"});
    const QByteArray before = settings::spnfile::exportBytes(host.state().setup());
    // In the first file a valid alarm precedes the bad one. An import that wrote alarms while
    // reading would already have replaced the old list, so the whole file must pass first. The
    // second file breaks off in the middle of the XML.
    for (const QByteArray &file :
         {QByteArray(
              "<spns><spn><spn>1</spn><fmi>1</fmi><text>t</text><action>1</action><delay>0</delay></spn>"
              "<spn><spn>2</spn><fmi>300</fmi><text>t</text><action>1</action><delay>0</delay></spn></spns>"),
          QByteArray("<spns><spn>")}) {
        host.fixedMessages.clear();
        host.fileAnswers << settingstest::writeFile("bad.xml", file);
        page->importAlarms();
        // The first box is the question whether to replace the list, the second one the error.
        ASSERT_EQ(host.fixedMessages.size(), 2);
        EXPECT_EQ(host.fixedMessages.last().title, "An error occured during import");
        EXPECT_EQ(host.fixedMessages.last().style, common::messages::Exclamation);
        EXPECT_EQ(settings::spnfile::exportBytes(host.state().setup()), before);
        EXPECT_EQ(rows(), QStringList{"7-0"});
    }
}

// One alarm element whose fields are as given.
QByteArray oneAlarm(const QByteArray &spn, const QByteArray &fmi, const QByteArray &text,
                    const QByteArray &action, const QByteArray &delay)
{
    // The values go in as they are, without escaping, so a case can pass markup of its own.
    // "0</fmi><fmi>3" as fmi closes the element and opens a second one, which yields an alarm with
    // two fmi elements.
    return "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<spns>\r\n\t<spn>\r\n\t\t<spn>" + spn +
           "</spn>\r\n\t\t<fmi>" + fmi + "</fmi>\r\n\t\t<text>" + text + "</text>\r\n\t\t<action>" + action +
           "</action>\r\n\t\t<delay>" + delay + "</delay>\r\n\t</spn>\r\n</spns>\r\n";
}

struct RefusedSpnFile {
    const char *name;
    QByteArray file;
    const char *reason;
};
// GoogleTest finds this function by its argument's type and prints the case's name; without it, a
// failure would show the raw bytes of the struct.
void PrintTo(const RefusedSpnFile &c, std::ostream *os)
{
    *os << c.name;
}

// Uses the page fixture with a file as parameter. Tests written with TEST_F can share it too, as
// long as they don't call GetParam().
class SpnAlarmsPageImport : public SpnAlarmsPageTest, public ::testing::WithParamInterface<RefusedSpnFile> {
protected:
    // The user clicks Import, answers Yes to the question and picks the file.
    void clickImport(const QByteArray &file)
    {
        // Messages left from earlier steps are dropped, so the counts and the last status text
        // belong to this import alone.
        host.fixedMessages.clear();
        host.statusTexts.clear();
        host.fileAnswers << settingstest::writeFile("picked.xml", file);
        QTest::mouseClick(page->form().importFile, Qt::LeftButton);
    }
};

TEST_P(SpnAlarmsPageImport, AFileTheEditorWouldRefuseChangesNothingAndSaysWhy)
{
    // One alarm has to be in the list: it makes the page ask its question first, hence two boxes
    // below, and it shows that a refused file leaves the table as it was.
    add({"7", "0", "old"});
    const QByteArray before = settings::spnfile::exportBytes(host.state().setup());
    clickImport(GetParam().file);
    ASSERT_EQ(host.fixedMessages.size(), 2);
    EXPECT_EQ(host.fixedMessages.last().title, "An error occured during import");
    EXPECT_TRUE(host.fixedMessages.last().text.contains(QString::fromUtf8(GetParam().reason)))
        << host.fixedMessages.last().text.toStdString();
    EXPECT_EQ(settings::spnfile::exportBytes(host.state().setup()), before);
    EXPECT_EQ(rows(), QStringList{"7-0"});
    EXPECT_FALSE(host.statusTexts.contains("SPN Alarms imported!"));
}

// The numeric cases lie one step outside their range, such as 65535 for 0..65534 or 251 for
// 0..250, and the text has 31 characters where 30 fit. The line break is reported as code 10
// alone, because an XML parser turns CRLF into a single LF before the text is checked.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SpnAlarmsPageImport,
    ::testing::Values(
        RefusedSpnFile{"SpnAbove65534", oneAlarm("65535", "0", "t", "1", "0"),
                       "spn \"65535\" lies outside 0..65534"},
        RefusedSpnFile{"NegativeSpn", oneAlarm("-1", "0", "t", "1", "0"), "spn \"-1\" lies outside 0..65534"},
        RefusedSpnFile{"FmiAbove31", oneAlarm("1", "32", "t", "1", "0"), "fmi \"32\" lies outside 0..31"},
        RefusedSpnFile{"DelayAbove250", oneAlarm("1", "0", "t", "1", "251"),
                       "delay \"251\" lies outside 0..250"},
        RefusedSpnFile{"ActionNotOffered", oneAlarm("1", "0", "t", "4", "0"),
                       "action \"4\" lies outside 1..3"},
        RefusedSpnFile{"ActionZero", oneAlarm("1", "0", "t", "0", "0"), "action \"0\" lies outside 1..3"},
        RefusedSpnFile{"TextLongerThanTheEditorTakes", oneAlarm("1", "0", QByteArray(31, 'x'), "1", "0"),
                       "31 characters, at most 30"},
        RefusedSpnFile{"TextCutByANulReference", oneAlarm("1", "0", "Oil&#0;pressure", "1", "0"), "NUL"},
        RefusedSpnFile{"TextCutByAHexNulReference", oneAlarm("1", "0", "Oil&#x00;pressure", "1", "0"), "NUL"},
        RefusedSpnFile{"TextHoldingAnElement", oneAlarm("1", "0", "Oil<b>low</b> pressure", "1", "0"),
                       "text element holds more than plain text"},
        RefusedSpnFile{"TextWithATab", oneAlarm("1", "0", "Oil&#9;pressure", "1", "0"),
                       "the character with the code 9"},
        RefusedSpnFile{"TextWithALineBreak", oneAlarm("1", "0", "Oil\r\npressure", "1", "0"),
                       "the character with the code 10"},
        RefusedSpnFile{"TextTheUnitCannotShow", oneAlarm("1", "0", "Oil &#x4E2D;", "1", "0"),
                       "the character \"\u4E2D\""},
        RefusedSpnFile{"NumberHoldingAnElement", oneAlarm("1<x/>", "0", "t", "1", "0"),
                       "spn element holds more than plain text"},
        RefusedSpnFile{"FieldGivenTwice", oneAlarm("1", "0</fmi><fmi>3", "t", "1", "0"), "more than one fmi"},
        RefusedSpnFile{"AProjectPickedByMistake", setup::Setup().saveBytes(), "holds no SPN alarms"},
        RefusedSpnFile{"ACatalogueLikeFile", "<catalogue><version>6.53</version></catalogue>",
                       "holds no SPN alarms"},
        RefusedSpnFile{"NoXml", "SPN;FMI;Text\r\n190;0;Speed\r\n", "no XML document"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SpnAlarmsPageImport, AGoodFileIsImportedAndSaysSo)
{
    add({"7", "0", "old"});
    // The numbers are the highest ones allowed: SPN 65534, FMI 31, action 3 and delay 250.
    // Together with the refusals above they pin both sides of each upper limit.
    clickImport(oneAlarm("65534", "31", "Oil &amp; water \xF8", "3", "250"));
    // Only the question was shown; success is reported in the status text, not in a box.
    ASSERT_EQ(host.fixedMessages.size(), 1);
    EXPECT_EQ(rows(), QStringList{"65534-31"});
    EXPECT_EQ(entry(1).Text(), QString::fromUtf8("Oil & water \u00F6"));
    EXPECT_EQ(entry(1).Action(), 3);
    EXPECT_EQ(entry(1).Delay(), 250);
    EXPECT_EQ(host.statusTexts.last(), "SPN Alarms imported!");
}

TEST_F(SpnAlarmsPageImport, TheExportsOwnEmptyListEmptiesTheTable)
{
    add({"7", "0", "old"});
    // A file without alarms is accepted here because it is what the export writes for an empty
    // table. The catalogue file among the refusals has no alarms either, but its root isn't spns,
    // so it is turned down as a mistaken pick.
    clickImport("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<spns>\r\n</spns>\r\n");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(host.statusTexts.last(), "SPN Alarms imported!");
}

TEST_F(SpnAlarmsPageTest, Screenshots)
{
    add({"190", "0", "Engine speed sensor", 1});
    add({"100", "1", "Oil pressure low", 1});
    add({"110", "0", "Coolant temperature high", 2, "5"});
    settingstest::saveScreenshots(page->widget(), "spn-alarms-page");
    // The alarms are sorted by now: 100-1 (3201), 110-0 (3520) and 190-0 (6080). Entry 3 is
    // therefore the engine speed sensor, although it was added first, and the editor opens on it.
    SpnEditDialog editor(host.state().setup(), 3);
    settingstest::saveScreenshots(&editor, "spn-alarm-dialog", false);
}

} // namespace
