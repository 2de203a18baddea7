/*
 * Checks how picked options become stored settings, first by calling the applier directly and then
 * by driving the widgets of the real dialog. An in-memory map takes the place of the settings
 * store in all but one test, so what was written can be compared as text with what was expected.
 * The dialog tests also replace the port list, the Shift key, the folder picker and the message
 * boxes through hooks that lead back into the fixture. A test fills the stored values before it
 * builds a dialog, but may change the Shift state and the answers while the dialog lives.
 */
#include "mainwindow/OptionsDialog.h"
#include "mainwindow/OptionsApply.h"

#include "common/Messages.h"
#include "common/ProgramSettings.h"
#include "common/ProgramSettingsValues.h"
#include "link/CommPortList.h"

#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every value kept as the text the program's store would hold.
class FakeSettings final : public mainwindow::OptionsSettings {
public:
    // Keyed by setting name. A key that was never inserted stays absent, which the tests use to
    // tell a value that was left alone from one that was stored as empty text.
    QMap<QString, QString> values;
    // A missing "Mode" gives an empty string, which converts to 0, so a test may leave the key out
    // to start in mode 0.
    int programMode() const override { return values.value("Mode").toInt(); }
    void setProgramMode(int mode) override { values.insert("Mode", QString::number(mode)); }
    // Reads 0 when no port is stored, a number that no COM entry in these tests carries.
    int commPort() const override { return values.value("CommPort").toInt(); }
    void setCommPort(int port, const QString &device) override
    {
        // The port number is written on every call, but a device entry is added only for a
        // non-empty device. Port 5 with no device therefore leaves just CommPort=5, and the
        // expected maps need no CommDevice key.
        values.insert("CommPort", QString::number(port));
        if (!device.isEmpty())
            values.insert(QStringLiteral("CommDevice%1").arg(port), device);
    }
    std::optional<QString> text(const QString &name) const override
    {
        // Tests for the key rather than for empty text, so a setting stored as "" comes back as an
        // empty string and only an absent one as nullopt.
        return values.contains(name) ? std::optional(values.value(name)) : std::nullopt;
    }
    void setText(const QString &name, const QString &value) override { values.insert(name, value); }
};

// Keeps the list of ports apart from the set of devices that can be opened, so a port can be
// listed and still be unusable.
class FakePorts final : public unitlink::SerialPortProbe {
public:
    // The dialog shows ttyS0 as COM1 and ttyS1 as COM2. The tests name these texts, so the order
    // and content of this list matter to them.
    QList<unitlink::SerialPortEntry> ports{
        {"ttyS0", "/dev/ttyS0"}, {"ttyS1", "/dev/ttyS1"}, {"ttyUSB0", "/dev/ttyUSB0"}};
    // /dev/ttyS1 is left out on purpose: it makes COM2 the port that is listed but marked with an
    // asterisk.
    QSet<QString> openable{"/dev/ttyS0", "/dev/ttyUSB0"};
    // Mutable because the counting happens in a const override. The count shows when the dialog
    // builds its port list and when it reuses the old one.
    mutable int enumerations = 0;
    QList<unitlink::SerialPortEntry> availablePorts() const override
    {
        ++enumerations;
        return ports;
    }
    bool isUsable(const QString &device) const override { return openable.contains(device); }
};

// One message the code under test asked for, reduced to its id and arguments; the style passed
// along with it is not recorded.
struct Question {
    int id;
    QStringList args;
    // Compares id and arguments, so whole lists of questions can be compared at once, their order
    // included.
    bool operator==(const Question &) const = default;
};

// Turns a store into one line such as "CommPort=2; Mode=0". QMap iterates in key order, so equal
// maps give equal text whatever the order of insertion, and a failed comparison prints both stores
// readably.
QString describe(const QMap<QString, QString> &values)
{
    QStringList parts;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        parts << it.key() + "=" + it.value();
    return parts.join("; ");
}

