/*
 * Fills a real QComboBox through the sink interface that the catalogue writes to, and checks the
 * texts, item data and tool tips that arrive in it.
 */
#include "common/ui/ComboBoxSink.h"
#include "TestEnvironment.h"
#include "common/Catalogue.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

TEST(ComboBoxSink, FillsAComboBoxWithTextsAndItemData)
{
    common::Catalogue xml;
    ASSERT_TRUE(xml.init(testenv::dataDir() + "/catalogue_plain.xml"));
    QComboBox combo;
    combo.addItem("design-time entry");
    common::ui::ComboBoxSink sink(combo);
    xml.fillFuelConsumptionCombo(sink);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "Flow Meter");
    EXPECT_EQ(combo.itemData(1).toInt(), 3);
    // The fill must leave no wait cursor behind on the application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ComboBoxSink, EntriesWithAToolTipShowIt)
{
    QComboBox combo;
    common::ui::ComboBoxSink sink(combo);
    common::ComboSink &list = sink;
    list.addItem("COM1", 1);
    list.addItemWithToolTip("COM2", 2, "/dev/ttyS1");
    ASSERT_EQ(combo.count(), 2);
    // Without a tool tip the role holds no value, which reads as an empty text.
    EXPECT_TRUE(combo.itemData(0, Qt::ToolTipRole).toString().isEmpty());
    EXPECT_EQ(combo.itemData(1, Qt::ToolTipRole).toString(), "/dev/ttyS1");
    EXPECT_EQ(combo.itemData(1).toInt(), 2);
}
