/*
 * Passes each list-filling call straight on to a combo box that it refers to but does not own.
 */
#include "ComboBoxSink.h"

#include <QApplication>
#include <QComboBox>

namespace common::ui {

void ComboBoxSink::clear()
{
    m_combo.clear();
}

void ComboBoxSink::addItem(const QString &text, const QVariant &data)
{
    m_combo.addItem(text, data);
}

void ComboBoxSink::addItemWithToolTip(const QString &text, const QVariant &data, const QString &toolTip)
{
    m_combo.addItem(text, data);
    m_combo.setItemData(m_combo.count() - 1, toolTip, Qt::ToolTipRole);
}

void ComboBoxSink::beginBusy()
{
    // Qt stacks override cursors, so each call needs a matching endBusy().
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void ComboBoxSink::endBusy()
{
    QApplication::restoreOverrideCursor();
}

} // namespace common::ui
