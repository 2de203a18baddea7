#include "FormParts.h"

#include "common/ui/EntryWidth.h"
#include "common/ui/NoticePicture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>

namespace inputs::ui {

QLabel *noticeIcon(QWidget *parent, const QString &toolTip)
{
    auto *label = new common::ui::NoticePicture(QStyle::SP_MessageBoxWarning, parent);
    label->setToolTip(toolTip);
    // The icon comes and goes with the row on view; its row keeps its
    // height and the controls beside it their place.
    keepRoomWhenHidden(label);
    label->hide();
    return label;
}

void keepRoomWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QWidget *roomHolder(QWidget *parent, QWidget *widget)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    widget->setParent(holder);
    layout->addWidget(widget);
    keepRoomWhenHidden(widget);
    return holder;
}

QWidget *controlRow(QWidget *parent, std::initializer_list<QWidget *> widgets, bool stretch)
{
    auto *container = new QWidget(parent);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets) {
        widget->setParent(container);
        layout->addWidget(widget);
    }
    if (stretch)
        layout->addStretch();
    return container;
}

QWidget *typeAndSignalRow(QWidget *parent, QComboBox *type, QWidget *signal)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    type->setParent(row);
    signal->setParent(row);
    layout->addWidget(type);
    // A stretch factor gives the list all the room while it is shown; the
    // stretch after it takes the room while it is hidden.
    layout->addWidget(signal, 1);
    layout->addStretch();
    // The signal list is a little taller than the type list: its room stays
    // while it is hidden, so the row keeps its height from input to input.
    keepRoomWhenHidden(signal);
    return row;
}

void keepEntriesWhole(std::initializer_list<QComboBox *> lists)
{
    for (QComboBox *list : lists) {
        common::ui::fitWidthToEntries(list);
        list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
}

void keepWidthOfEntries(QComboBox *list, const QStringList &allEntries)
{
    // Measured as the list measures itself, on a list holding them all.
    QComboBox probe;
    probe.setFont(list->font());
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    probe.addItems(allEntries);
    list->setMinimumWidth(probe.sizeHint().width());
}

namespace {
// Enough of a name to tell the signals apart.
constexpr int kShownNameCharacters = 24;
} // namespace

SignalCombo::SignalCombo(QWidget *parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kShownNameCharacters);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QComboBox::currentTextChanged, this, &SignalCombo::updateToolTip);
}

QString SignalCombo::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The label is drawn a pixel in from either side of the edit field.
    const int room =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
}

void SignalCombo::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void SignalCombo::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    updateToolTip();
}

void SignalCombo::updateToolTip()
{
    setToolTip(shownText() == currentText() ? QString() : currentText());
}

void SignalCombo::showPopup()
{
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

} // namespace inputs::ui
