#include "InputListPanel.h"

#include "InputList.h"

#include "inputs/RowState.h"

#include "common/ui/DragScrollStrip.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace inputs::ui {

namespace {

// In average characters of the list's font: the widest channel or terminal
// column, the list as it is first shown (channel, terminal and a
// description of average length) and the narrowest list the splitter
// leaves.
constexpr int kWidestLeadingColumn = 20;
constexpr int kPreferredCharacters = 56;
constexpr int kMinimumCharacters = 30;

} // namespace

InputListPanel::InputListPanel(InputListKind kind, InputListOwner &owner, const QStringList &columns,
                               QWidget *parent)
    : QWidget(parent), m_list(new InputList(kind, owner, this)),
      m_count(new QLabel(activeCountCaption(0), this))
{
    m_list->setHeaderLabels(columns);
    // The channel and terminal columns follow their texts, up to a width
    // that leaves the description its room (a longer text is elided); the
    // description takes the rest.
    QHeaderView *header = m_list->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(columns.size() - 1, QHeaderView::Stretch);
    header->setMaximumSectionSize(characters(kWidestLeadingColumn));
    setMinimumWidth(characters(kMinimumCharacters));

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

int InputListPanel::characters(int count) const
{
    return m_list->fontMetrics().averageCharWidth() * count;
}

QSize InputListPanel::sizeHint() const
{
    const int frame = 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width();
    return {characters(kPreferredCharacters) + frame, QWidget::sizeHint().height()};
}

void InputListPanel::showActiveCount(int activeInputs)
{
    m_count->setText(activeCountCaption(activeInputs));
}

} // namespace inputs::ui
