// Text a box refused, in the whole program window: a list page keeps the
// item on view while it shows such text, and no route that writes or sends
// the setup goes on while the page on view shows it.
#include "ProgramWindowFixture.h"

#include "common/Messages.h"
#include "inputs/ui/InputList.h"
#include "inputs/ui/SwitchDetailForm.h"
#include "inputs/ui/SwitchInputPage.h"
#include "pagekit/Containers.h"
#include "pagekit/NumberBox.h"
#include "settings/ui/SpeedRelaysPage.h"
#include "settings/ui/StandbyPage.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Closes any dialog that comes up while it lives, so that a route that
// wrongly went on cannot hang the test; the test then fails on what it
// closed.
class DialogGuard {
public:
    DialogGuard()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                closed << QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        m_timer.start(50);
    }
    QStringList closed;

private:
    QTimer m_timer;
};

class RefusedTextInTheWindow : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ProgramWindowFixture::SetUp();
        // The save question is answered Yes, every other box with its first button.
        presenterGuard = common::messages::messageBoxPresenterSeam().install(
            [this](const QString &text, std::uint32_t style) {
                shownMessages << text;
                const std::uint32_t buttons = style & 7;
                return buttons == common::messages::YesNo || buttons == common::messages::YesNoCancel
                           ? int(common::messages::Yes)
                           : int(common::messages::Ok);
            });
        setup::Setup defaults = setup::Setup::newWithDefaults();
        for (const int n : {1, 2}) {
            auto relay = defaults.speedRelays().item(defaults.speedRelays().numberAt(n - 1));
            ASSERT_TRUE(relay && relay->SetInUse(true));
        }
        for (const int channel : {1, 2})
            ASSERT_TRUE(defaults.switchInputs().item(channel)->SetActive(true));
        ASSERT_TRUE(showProject(defaults));
    }
    static void clickRow(QTreeWidget *list, int row)
    {
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QCoreApplication::processEvents();
    }
    template <typename P> P *page(int container) { return dynamic_cast<P *>(window().pageAt(container)); }
    common::SeamGuard presenterGuard;
};

// A list page, its number box and text the box refuses.
struct RowCase {
    const char *name;
    const char *tab;
    std::function<QTreeWidget *(mainwindow::MainWindow &)> list;
    std::function<pagekit::NumberBox *(mainwindow::MainWindow &)> box;
    const char *typed;
    int rangeMessage;
    int lower;
    int upper;
};

void PrintTo(const RowCase &c, std::ostream *os)
{
    *os << c.name;
}

