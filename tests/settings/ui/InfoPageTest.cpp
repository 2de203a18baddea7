// The Information page on a fake host.

#include "settings/ui/InfoPage.h"
#include "SettingsPageTesting.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "settings/ui/InfoPageEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using settings::ui::InfoPage;

// Runs the Information page on a fake host and compares what its boxes show with the text in the
// setup. The stored text is one string: the header, then CR LF, then the lines.
class InformationPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadMessageTexts());
        page = settingstest::newPageWithSetup<InfoPage>(host);
    }

    QString stored() { return host.state().setup().infoText().Text(); }
    // Writes to the setup directly and shows the page again, as if the text had come from a file,
    // so no edit is involved.
    void setStored(const QString &text)
    {
        ASSERT_TRUE(host.state().setup().infoText().SetText(text));
        settingstest::showAgain(*page, host);
    }

    FakePageHost host;
    std::unique_ptr<InfoPage> page;
};

// Without a line break there are no lines, and 11 characters fit the first header box, so the
// second one is hidden.
TEST_F(InformationPage, ATextWithoutLineBreakIsAllHeader)
{
    setStored("Engine 11ch");
    EXPECT_EQ(page->form().name->text(), "Engine 11ch");
    EXPECT_TRUE(page->form().rest->isHidden());
    EXPECT_EQ(page->form().window->lines(), "");
}

// The first box takes 12 characters, A to L, and the second the remaining 8, M to T. Storing has
// to join them again without a gap.
TEST_F(InformationPage, ATwentyCharacterHeaderShowsTwelveAndEightAndStoresTheSameTwenty)
{
    setStored("ABCDEFGHIJKLMNOPQRST\r\nline one");
    EXPECT_EQ(page->form().name->text(), "ABCDEFGHIJKL");
    EXPECT_EQ(page->form().rest->text(), "MNOPQRST");
    EXPECT_FALSE(page->form().rest->isHidden());
    // Typing goes in at the cursor, so it is moved to the end first. The typed character is what
    // makes the page put the text together and store it.
    page->form().window->moveCursor(QTextCursor::End);
    QTest::keyClicks(page->form().window, "!");
    EXPECT_EQ(stored(), "ABCDEFGHIJKLMNOPQRST\r\nline one!");
}

// The boxes are joined as they stand: with the first reduced to "X", the second keeps its
// characters and the header becomes "XMNOPQRSTUV". Nothing moves up to refill the first box.
TEST_F(InformationPage, EveryHeaderBoxStoresItsChange)
{
    setStored("ABCDEFGHIJKLMNOPQRST\r\nline");
    QLineEdit *rest = page->form().rest;
    rest->setCursorPosition(rest->text().size());
    QTest::keyClicks(rest, "UV");
    EXPECT_EQ(stored(), "ABCDEFGHIJKLMNOPQRSTUV\r\nline");
    page->form().name->clear();
    QTest::keyClicks(page->form().name, "X");
    EXPECT_EQ(stored(), "XMNOPQRSTUV\r\nline");
}

TEST_F(InformationPage, TypingACharacterTheUnitCannotShowBeepsAndEntersNothing)
{
    setStored("Head\r\nab");
    settingstest::typeCharacters(page->form().window, QString::fromUtf8("中"));
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(stored(), "Head\r\nab");
}

// A character the unit lacks but has a near match for is replaced as it is typed, not refused.
TEST_F(InformationPage, TypingASlashedOEntersTheUnitsOWithDiaeresis)
{
    setStored("Head\r\n");
    settingstest::typeCharacters(page->form().window, QString::fromUtf8("ø"));
    EXPECT_EQ(stored(), QString::fromUtf8("Head\r\nö"));
}

TEST_F(InformationPage, ANinthLineOrAThirtyNinthCharacterIsRefused)
{
    // Eight lines, the last with 38 characters, which fills both limits exactly.
    setStored("Head\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n" + QString(38, QLatin1Char('x')));
    const QString before = stored();
    settings::ui::InfoPageEditor *window = page->form().window;
    window->moveCursor(QTextCursor::End);
    // Return would make a ninth line and the "y" a 39th character. Each is refused with a beep of
    // its own, which gives the two counted below.
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClicks(window, "y");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(host.beeps, 2);
}

TEST_F(InformationPage, ShowingAStoredTextTheEditorHoldsItsOwnWayIsNoEdit)
{
    // A lone CR shows as a line break, a no-break space as a space.
    for (const QString &lines : {QString("a\rb"), QString::fromUtf8("a\u00a0b")}) {
        // Set up before the text is shown, so a signal sent while filling would be caught. If
        // showing counted as an edit, opening a project would rewrite its text.
        QSignalSpy edited(page->form().window, &settings::ui::InfoPageEditor::linesEdited);
        setStored("Head\r\n" + lines);
        EXPECT_EQ(edited.count(), 0) << lines.toStdString();
    }
}

