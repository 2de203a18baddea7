/*
 * Gives a page a vertical layout with a bold title as its first entry; the page owns both, and the
 * caller adds the rest below.
 */
#include "PageTitle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace settings {

QVBoxLayout *titledPageLayout(QWidget *page, const QString &title)
{
    auto *layout = new QVBoxLayout(page);
    auto *label = new QLabel(title, page);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    return layout;
}

} // namespace settings
