#include "Page.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace pagekit {

namespace {

// A page's layout tells its height for a width only while the page is on
// view. The window's stack of pages asks every page it holds, and a hidden
// page would lay out its wrapped texts anew on every change of tab for an
// answer nobody uses.
class PageLayout : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;

    bool hasHeightForWidth() const override { return !pageHidden() && QVBoxLayout::hasHeightForWidth(); }
    int heightForWidth(int width) const override
    {
        return pageHidden() ? -1 : QVBoxLayout::heightForWidth(width);
    }
    int minimumHeightForWidth(int width) const override
    {
        return pageHidden() ? -1 : QVBoxLayout::minimumHeightForWidth(width);
    }

private:
    bool pageHidden() const
    {
        const QWidget *page = parentWidget();
        return page && page->isHidden();
    }
};

} // namespace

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
    auto *layout = new PageLayout(page);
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
