/*
 * Gives pages default steps that do nothing and report success, so that a concrete page overrides
 * just those it needs, and builds a placeholder showing a title.
 */
#include "Page.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace mainwindow {

void Page::FillCatalogueLists(const common::Catalogue &) {}
common::Status Page::SetDefaults(setup::Setup &)
{
    return common::Status::ok();
}
common::Status Page::show(setup::Setup &)
{
    return common::Status::ok();
}
void Page::Clear() {}
common::Status Page::Refresh(setup::Setup &)
{
    return common::Status::ok();
}
bool Page::Validate()
{
    return true;
}

// m_widget owns the layout and the label as their Qt parent. The heading is 1.2 times the normal
// size, so 10 points become 12.
PlaceholderPage::PlaceholderPage(const QString &title) : m_widget(std::make_unique<QWidget>())
{
    auto *layout = new QVBoxLayout(m_widget.get());
    auto *heading = new QLabel(title, m_widget.get());
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    heading->setFont(font);
    layout->addWidget(heading);
    layout->addStretch(1);
}

PlaceholderPage::~PlaceholderPage() = default;

QWidget *PlaceholderPage::pageWidget()
{
    return m_widget.get();
}

} // namespace mainwindow