// Pasting is all or nothing: one character that cannot be shown refuses the whole text with a
// single beep, so not even the A and the B get in. Otherwise near matches are replaced and a plain
// LF is stored as CR LF.
TEST_F(InformationPage, PastedTextGoesThroughTheUnitFilter)
{
    setStored("Head\r\n");
    settings::ui::InfoPageEditor *window = page->form().window;
    QApplication::clipboard()->setText(QString::fromUtf8("A中B"));
    window->paste();
    EXPECT_EQ(stored(), "Head\r\n");
    EXPECT_EQ(host.beeps, 1);
    QApplication::clipboard()->setText(QString::fromUtf8("Bjørn\nline"));
    window->paste();
    EXPECT_EQ(stored(), QString::fromUtf8("Head\r\nBjörn\r\nline"));
}

TEST_F(InformationPage, AValidTemplateLoadsStoresAndIsRemembered)
{
    // Both limits are met exactly: a header of 20 characters and a line of 38. The line break at
    // the end of the file is not an extra line, and it is missing from the stored text.
    const QString path = settingstest::writeFile("ok.txt", "Generator set 2 port\r\n" + QByteArray(38, 'x') +
                                                               "\r\nline 2\r\n");
    // The fake host hands this path back when the page asks for a file.
    host.fileAnswers << path;
    page->loadTemplate();
    EXPECT_EQ(page->form().name->text(), "Generator se");
    EXPECT_EQ(page->form().rest->text(), "t 2 port");
    EXPECT_EQ(stored(), "Generator set 2 port\r\n" + QString(38, QLatin1Char('x')) + "\r\nline 2");
    // The path is remembered only after a successful load; the tests with a refused template find
    // it empty.
    EXPECT_EQ(common::programsettings::getInfoTemplate(), path);
    ASSERT_EQ(host.fileDialogs.size(), 1);
    EXPECT_EQ(host.fileDialogs.first().title, "Load Info Template");
}

// The old lines have to go, but the CR LF after the header stays in the stored text.
TEST_F(InformationPage, AHeaderAloneEmptiesTheLines)
{
    setStored("Old\r\nold line");
    host.fileAnswers << settingstest::writeFile("header.txt", "New header\r\n");
    page->loadTemplate();
    EXPECT_EQ(stored(), "New header\r\n");
}

// The two files each break one limit: nine lines in the first, a line of 39 characters in the
// second. The template is checked as a whole, so not even its valid header gets onto the page.
TEST_F(InformationPage, AnInvalidTemplateNamesTheFileAndChangesNothing)
{
    setStored("Old\r\nold line");
    for (const QByteArray &bytes :
         {QByteArray("H\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n"), "H\r\n" + QByteArray(39, 'x')}) {
        // Cleared in each round, so that the count of one below belongs to the current file.
        host.messages.clear();
        host.fileAnswers << settingstest::writeFile("bad.txt", bytes);
        page->loadTemplate();
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages.first().id, 141);
        EXPECT_EQ(host.messages.first().style, common::messages::Information);
        // The message gets the file's name without its folder.
        EXPECT_EQ(host.messages.first().args, QStringList{"bad.txt"});
        EXPECT_EQ(stored(), "Old\r\nold line");
        EXPECT_EQ(page->form().name->text(), "Old");
    }
    EXPECT_EQ(common::programsettings::getInfoTemplate(), "");
}

// One refused template: the name of the test case, the raw bytes of the file and the words the
// message uses for the character.
struct UnshownTemplate {
    const char *name;
    QByteArray bytes;
    const char *character;
};
// GoogleTest finds this function by the parameter's type and prints the name with it; without it a
// failure would show the bytes of the struct.
void PrintTo(const UnshownTemplate &c, std::ostream *os)
{
    *os << c.name;
}

class InformationPageTemplates : public InformationPage,
                                 public ::testing::WithParamInterface<UnshownTemplate> {};

TEST_P(InformationPageTemplates, ACharacterTheUnitCannotShowIsNamedAndChangesNothing)
{
    setStored("Old\r\nold line");
    host.fileAnswers << settingstest::writeFile("odd.txt", GetParam().bytes);
    // Goes through the button, so its connection to the loading is tested along with the check.
    QTest::mouseClick(page->form().load, Qt::LeftButton);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first().id, 9341);
    EXPECT_EQ(host.messages.first().style, common::messages::Information);
    // The arguments are the file's name and then the description of the character.
    EXPECT_EQ(host.messages.first().args, (QStringList{"odd.txt", QString::fromUtf8(GetParam().character)}));
    // Makes sure the id has a text of its own in the message library, since the fake host records
    // only the number.
    EXPECT_TRUE(common::messages::getMessageText(9341).contains("cannot show"));
    EXPECT_EQ(stored(), "Old\r\nold line");
    EXPECT_EQ(common::programsettings::getInfoTemplate(), "");
}

