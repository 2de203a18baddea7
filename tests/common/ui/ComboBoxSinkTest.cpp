#include "common/ui/ComboBoxSink.h"
#include "TestEnvironment.h"
#include "common/clsXML.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

TEST(ComboBoxSink, FillsAComboBoxWithTextsAndItemData)
{
    clsXML xml;
    ASSERT_TRUE(xml.Init(testenv::dataDir() + "/catalogue_plain.xml"));
    QComboBox combo;
    combo.addItem("design-time entry");
    ComboBoxSink sink(combo);
    xml.FillFuelConsumptionCombo(sink);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "Flow Meter");
    EXPECT_EQ(combo.itemData(1).toInt(), 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