class RowChangeWithRefusedText : public RefusedTextInTheWindow,
                                 public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowChangeWithRefusedText, TheClickedRowIsRefusedAndTheTypedTextStays)
{
    const RowCase &c = GetParam();
    clickTab(c.tab);
    QTreeWidget *list = c.list(window());
    pagekit::NumberBox *box = c.box(window());
    ASSERT_TRUE(list && box);
    clickRow(list, 0);
    ASSERT_TRUE(box->isEnabled());
    const QString held = box->text();
    typeInto(box, QString::fromLatin1(c.typed));
    project().clearChanged();
    shownMessages.clear();

    clickRow(list, 1);
    EXPECT_EQ(list->currentIndex().row(), 0) << "the row of the item on view stays current";
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->indexOfTopLevelItem(list->selectedItems().first()), 0);
    EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << "the typed text is not dropped";
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(shownMessages, QStringList{common::messages::getMessageText(c.rangeMessage, c.lower, c.upper)});
    EXPECT_FALSE(project().changed());

    // Put right, the row change goes through.
    typeInto(box, held);
    clickRow(list, 1);
    EXPECT_EQ(list->currentIndex().row(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RowChangeWithRefusedText,
    ::testing::Values(
        RowCase{
            "SwitchDelay", "DIGITAL",
            [](mainwindow::MainWindow &w) -> QTreeWidget * {
                return dynamic_cast<inputs::ui::SwitchInputPage *>(w.pageAt(pagekit::Digital))->list();
            },
            [](mainwindow::MainWindow &w) -> pagekit::NumberBox * {
                return dynamic_cast<inputs::ui::SwitchInputPage *>(w.pageAt(pagekit::Digital))->form().delay;
            },
            "300", 811, 0, 255},
        RowCase{
            "SpeedRelaySpeed", "SPEEDRELAYS",
            [](mainwindow::MainWindow &w) -> QTreeWidget * {
                return dynamic_cast<settings::ui::SpeedRelaysPage *>(w.pageAt(pagekit::SpeedRelays))->list();
            },
            [](mainwindow::MainWindow &w) -> pagekit::NumberBox * {
                return dynamic_cast<settings::ui::SpeedRelaysPage *>(w.pageAt(pagekit::SpeedRelays))
                    ->speedBox();
            },
            "9000", 847, 0, 6000}),
    [](const auto &info) { return std::string(info.param.name); });

// A route of the window that writes or sends the setup, as the user takes it.
struct RouteCase {
    const char *name;
    std::function<void(mainwindow::MainWindow &)> take;
};

void PrintTo(const RouteCase &c, std::ostream *os)
{
    *os << c.name;
}

class RouteWithRefusedText : public RefusedTextInTheWindow,
                             public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteWithRefusedText, StopsAtTheLeaveCheckOfThePageOnView)
{
    clickTab("STANDBY");
    const auto *standby = page<settings::ui::StandbyPage>(pagekit::Standby);
    ASSERT_NE(standby, nullptr);
    pagekit::NumberBox *attempts = standby->form().boxes[std::size_t(settings::ui::StandbyBox::Attempts)];
    pagekit::NumberBox *cranking = standby->form().boxes[std::size_t(settings::ui::StandbyBox::Cranking)];
    // A change the save question asks about, then text the setup refuses.
    const int attemptsBefore = int(project().standbySettings().StartAttempts());
    typeInto(attempts, QString::number(attemptsBefore == 2 ? 3 : 2));
    const int crankingBefore = int(project().standbySettings().CrankingTime());
    typeInto(cranking, QStringLiteral("999"));
    ASSERT_TRUE(project().changed());
    shownMessages.clear();

    DialogGuard guard;
    GetParam().take(window());
    QCoreApplication::processEvents();

    const QString range = common::messages::getMessageText(833, cranking->minimum(), cranking->maximum());
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_EQ(shownMessages.last(), range) << "the route ends at the range of the refused box";
    // Only the question whether to save the changes may come before it.
    EXPECT_LE(shownMessages.size(), 2) << shownMessages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(guard.closed.isEmpty()) << guard.closed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(window().currentPage(), pagekit::Standby);
    EXPECT_EQ(cranking->text(), "999");
    EXPECT_TRUE(cranking->hasFocus());
    EXPECT_EQ(int(project().standbySettings().CrankingTime()), crankingBefore);
    EXPECT_TRUE(project().changed()) << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteWithRefusedText,
    ::testing::Values(
        RouteCase{"Save",
                  [](mainwindow::MainWindow &w) { QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier); }},
        RouteCase{"SaveAs",
                  [](mainwindow::MainWindow &w) { w.menuItem(QStringLiteral("FileSaveAs"))->trigger(); }},
        RouteCase{"EMail",
                  [](mainwindow::MainWindow &w) { w.menuItem(QStringLiteral("FileEMail"))->trigger(); }},
        RouteCase{"Print",
                  [](mainwindow::MainWindow &w) { QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier); }},
        RouteCase{"Transmit",
                  [](mainwindow::MainWindow &w) {
                      w.menuItem(QStringLiteral("CommunicationTransmit"))->trigger();
                  }},
        RouteCase{"New",
                  [](mainwindow::MainWindow &w) { QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier); }},
        RouteCase{"Open",
                  [](mainwindow::MainWindow &w) { QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
