// The window shows with the page on view built; every other page is built
// on its first view or while the window is idle, without drawing anything on
// view again, and then shows what it would have shown had it been built with
// the window.
#include "JoinedSubsystems.h"
#include "PageWindow.h"
#include "TestEnvironment.h"

#include "app/ProgramSubsystems.h"
#include "inputs/InputCodes.h"
#include "mainwindow/PageTable.h"
#include "mainwindow/TabBar.h"
#include "pagekit/Containers.h"
#include "pagekit/Page.h"
#include "setup/Setup.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

using mainwindow::pages::kPageCount;

// What the user sees of a page, control by control, a line each.
std::string shownState(QWidget *page)
{
    QStringList lines;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        QString line =
            QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() +
            QStringLiteral(" visible=%1 enabled=%2").arg(w->isVisibleTo(page)).arg(w->isEnabledTo(page));
        if (auto *label = qobject_cast<QLabel *>(w))
            line += QLatin1Char(' ') + label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            line += QStringLiteral(" %1 checked=%2").arg(button->text()).arg(button->isChecked());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            line += QLatin1Char(' ') + edit->text();
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            line += QLatin1Char(' ') + spin->text();
        if (auto *text = qobject_cast<QPlainTextEdit *>(w))
            line += QLatin1Char(' ') + text->toPlainText();
        if (auto *text = qobject_cast<QTextEdit *>(w))
            line += QLatin1Char(' ') + text->toPlainText();
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            line += QStringLiteral(" current=%1:").arg(combo->currentIndex());
            for (int i = 0; i < combo->count(); ++i)
                line +=
                    QLatin1Char('|') + combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
        }
        if (auto *list = qobject_cast<QTreeWidget *>(w)) {
            for (QTreeWidgetItemIterator it(list); *it; ++it) {
                line += QStringLiteral(" [%1]").arg((*it)->isSelected());
                for (int c = 0; c < list->columnCount(); ++c)
                    line += QLatin1Char('|') + (*it)->text(c);
            }
            if (list->currentItem())
                line += QStringLiteral(" current=") + list->currentItem()->text(0);
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n')).toStdString();
}

std::string sizeText(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

void clickTab(mainwindow::MainWindow &window, int container)
{
    const auto &tab = mainwindow::pages::tabItems()[mainwindow::pages::tabOfContainer(container)];
    auto *button = window.tabBarWidget()->findChild<QAbstractButton *>(QStringLiteral("tab") +
                                                                       QString::fromLatin1(tab.key));
    ASSERT_NE(button, nullptr) << tab.key;
    QTest::mouseClick(button, Qt::LeftButton);
}

// A new project with inputs in use on the input pages and the Additional
// RUN detection list, and a text on the Information page.
setup::Setup sampleProject(const setup::Setup &newProject)
{
    setup::Setup project = newProject;
    for (const int channel : {3, 12}) {
        auto in = *project.analogInputs().item(channel);
        EXPECT_TRUE(in.SetActive(true) && in.SetDescription(QStringLiteral("Coolant temperature")));
    }
    EXPECT_TRUE(project.analogInputs().item(3)->SetAction(inputs::RpmDependentAlarm));
    EXPECT_TRUE(project.analogInputs().item(12)->SetInputType(inputs::J1939));
    auto switchInput = *project.switchInputs().item(10);
    EXPECT_TRUE(switchInput.SetActive(true) && switchInput.SetDescription(QStringLiteral("Oil pressure")) &&
                switchInput.SetInputType(inputs::J1939));
    EXPECT_TRUE(project.infoText().SetText(QStringLiteral("Ship 12\r\nEngine room")));
    return project;
}

// The controls of a window that paint, once the window's first frame has
// been painted: the frame ends when the event loop turns after its first
// paint.
class RepaintsAfterFirstFrame : public QObject {
public:
    explicit RepaintsAfterFirstFrame(QWidget &window) : m_window(window) { qApp->installEventFilter(this); }
    bool firstFrameDone() const { return m_firstFrameDone; }
    const QStringList &painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != &m_window)
            return false;
        if (m_firstFrameDone) {
            m_painted << QString::fromLatin1(watched->metaObject()->className()) + QLatin1Char(' ') +
                             watched->objectName();
        } else if (!m_frameEnding) {
            m_frameEnding = true;
            QTimer::singleShot(0, this, [this] { m_firstFrameDone = true; });
        }
        return false;
    }

private:
    QWidget &m_window;
    bool m_frameEnding = false;
    bool m_firstFrameDone = false;
    QStringList m_painted;
};

