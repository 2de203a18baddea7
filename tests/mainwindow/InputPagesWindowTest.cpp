// The input pages inside the program window, at the smallest window they
// are made for and at a common laptop screen: the list shows its
// descriptions beside details that get the room they need, also with the
// catalogue's longest signal name chosen; with screenshots.
#include "PageWindow.h"

#include "app/ProgramSubsystems.h"
#include "inputs/InputCodes.h"
#include "inputs/ui/AnalogDetailForm.h"
#include "inputs/ui/AnalogInputPage.h"
#include "inputs/ui/FormParts.h"
#include "inputs/ui/InputList.h"
#include "inputs/ui/SwitchDetailForm.h"
#include "inputs/ui/SwitchInputPage.h"
#include "pagekit/Containers.h"
#include "pagekit/Page.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr int kDescriptionColumn = 2;
const QString kDescription = QStringLiteral("Coolant temperature");

struct WindowSize {
    const char *name;
    QSize size;
};
void PrintTo(const WindowSize &c, std::ostream *os)
{
    *os << c.name;
}

class InputPagesInTheWindow : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shots.started());
        setup::Setup &project = shots.window().state().setup();
        for (const int channel : {3, 12}) {
            auto in = *project.analogInputs().item(channel);
            ASSERT_TRUE(in.SetActive(true) && in.SetDescription(kDescription));
        }
        ASSERT_TRUE(project.analogInputs().item(3)->SetAction(inputs::RpmDependentAlarm));
        ASSERT_TRUE(project.analogInputs().item(12)->SetInputType(inputs::J1939));
        auto switchInput = *project.switchInputs().item(10);
        ASSERT_TRUE(switchInput.SetActive(true) && switchInput.SetDescription(kDescription) &&
                    switchInput.SetInputType(inputs::J1939));
        ASSERT_TRUE(shots.window().refreshAllTabs());
    }

    QString shot(int container, const QString &name)
    {
        const WindowSize &c = GetParam();
        return shots.screenshot(container, name + QLatin1Char('-') + QString::fromLatin1(c.name), c.size);
    }
    static void chooseLongestName(QComboBox *signal)
    {
        int longest = -1;
        for (int i = 0; i < signal->count(); ++i)
            if (longest < 0 || signal->itemText(i).size() > signal->itemText(longest).size())
                longest = i;
        ASSERT_GE(longest, 0) << "the catalogue lists no signal";
        // Chosen as the user chooses, so that the input holds it and the
        // page shows it when it comes into view.
        signal->setCurrentIndex(longest);
        emit signal->activated(longest);
    }
    // The chosen name shows whole, or ends in an ellipsis and shows whole in the tool tip.
    static void expectNameWholeOrMarked(QComboBox *box)
    {
        auto *signal = dynamic_cast<inputs::ui::SignalCombo *>(box);
        ASSERT_NE(signal, nullptr);
        const QString shown = signal->shownText();
        if (shown == signal->currentText()) {
            EXPECT_EQ(signal->toolTip(), QString());
            return;
        }
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_EQ(signal->toolTip(), signal->currentText());
    }
    // The details get what they need at least, and the list shows a
    // description of ordinary length whole.
    static void expectReadable(QTreeWidget *list, QWidget *details)
    {
        EXPECT_GE(details->width(), details->minimumSizeHint().width());
        EXPECT_GE(list->columnWidth(kDescriptionColumn), list->fontMetrics().horizontalAdvance(kDescription));
    }

    testenv::PageWindow shots{app::programSubsystems()};
};

TEST_P(InputPagesInTheWindow, AnalogPageWithAnEngineBusInputAndAnRpmDependentOne)
{
    auto *page = dynamic_cast<inputs::ui::AnalogInputPage *>(shots.window().pageAt(pagekit::Analog));
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(shot(pagekit::Analog, QStringLiteral("analog-window")).isEmpty());
    page->list()->setCurrentItem(page->list()->row(12));
    chooseLongestName(page->form().signal);
    ASSERT_FALSE(shot(pagekit::Analog, QStringLiteral("analog-window-engine-bus")).isEmpty());
    expectReadable(page->list(), &page->form());
    expectNameWholeOrMarked(page->form().signal);
    page->list()->setCurrentItem(page->list()->row(3));
    ASSERT_FALSE(shot(pagekit::Analog, QStringLiteral("analog-window-rpm-dependent")).isEmpty());
    expectReadable(page->list(), &page->form());
}

TEST_P(InputPagesInTheWindow, SwitchPageWithAnEngineBusInput)
{
    auto *page = dynamic_cast<inputs::ui::SwitchInputPage *>(shots.window().pageAt(pagekit::Digital));
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(shot(pagekit::Digital, QStringLiteral("switch-window")).isEmpty());
    page->list()->setCurrentItem(page->list()->row(10));
    chooseLongestName(page->form().signal);
    ASSERT_FALSE(shot(pagekit::Digital, QStringLiteral("switch-window-engine-bus")).isEmpty());
    expectReadable(page->list(), &page->form());
    expectNameWholeOrMarked(page->form().signal);
}

INSTANTIATE_TEST_SUITE_P(Sizes, InputPagesInTheWindow,
                         ::testing::Values(WindowSize{"1000x700", QSize(1000, 700)},
                                           WindowSize{"1280x800", QSize(1280, 800)}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