// Runs the applier over a table of choices, each against a fresh copy of the same starting values.
// A refused or failed save folder must leave every value as it was, including the mode and port
// that had nothing to do with the folder.
TEST(OptionsApply, StoresEverythingOrNothing)
{
    const QString existing = testenv::makeTempDir();
    const QString scratch = testenv::makeTempDir();
    // A plain file used as a parent folder makes the creation fail whatever rights the user
    // running the tests has.
    QFile plainFile(scratch + "/file");
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const QString uncreatable = scratch + "/file/sub"; // below a plain file
    // Two levels are missing here, so creating this folder also has to create its parent.
    const QString creatable = scratch + "/new/deeper";

    // All six values are present and differ from what most cases choose, so a value written by
    // mistake shows up in the comparison.
    const QMap<QString, QString> before{{"Mode", "0"},
                                        {"CommPort", "2"},
                                        {"FileOpenLocation", "/old/open"},
                                        {"FileOpenLocationAlways", "0"},
                                        {"FileSaveLocation", "/old/save/"},
                                        {"FileSaveLocationAlways", "0"}};
    // Builds an expected store from the starting values plus the named changes. Inserting replaces
    // an existing key, so whatever a case does not name is expected to be unchanged.
    const auto with = [&](std::initializer_list<std::pair<QString, QString>> changes) {
        QMap<QString, QString> values = before;
        for (const auto &[name, value] : changes)
            values.insert(name, value);
        return values;
    };

    const struct {
        const char *name;
        // Holds the mode, then the open folder's check state and text, the save folder's check
        // state and text, and the port. A port of nullopt means its page was not shown, and
        // CommPort must then keep its 2.
        mainwindow::OptionsChoice choice;
        // Given to every question of the case. It has no effect in the cases that expect no
        // question.
        int answer;
        bool stored;
        // The questions expected, in order. Message 95 asks about a missing save folder and 96
        // follows when creating it fails, so answering yes for the uncreatable folder gives both.
        // The folder in the arguments already has its separator.
        QList<Question> questions;
        // The whole store expected afterwards. An unchecked, empty open box leaves /old/open in
        // place, while an empty save box clears the save folder and stores its check state as 0,
        // even if the box was checked.
        QMap<QString, QString> after;
    } cases[] = {
        {"everything stored, save folder gets its separator",
         {1, {true, "/typed/open", true, existing}, 5, {}},
         common::messages::Yes,
         true,
         {},
         with({{"Mode", "1"},
               {"CommPort", "5"},
               {"FileOpenLocation", "/typed/open"},
               {"FileOpenLocationAlways", "1"},
               {"FileSaveLocation", existing + "/"},
               {"FileSaveLocationAlways", "1"}})},
        {"port page not shown keeps the port",
         {0, {false, "", false, ""}, std::nullopt, {}},
         common::messages::Yes,
         true,
         {},
         with({{"FileSaveLocation", ""}, {"FileSaveLocationAlways", "0"}})},
        {"emptied save box clears both save values",
         {0, {false, "/old/open", true, ""}, std::nullopt, {}},
         common::messages::Yes,
         true,
         {},
         with({{"FileSaveLocation", ""}, {"FileSaveLocationAlways", "0"}})},
        {"unchecked save box stores only its state",
         {0, {false, "", false, "/missing/typed"}, std::nullopt, {}},
         common::messages::Yes,
         true,
         {},
         before},
        {"missing save folder created on yes",
         {1, {false, "", true, creatable}, 3, {}},
         common::messages::Yes,
         true,
         {{95, {creatable + "/"}}},
         with({{"Mode", "1"},
               {"CommPort", "3"},
               {"FileSaveLocation", creatable + "/"},
               {"FileSaveLocationAlways", "1"}})},
        {"no to creating stores nothing",
         {1, {true, "/typed/open", true, scratch + "/declined"}, 7, {}},
         common::messages::No,
         false,
         {{95, {scratch + "/declined/"}}},
         before},
        {"folder that cannot be created stores nothing",
         {1, {true, "/typed/open", true, uncreatable}, 7, {}},
         common::messages::Yes,
         false,
         {{95, {uncreatable + "/"}}, {96, {uncreatable + "/"}}},
         before},
    };
    for (const auto &c : cases) {
        // A new store for each case keeps the cases independent; only the folders on disk are
        // shared between them.
        FakeSettings settings;
        settings.values = before;
        QList<Question> asked;
        mainwindow::OptionsApplier applier(settings, [&](int id, std::uint32_t, const QStringList &args) {
            // Recorded before answering, so the list also holds the questions that end in a
            // refusal.
            asked.append({id, args});
            return c.answer;
        });
        const mainwindow::OptionsApplyResult result = applier.apply(c.choice);
        EXPECT_EQ(result.stored, c.stored) << c.name;
        EXPECT_TRUE(asked == c.questions) << c.name;
        EXPECT_EQ(describe(settings.values).toStdString(), describe(c.after).toStdString()) << c.name;
        // When nothing is stored, the result still carries the save folder with its separator,
        // which the dialog shows in its box.
        if (!c.stored) {
            EXPECT_TRUE(result.saveFolder.endsWith('/')) << c.name;
        }
    }
    // Checks the disk as well as the store: yes must really have made the nested folder, and no
    // must have left none behind.
    EXPECT_TRUE(QFileInfo(creatable).isDir());
    EXPECT_FALSE(QFileInfo(scratch + "/declined").exists());
}

