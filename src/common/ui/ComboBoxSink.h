#pragma once

// Lets the catalogue's list fills (ComboSink) fill a QComboBox; the busy
// pointer shows while a fill runs.

#include "common/ComboSink.h"

class QComboBox;

namespace common::ui {

class ComboBoxSink : public ComboSink {
public:
    explicit ComboBoxSink(QComboBox &combo) : m_combo(combo) {}

    void clear() override;
    void addItem(const QString &text, const QVariant &data = QVariant()) override;
    void addItemWithToolTip(const QString &text, const QVariant &data, const QString &toolTip) override;
    void beginBusy() override;
    void endBusy() override;

private:
    QComboBox &m_combo;
};

} // namespace common::ui
