#include "Page.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace pagekit {

void Page::fillCatalogueLists(const common::Catalogue &) {}

common::Status Page::setDefaults(setup::Setup &)
{
    return common::Status::ok();
}

common::Status Page::showSetup(setup::Setup &)
{
    return common::Status::ok();
}

void Page::clear() {}

common::Status Page::refresh(setup::Setup &)
{
    return common::Status::ok();
}

bool Page::validate()
{
    return true;
}

QVBoxLayout *titledPageLayout(QWidget *page, const QString &title)
{
    auto *layout = new QVBoxLayout(page);
    auto *caption = new QLabel(title, page);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    return layout;
}

PlaceholderPage::PlaceholderPage(const QString &title) : m_widget(std::make_unique<QWidget>())
{
    titledPageLayout(m_widget.get(), title)->addStretch();
}

PlaceholderPage::~PlaceholderPage() = default;

QWidget *PlaceholderPage::widget()
{
    return m_widget.get();
}

} // namespace pagekit