// Applies a choice to the program's own store and reads it back both through the program's
// settings functions and through the store's interface, so the two must agree on names and
// formats.
TEST(OptionsApply, ProgramStoreReceivesTheOptions)
{
    const QString open = testenv::makeTempDir();
    const QString save = testenv::makeTempDir();
    mainwindow::ProgramOptionsSettings store;
    // No callback for questions is supplied. None is needed, because the save folder exists and
    // the applier has nothing to ask.
    const mainwindow::OptionsApplyResult result =
        mainwindow::OptionsApplier(store, {}).apply({1, {true, open, true, save}, std::optional<int>(4), {}});
    ASSERT_TRUE(result.stored);
    EXPECT_EQ(common::programsettings::getProgramMode(), 1);
    EXPECT_EQ(common::programsettings::getCommPort(), 4);
    EXPECT_TRUE(common::programsettings::getFileOpenLocationAlways());
    EXPECT_TRUE(common::programsettings::getFileSaveLocationAlways());
    EXPECT_EQ(common::programsettings::getFileOpenLocation(), open);
    // The save folder is stored with a trailing separator, while the open folder above is stored
    // exactly as it was given.
    EXPECT_EQ(common::programsettings::queryValue("FileSaveLocation").value_or(""), save + "/");

    const mainwindow::FolderOptions loaded = mainwindow::loadFolderOptions(store);
    EXPECT_TRUE(loaded.openAlways && loaded.saveAlways);
    EXPECT_EQ(loaded.openFolder, open);
    EXPECT_EQ(store.programMode(), 1);
    EXPECT_EQ(store.commPort(), 4);
}

// Builds dialogs whose surroundings are all members of the fixture. The hooks keep pointers into
// it, so a dialog must not outlive the test body; the tests hold theirs as local variables.
class OptionsDialogWindow : public ::testing::Test {
protected:
    mainwindow::OptionsDialog::Hooks hooks()
    {
        mainwindow::OptionsDialog::Hooks h;
        h.settings = &settings;
        h.serialPorts = &ports;
        // Evaluated on each call, so changing the member affects a dialog that is already built.
        // The same holds for the two answers below.
        h.shiftHeld = [this] { return shift; };
        // Records the title and the starting folder as "title|folder" and answers at once, so no
        // picker opens and the test never waits for one.
        h.browseForFolder = [this](QWidget *, const QString &title, const QString &initial) {
            browsed << title + "|" + initial;
            return browseAnswer;
        };
        h.showMessage = [this](int id, std::uint32_t, const QStringList &args) {
            asked.append({id, args});
            return answer;
        };
        return h;
    }

