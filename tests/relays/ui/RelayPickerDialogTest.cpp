// The relay function picker window: its list, preselection and the ways to
// choose or to leave it.

#include "relays/ui/RelayPickerDialog.h"
#include "RelayTexts.h"
#include "setup/Setup.h"

#include "DoubleClick.h"
#include <QSignalSpy>

#include <QTest>
#include <QTreeWidget>

using relays::ui::RelayPickerDialog;

namespace {

// Every test gets a fresh project and picker. Entries are told apart by the key in column 0's
// Qt::UserRole, such as "*62", not by their visible text.
class RelayPickerWindow : public RelayTestBase {
protected:
    // Gives an empty string when no entry is current, so comparing with "" checks that nothing is
    // preselected.
    QString current() const
    {
        QTreeWidgetItem *item = picker.list()->currentItem();
        return item ? item->data(0, Qt::UserRole).toString() : QString();
    }
    // Searches the top-level entries only and gives nullptr when none has the key.
    QTreeWidgetItem *itemOf(const QString &key) const
    {
        for (int i = 0; i < picker.list()->topLevelItemCount(); ++i) {
            if (picker.list()->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
                return picker.list()->topLevelItem(i);
        }
        return nullptr;
    }

    setup::Setup project;
    RelayPickerDialog picker;
};

TEST_F(RelayPickerWindow, PreselectsTheCurrentFunction)
{
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(project.speedRelays().add(n, QString()));
    project.switchInputs().item(3)->SetActive(true);
    project.switchInputs().item(3)->SetAction(1);
    // One picker is filled three times, so each call must replace the earlier selection: 0 has to
    // clear the "*78" left by the call before.
    picker.initEntries(project, 195);
    EXPECT_EQ(current(), "D195");
    picker.initEntries(project, 78);
    EXPECT_EQ(current(), "*78");
    picker.initEntries(project, 0);
    EXPECT_EQ(current(), "");
}

TEST_F(RelayPickerWindow, EngineBusInputsAreNotOffered)
{
    for (int n = 12; n <= 17; ++n) {
        project.analogInputs().item(n)->SetActive(true);
        project.analogInputs().item(n)->SetAction(2);
    }
    picker.initEntries(project, 35);
    for (int i = 0; i < picker.list()->topLevelItemCount(); ++i)
        EXPECT_FALSE(picker.list()->topLevelItem(i)->text(0).startsWith("AI"));
    // The loop above would also pass on an empty list; a current "*35" proves that the list was
    // filled.
    EXPECT_EQ(current(), "*35");
}

TEST_F(RelayPickerWindow, EnterChoosesTheSelectedEntry)
{
    picker.setTerminalCard(true);
    picker.initEntries(project, 62);
    picker.show();
    // A spy records only what is emitted after it is made, so it has to exist before the key
    // press.
    QSignalSpy chosen(&picker, &RelayPickerDialog::chosen);
    QTest::keyClick(picker.list(), Qt::Key_Return);
    // Stops the test here when nothing was emitted, as the next line reads the first recorded
    // signal.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toBool(), true);
    EXPECT_TRUE(picker.inUse());
    EXPECT_EQ(picker.functionNo(), 62);
    EXPECT_EQ(picker.functionText(), "Standby Mode");
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(RelayPickerWindow, OkWithoutSelectionAndEscapeChooseNothing)
{
    // One spy covers both ways of leaving, so the count at the end must still be 0 after Return
    // and Escape.
    QSignalSpy chosen(&picker, &RelayPickerDialog::chosen);
    picker.initEntries(project, 0);
    picker.show();
    QTest::keyClick(picker.list(), Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
    // This time an entry is selected, so Escape has something it could wrongly choose.
    picker.initEntries(project, 62);
    picker.show();
    QTest::keyClick(picker.list(), Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(chosen.size(), 0);
}

TEST_F(RelayPickerWindow, OnlyALeftDoubleClickOnAnEntryChooses)
{
    useEdgeCaseTexts(); // a short list, with room below its last entry
    picker.initEntries(project, 0);
    picker.resize(400, 500);
    picker.show();
    QSignalSpy chosen(&picker, &RelayPickerDialog::chosen);
    QWidget *viewport = picker.list()->viewport();
    // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the list.
    const QPoint onEntry = picker.list()->visualItemRect(itemOf("*62")).center();
    // Each of these two clicks misses one condition: the right button on an entry, then the left
    // button off any entry.
    doubleClick(viewport, Qt::RightButton, onEntry);
    doubleClick(viewport, Qt::LeftButton, QPoint(5, viewport->height() - 2));
    EXPECT_EQ(chosen.size(), 0);
    EXPECT_TRUE(picker.isVisible()) << "a double click on empty space keeps the picker open";
    // Same point as the right click, so only the button makes the difference.
    doubleClick(viewport, Qt::LeftButton, onEntry);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(picker.functionNo(), 62);
}

} // namespace