TEST(PagesOnFirstView, TheWindowShowsWithThePageOnViewAndBuildsTheOthersWhenIdleDrawingNothingOnViewAgain)
{
    JoinedSubsystems joined;
    testenv::PageWindow program(app::programSubsystems());
    ASSERT_TRUE(program.started());
    mainwindow::MainWindow &window = program.window();
    EXPECT_TRUE(window.pageBuilt(pagekit::Main));
    for (const int c :
         {pagekit::Digital, pagekit::Analog, pagekit::SpeedSensor, pagekit::Relays, pagekit::Spn})
        EXPECT_FALSE(window.pageBuilt(c)) << c;

    RepaintsAfterFirstFrame repaints(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return repaints.firstFrameDone(); }, testenv::kHangMs));
    QTRY_VERIFY_WITH_TIMEOUT(window.pageBuilt(pagekit::Additional) && window.pageBuilt(pagekit::Fuel),
                             testenv::kHangMs);
    for (int c = 0; c < kPageCount; ++c)
        EXPECT_TRUE(window.pageBuilt(c)) << c;
    // The user sees the first frame until a page is chosen. (A repaint asked
    // for would come at the window system's next update.)
    QTest::qWait(100);
    EXPECT_TRUE(repaints.painted().isEmpty())
        << repaints.painted().size()
        << " repaints, first: " << repaints.painted().mid(0, 8).join(QStringLiteral(", ")).toStdString();
}

TEST(PagesOnFirstView, TheWindowShowsInTheSizeItKeepsOnceEveryPageIsBuilt)
{
    JoinedSubsystems joined;
    testenv::PageWindow program(app::programSubsystems());
    ASSERT_TRUE(program.started());
    mainwindow::MainWindow &window = program.window();
    // The Propulsion page has its tab too: every page may come into view.
    window.addFuelTab();
    // The size the window is mapped in, before any event has been handled.
    window.show();
    const std::string shown = sizeText(window.size());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTRY_VERIFY_WITH_TIMEOUT(window.pageBuilt(pagekit::Additional) && window.pageBuilt(pagekit::Fuel), 10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(sizeText(window.size()), shown);
    // Every page, brought into view, fits in that size.
    for (int tab = 0; tab < kPageCount; ++tab) {
        const int c = mainwindow::pages::containerOfTab(tab);
        window.selectTab(QString::fromLatin1(mainwindow::pages::tabItems()[tab].key));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        ASSERT_EQ(window.currentPage(), c);
        EXPECT_EQ(sizeText(window.size()), shown) << mainwindow::pages::tabItems()[tab].key;
        const QWidget *page = window.pageAt(c)->widget();
        EXPECT_EQ(sizeText(page->size().expandedTo(page->minimumSizeHint())), sizeText(page->size()))
            << mainwindow::pages::tabItems()[tab].key;
    }
}

TEST(PagesOnFirstView, APageBuiltOnItsFirstViewShowsWhatAPageBuiltWithTheWindowShows)
{
    JoinedSubsystems joined;
    // The program's pages, every one built with the window.
    QList<pagekit::Subsystem> withWindow = app::programSubsystems();
    for (pagekit::Subsystem &subsystem : withWindow) {
        for (pagekit::PageFactory &factory : subsystem.pages)
            factory.build = pagekit::PageFactory::Build::WithWindow;
    }
    testenv::PageWindow early(withWindow);
    ASSERT_TRUE(early.started());
    ASSERT_TRUE(early.window().pageBuilt(pagekit::Analog));
    const setup::Setup project = sampleProject(early.window().state().setup());
    ASSERT_TRUE(early.showSetup(project));
    // Only the page on view built when the project comes in.
    testenv::PageWindow late(app::programSubsystems());
    ASSERT_TRUE(late.started());
    ASSERT_TRUE(late.showSetup(project));
    ASSERT_FALSE(late.window().pageBuilt(pagekit::Analog));

    for (testenv::PageWindow *program : {&early, &late})
        program->window().addFuelTab();
    for (int tab = 1; tab < kPageCount; ++tab) {
        const int c = mainwindow::pages::containerOfTab(tab);
        clickTab(early.window(), c);
        clickTab(late.window(), c);
        ASSERT_EQ(late.window().currentPage(), c);
        ASSERT_EQ(early.window().currentPage(), c);
        EXPECT_EQ(shownState(late.window().pageAt(c)->widget()),
                  shownState(early.window().pageAt(c)->widget()))
            << mainwindow::pages::tabItems()[tab].key;
    }
    EXPECT_EQ(late.window().state().setup().changed(), early.window().state().setup().changed());
}

} // namespace
