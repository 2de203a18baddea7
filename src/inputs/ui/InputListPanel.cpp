#include "InputListPanel.h"

#include "InputList.h"

#include "inputs/RowState.h"

#include "common/ui/DragScrollStrip.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace inputs::ui {

InputListPanel::InputListPanel(InputListKind kind, InputListOwner &owner, const QStringList &columns,
                               QWidget *parent)
    : QWidget(parent), m_list(new InputList(kind, owner, this)),
      m_count(new QLabel(activeCountCaption(0), this))
{
    m_list->setHeaderLabels(columns);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(columns.size() - 1, QHeaderView::Stretch);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_count);
    layout->addWidget(
        new common::ui::DragScrollStrip(m_list, common::ui::DragScrollStrip::Direction::Up, this));
    layout->addWidget(m_list, 1);
    layout->addWidget(
        new common::ui::DragScrollStrip(m_list, common::ui::DragScrollStrip::Direction::Down, this));
}

void InputListPanel::showActiveCount(int activeInputs)
{
    m_count->setText(activeCountCaption(activeInputs));
}

} // namespace inputs::ui
