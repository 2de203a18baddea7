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

void ComboBoxSink::beginBusy()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void ComboBoxSink::endBusy()
{
    QApplication::restoreOverrideCursor();
}

} // namespace common::ui
