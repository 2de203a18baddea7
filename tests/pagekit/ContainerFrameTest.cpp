// The enabled state a frame gives its controls: the later setting wins,
// also for controls in nested frames and in rows inside the frame.
#include "pagekit/ContainerFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include <gtest/gtest.h>

using pagekit::ContainerFrame;

namespace {

TEST(ContainerFrame, TheLaterSettingWins)
{
    ContainerFrame frame("Pickup");
    auto *inner = new QCheckBox(&frame);
    auto *other = new QCheckBox(&frame);
    frame.setContainerEnabled(false);
    inner->setEnabled(true);
    EXPECT_TRUE(inner->isEnabled());
    EXPECT_FALSE(other->isEnabled());
    frame.setContainerEnabled(true);
    EXPECT_TRUE(other->isEnabled());
}

TEST(ContainerFrame, ANestedFrameMadeUsableAfterwardsIsUsable)
{
    ContainerFrame outer("Input");
    auto *nested = new ContainerFrame("Delay", &outer);
    auto *delay = new QCheckBox(nested);
    auto *beside = new QCheckBox(&outer);

    outer.setContainerEnabled(false);
    EXPECT_FALSE(nested->containerEnabled());
    EXPECT_FALSE(delay->isEnabled());

    nested->setContainerEnabled(true);
    EXPECT_TRUE(nested->containerEnabled());
    EXPECT_TRUE(delay->isEnabled());
    EXPECT_FALSE(beside->isEnabled());
}

TEST(ContainerFrame, AControlInARowOfTheFrameMadeUsableAfterwardsIsUsable)
{
    ContainerFrame frame("Limits");
    auto *row = new QWidget(&frame);
    auto *limit = new QCheckBox(row);
    new QHBoxLayout(row);
    row->layout()->addWidget(limit);

    frame.setContainerEnabled(false);
    EXPECT_FALSE(limit->isEnabled());
    limit->setEnabled(true);
    EXPECT_TRUE(limit->isEnabled());
}

// A control's own parts follow the control: an editor left disabled inside
// an enabled combo box would take no typing.
TEST(ContainerFrame, AnEditableComboBoxMadeUsableAfterwardsTakesTyping)
{
    ContainerFrame frame("Units");
    auto *combo = new QComboBox(&frame);
    combo->setEditable(true);

    frame.setContainerEnabled(false);
    combo->setEnabled(true);
    EXPECT_TRUE(combo->lineEdit()->isEnabled());
}

} // namespace