    // Finds a widget by its object name, so renaming a widget in the dialog breaks these tests. A
    // missing one is recorded with EXPECT because the fatal ASSERT macros cannot be used in a
    // function that returns a value.
    template <typename T> T *child(mainwindow::OptionsDialog &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    FakeSettings settings;
    FakePorts ports;
    bool shift = false;
    QString browseAnswer;
    QStringList browsed;
    int answer = common::messages::Yes;
    QList<Question> asked;
};

TEST_F(OptionsDialogWindow, ShowsTheStoredOptions)
{
    const QString open = testenv::makeTempDir();
    // The check state of the save folder is left out, which the dialog must show as unchecked.
    settings.values = {{"Mode", "1"},
                       {"FileOpenLocationAlways", "1"},
                       {"FileOpenLocation", open},
                       {"FileSaveLocation", "/not/there/"}};
    mainwindow::OptionsDialog dialog(nullptr, hooks());
    EXPECT_EQ(child<QComboBox>(dialog, "pwfModeCombo")->currentIndex(), 1);
    EXPECT_TRUE(child<QCheckBox>(dialog, "pwfDirOpenCheck")->isChecked());
    EXPECT_EQ(child<QLineEdit>(dialog, "pwfDirOpenBox")->text(), open);
    EXPECT_FALSE(child<QCheckBox>(dialog, "pwfDirSaveCheck")->isChecked());
    // The stored folder is shown even though its row is unchecked and the folder does not exist.
    EXPECT_EQ(child<QLineEdit>(dialog, "pwfDirSaveBox")->text(), "/not/there/");
    // Each row's container is enabled or disabled with its check box.
    EXPECT_TRUE(child<QWidget>(dialog, "conPWFDirOpen")->isEnabled());
    EXPECT_FALSE(child<QWidget>(dialog, "conPWFDirSave")->isEnabled());
    EXPECT_EQ(child<QTabWidget>(dialog, "tabOptions")->currentIndex(), 0);
    EXPECT_EQ(ports.enumerations, 0) << "the port list waits for its page";
}

// Until the port page has been shown, OK must leave the stored port alone; after that, OK stores
// whatever the list has selected.
TEST_F(OptionsDialogWindow, PortIsStoredOnlyAfterItsPageWasShown)
{
    settings.values = {{"CommPort", "2"}};
    {
        mainwindow::OptionsDialog dialog(nullptr, hooks());
        // No mode is stored, so the list starts at 0 and one key press moves it to 1, the value
        // expected in the store below.
        QTest::keyClick(child<QComboBox>(dialog, "pwfModeCombo"), Qt::Key_Down);
        child<QPushButton>(dialog, "okButton")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(settings.values.value("CommPort"), "2");
        EXPECT_EQ(settings.values.value("Mode"), "1");
    }
    // With no port stored, the page selects its first entry, COM1, and OK then stores 1.
    settings.values.remove("CommPort");
    {
        mainwindow::OptionsDialog dialog(nullptr, hooks());
        child<QTabWidget>(dialog, "tabOptions")->setCurrentIndex(mainwindow::OptionsDialog::CommPortPage);
        EXPECT_TRUE(dialog.commPortPageShown());
        EXPECT_EQ(child<QComboBox>(dialog, "commPortCombo")->currentText(), "COM1   /dev/ttyS0");
        child<QPushButton>(dialog, "okButton")->click();
        EXPECT_EQ(settings.values.value("CommPort"), "1");
    }
}

TEST_F(OptionsDialogWindow, PortPageMarksAPortThatCannotBeOpened)
{
    settings.values = {{"CommPort", "2"}};
    mainwindow::OptionsDialog dialog(nullptr, hooks());
    auto *tabs = child<QTabWidget>(dialog, "tabOptions");
    auto *combo = child<QComboBox>(dialog, "commPortCombo");
    auto *error = child<QLabel>(dialog, "commErrorLabel");
    tabs->setCurrentIndex(mainwindow::OptionsDialog::CommPortPage);
    // The stored port 2 belongs to /dev/ttyS1, which the fake lists but does not allow to be
    // opened; hence the asterisk and the message.
    EXPECT_EQ(combo->currentText(), "COM2   /dev/ttyS1   *");
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(), "Commport COM2 does not appear to be available on your computer");
    EXPECT_TRUE(child<QWidget>(dialog, "picCommMessage")->isHidden());
    // Ten entries although only three ports are reported: the list also offers port numbers
    // without a device.
    EXPECT_EQ(combo->count(), 10);

    // Entry 0 is COM1, which can be opened, so the message has to disappear as soon as the
    // selection changes.
    combo->setCurrentIndex(0);
    EXPECT_TRUE(error->isHidden());

    // Entering the page again keeps the list; with Shift held it is rebuilt
    // and lists every port up to 32.
    tabs->setCurrentIndex(mainwindow::OptionsDialog::PreferencesPage);
    tabs->setCurrentIndex(mainwindow::OptionsDialog::CommPortPage);
    // Still one enumeration after two visits to the page.
    EXPECT_EQ(ports.enumerations, 1);
    shift = true;
    tabs->setCurrentIndex(mainwindow::OptionsDialog::PreferencesPage);
    tabs->setCurrentIndex(mainwindow::OptionsDialog::CommPortPage);
    EXPECT_EQ(ports.enumerations, 2);
    EXPECT_EQ(combo->count(), 32);
    // COM1 was selected before the rebuild. The new list goes back to the stored port 2 and does
    // not keep the unsaved selection.
    EXPECT_EQ(combo->currentText(), "COM2   /dev/ttyS1   *") << "the stored port is chosen again";
}

// Port 15 is beyond the ten entries normally listed and has no device, so it is added with an
// asterisk and no device name. Without that entry, merely looking at the page and pressing OK
// would change the configured port.
TEST_F(OptionsDialogWindow, ConfiguredPortThatIsNoLongerListedStaysChosen)
{
    settings.values = {{"CommPort", "15"}};
    mainwindow::OptionsDialog dialog(nullptr, hooks());
    child<QTabWidget>(dialog, "tabOptions")->setCurrentIndex(mainwindow::OptionsDialog::CommPortPage);
    auto *combo = child<QComboBox>(dialog, "commPortCombo");
    EXPECT_EQ(combo->currentText(), "COM15   *");
    EXPECT_EQ(combo->currentIndex(), combo->count() - 1) << "kept in ascending order";
    child<QPushButton>(dialog, "okButton")->click();
    EXPECT_EQ(settings.values.value("CommPort"), "15");
}

