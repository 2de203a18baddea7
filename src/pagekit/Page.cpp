#include "Page.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace pagekit {

void mainwindow::Page::fillCatalogueLists(const common::Catalogue &) {}

common::Status mainwindow::Page::setDefaults(setup::Setup &)
{
    return common::Status::ok();
}

common::Status mainwindow::Page::showSetup(setup::Setup &)
{
    return common::Status::ok();
}

void mainwindow::Page::clear() {}

common::Status mainwindow::Page::refresh(setup::Setup &)
{
    return common::Status::ok();
}

bool mainwindow::Page::validate()
{
    return true;
}

mainwindow::PlaceholderPage::PlaceholderPage(const QString &title) : m_widget(std::make_unique<QWidget>())
{
    auto *layout = new QVBoxLayout(m_widget.get());
    auto *caption = new QLabel(title, m_widget.get());
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    layout->addStretch();
}

mainwindow::PlaceholderPage::~PlaceholderPage() = default;

QWidget *mainwindow::PlaceholderPage::widget()
{
    return m_widget.get();
}

} // namespace pagekit