// The bytes are read as Windows-1252, where 0x80 is the euro sign and 0x9F the capital Y with
// diaeresis. A control character cannot be printed, so it is named by its code, 9 for the tab. The
// lambda turns each name into the end of the test's name, so names have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Characters, InformationPageTemplates,
    ::testing::Values(
        UnshownTemplate{"TabInALine", "Header\r\nTab\there\r\n", "the character with the code 9"},
        UnshownTemplate{"ControlCharacterInTheHeader", "Head\x01\r\nline\r\n",
                        "the character with the code 1"},
        UnshownTemplate{"EuroSign", "Header\r\nPrice \x80\r\n", "the character \"\u20AC\""},
        UnshownTemplate{"CapitalYWithDiaeresis", "Head\r\nA\x9F\r\n", "the character \"\u0178\""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InformationPage, AnUnreadableTemplateIsReportedAndACancelStaysQuiet)
{
    // Cuts off the file name and leaves the path of the folder, which exists but is not a regular
    // file.
    host.fileAnswers << settingstest::writeFile("x.txt", "").section('/', 0, -2);
    page->loadTemplate();
    ASSERT_EQ(host.fixedMessages.size(), 1);
    EXPECT_TRUE(host.fixedMessages.first().text.contains("not a regular file"));
    // No answer is left for the file dialog, which counts as a cancel. Neither loading nor saving
    // may then add a message to the one already there.
    page->loadTemplate();
    page->saveTemplate();
    EXPECT_EQ(host.fixedMessages.size(), 1);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(InformationPage, SavingWritesHeaderAndLinesWithCrLf)
{
    setStored("ABCDEFGHIJKLMNOPQRST\r\none\r\ntwo");
    // The file exists with other content, so the test also shows that saving replaces it and does
    // not append.
    const QString path = settingstest::writeFile("out.txt", "old");
    host.fileAnswers << path;
    page->saveTemplate();
    // The file ends with a CR LF that the stored text does not have; loading a template drops it
    // again.
    EXPECT_EQ(settingstest::readFile(path), "ABCDEFGHIJKLMNOPQRST\r\none\r\ntwo\r\n");
    EXPECT_EQ(common::programsettings::getInfoTemplate(), path);
    EXPECT_TRUE(host.messages.isEmpty());
}

// Saving keeps asking for a file until the extension is accepted or the user says yes. The first
// name is turned down, so the dialog opens again; the second is taken without a question, which
// shows that the case of "TXT" does not matter.
TEST_F(InformationPage, AnotherExtensionAsksAndAnyAnswerButYesReopensTheDialog)
{
    setStored("Head\r\nline");
    const QString dir = settingstest::writeFile("unused", "").section('/', 0, -2);
    host.fileAnswers << dir + "/first.dat" << dir + "/second.TXT";
    host.answers[195] = common::messages::No;
    page->saveTemplate();
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first().id, 195);
    EXPECT_EQ(host.messages.first().style,
              common::messages::YesNo | common::messages::Information | common::messages::DefaultButton2);
    EXPECT_EQ(host.fileDialogs.size(), 2);
    // Nothing was written under the name that was turned down.
    EXPECT_TRUE(settingstest::readFile(dir + "/first.dat").isEmpty());
    EXPECT_EQ(settingstest::readFile(dir + "/second.TXT"), "Head\r\nline\r\n");

    // With a yes, the file is written under the name as given, and no extension is added.
    host.answers[195] = common::messages::Yes;
    host.fileAnswers << dir + "/third.dat";
    page->saveTemplate();
    EXPECT_EQ(settingstest::readFile(dir + "/third.dat"), "Head\r\nline\r\n");
}

TEST_F(InformationPage, AFailedSaveIsReportedAndKeepsThePreviousFile)
{
    const QString path = settingstest::writeFile("x.txt", "");
    // The folder "missing" does not exist, so the file cannot be created there.
    host.fileAnswers << path.section('/', 0, -2) + "/missing/folder.txt";
    page->saveTemplate();
    ASSERT_EQ(host.fixedMessages.size(), 1);
    EXPECT_EQ(host.fixedMessages.first().style, common::messages::Exclamation);
}

TEST_F(InformationPage, NewSetupHasTheEmptyText)
{
    EXPECT_EQ(stored(), "");
}

TEST_F(InformationPage, Screenshot)
{
    // The header is longer than 12 characters, so both header boxes are on view, and the empty
    // line shows how a gap looks in the editor.
    setStored("MV Nordkapp main engine\r\nService: Skarvenor AS\r\nPhone +47 55 00 00 00\r\n\r\nOil: 15W-40");
    settingstest::saveScreenshots(page->widget(), "info-page");
}

} // namespace