// Changes the mode, the port and the save folder, then refuses the creation of the folder. The
// first two changes are valid in themselves and must still not be stored.
TEST_F(OptionsDialogWindow, DecliningToCreateTheSaveFolderKeepsTheDialogOpenAndStoresNothing)
{
    const QString missing = testenv::makeTempDir() + "/projects";
    settings.values = {{"CommPort", "2"}, {"Mode", "0"}};
    const auto before = settings.values;
    answer = common::messages::No;
    mainwindow::OptionsDialog dialog(nullptr, hooks());
    // The dialog has to be visible first, or the check that it stays open after OK would prove
    // nothing.
    dialog.show();
    QTest::keyClick(child<QComboBox>(dialog, "pwfModeCombo"), Qt::Key_Down);
    auto *tabs = child<QTabWidget>(dialog, "tabOptions");
    tabs->setCurrentIndex(mainwindow::OptionsDialog::CommPortPage);
    // Home selects the first entry, port 1, so that a port stored too early would differ from the
    // 2 in the store.
    QTest::keyClick(child<QComboBox>(dialog, "commPortCombo"), Qt::Key_Home);
    tabs->setCurrentIndex(mainwindow::OptionsDialog::FilePage);
    child<QCheckBox>(dialog, "pwfDirSaveCheck")->click();
    auto *saveBox = child<QLineEdit>(dialog, "pwfDirSaveBox");
    saveBox->setText(missing);

    child<QPushButton>(dialog, "okButton")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(asked == QList<Question>({{95, {missing + "/"}}}));
    EXPECT_EQ(describe(settings.values).toStdString(), describe(before).toStdString());
    // The box receives the folder with its separator and all of it selected, so the user can type
    // a replacement at once.
    EXPECT_EQ(saveBox->text(), missing + "/");
    EXPECT_EQ(saveBox->selectedText(), missing + "/");
    EXPECT_EQ(tabs->currentIndex(), mainwindow::OptionsDialog::FilePage);

    // Cancel stores nothing either.
    child<QPushButton>(dialog, "cancelButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(describe(settings.values).toStdString(), describe(before).toStdString());
}

// Follows the open folder's row through its states: missing folder, unchecked, checked again, and
// replaced by an existing folder from the picker.
TEST_F(OptionsDialogWindow, FolderRowsWarnAboutMissingFoldersAndBrowse)
{
    const QString existing = testenv::makeTempDir();
    settings.values = {{"FileOpenLocationAlways", "1"}, {"FileOpenLocation", "/no/such/folder"}};
    mainwindow::OptionsDialog dialog(nullptr, hooks());
    child<QTabWidget>(dialog, "tabOptions")->setCurrentIndex(mainwindow::OptionsDialog::FilePage);
    auto *openBox = child<QLineEdit>(dialog, "pwfDirOpenBox");
    auto *openCheck = child<QCheckBox>(dialog, "pwfDirOpenCheck");
    auto *openMarker = child<QLabel>(dialog, "picActionText0");
    auto *saveMarker = child<QLabel>(dialog, "picActionText1");
    EXPECT_FALSE(openMarker->isHidden());
    EXPECT_EQ(openMarker->toolTip(), "Selected Folder does not exist");
    // The warning consists of the marker and red text, and both must go when the row is unchecked.
    EXPECT_EQ(openBox->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(saveMarker->isHidden()) << "an unchecked row never warns";

    openCheck->click();
    EXPECT_TRUE(openMarker->isHidden());
    EXPECT_NE(openBox->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_FALSE(child<QWidget>(dialog, "conPWFDirOpen")->isEnabled());

    // Checking the row again matters for what follows: an unchecked row shows no marker, so only a
    // checked one can prove that the picked folder removed the warning.
    openCheck->click();
    browseAnswer = existing;
    child<QPushButton>(dialog, "pwfDirOpenButton")->click();
    // The picker starts from the text in the box, even when that folder does not exist.
    EXPECT_EQ(browsed, QStringList({"PWF File Open Folder|/no/such/folder"}));
    EXPECT_EQ(openBox->text(), existing);
    EXPECT_TRUE(openMarker->isHidden());

    browseAnswer.clear();
    child<QPushButton>(dialog, "pwfDirSaveButton")->click();
    EXPECT_EQ(child<QLineEdit>(dialog, "pwfDirSaveBox")->text(), "") << "a cancelled picker changes nothing";
}

} // namespace
