#include "PageFrame.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace inputs::ui {

QVBoxLayout *framePage(QWidget *page, const QString &title)
{
    auto *caption = new QLabel(title, page);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(caption);
    return layout;
}

} // namespace inputs::ui
