#include "TabBar.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mainwindow {

namespace {
const char *kKeyProperty = "tabKey";

// The page on view must stand out at a glance: it is filled with the
// selection colour and written bold, while the button under the mouse only
// gets an outline. The checked rule comes after the hover rule so that it
// also wins while the mouse is over the selected page; the keyboard focus
// is drawn dashed on top of either.
constexpr const char *kTabSheet = R"(
QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 3px; }
QToolButton:hover { border: 1px solid palette(mid); }
QToolButton:checked {
    background: palette(highlight);
    color: palette(highlighted-text);
    border: 1px solid palette(shadow);
    font-weight: bold;
}
QToolButton:focus { border: 1px dashed palette(text); }
QToolButton:checked:focus { border: 1px dashed palette(highlighted-text); }
)";
// A tab as wide as its caption written bold, so that the page on view shows
// its whole caption too.
class TabButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override
    {
        QSize size = QToolButton::sizeHint();
        QFont bold = font();
        bold.setBold(true);
        const QString caption = QString(text()).remove(QLatin1Char('&'));
        size.rwidth() += std::max(0, QFontMetrics(bold).horizontalAdvance(caption) -
                                         fontMetrics().horizontalAdvance(caption));
        return size;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};
} // namespace

TabBar::TabBar(QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this)), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("barMain"));
    m_group->setExclusive(true);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(1);
    m_layout->addStretch(1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
    setStyleSheet(QString::fromLatin1(kTabSheet));
    connect(m_group, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *) { emit chosen(); });
    connect(m_group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool checked) {
        if (checked)
            keepTabStopOnSelection();
    });
}

void TabBar::keepTabStopOnSelection()
{
    // Tab enters the bar on the page on view, and the next Tab leaves it;
    // the arrow keys move among the pages.
    QAbstractButton *selected = m_group->checkedButton();
    bool focusInBar = false;
    for (QAbstractButton *b : std::as_const(m_items)) {
        focusInBar = focusInBar || b->hasFocus();
        b->setFocusPolicy(b == selected || !selected ? Qt::TabFocus : Qt::NoFocus);
    }
    // The focus drawn in the bar is on the page on view.
    if (focusInBar && selected && !selected->hasFocus())
        selected->setFocus(Qt::OtherFocusReason);
}

bool TabBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (event->type() != QEvent::KeyPress || !button || !m_items.contains(button))
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    int step = 0;
    if (key == Qt::Key_Up || key == Qt::Key_Left)
        step = -1;
    else if (key == Qt::Key_Down || key == Qt::Key_Right)
        step = 1;
    if (step == 0)
        return QWidget::eventFilter(watched, event);
    const qsizetype next = m_items.indexOf(button) + step;
    if (next >= 0 && next < m_items.size()) {
        m_items.at(next)->click();
        // The page may refuse to be left: the focus stays with the page on
        // view.
        if (QAbstractButton *selected = m_group->checkedButton())
            selected->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    return true;
}

void TabBar::addItem(const QString &key, const QString &caption)
{
    if (hasItem(key))
        return;
    auto *button = new TabButton(this);
    button->setText(caption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(30);
    button->setProperty(kKeyProperty, key);
    button->setObjectName(QStringLiteral("tab") + key);
    m_group->addButton(button);
    m_layout->insertWidget(m_layout->count() - 1, button);
    m_items.append(button);
    button->installEventFilter(this);
    keepTabStopOnSelection();
}

void TabBar::removeItem(const QString &key)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->property(kKeyProperty).toString() == key) {
            QAbstractButton *button = m_items.takeAt(i);
            m_group->removeButton(button);
            delete button;
            keepTabStopOnSelection();
            return;
        }
    }
}

bool TabBar::hasItem(const QString &key) const
{
    for (const QAbstractButton *b : m_items)
        if (b->property(kKeyProperty).toString() == key)
            return true;
    return false;
}

int TabBar::count() const
{
    return int(m_items.size());
}

QString TabBar::keyAt(int number) const
{
    return number >= 1 && number <= m_items.size() ? m_items[number - 1]->property(kKeyProperty).toString()
                                                   : QString();
}

int TabBar::selectedNumber() const
{
    return int(m_items.indexOf(m_group->checkedButton())) + 1;
}

QString TabBar::selectedKey() const
{
    return keyAt(selectedNumber());
}

void TabBar::selectKey(const QString &key)
{
    for (QAbstractButton *b : m_items)
        if (b->property(kKeyProperty).toString() == key)
            return b->setChecked(true);
}

void TabBar::selectNumber(int number)
{
    if (number >= 1 && number <= m_items.size())
        m_items[number - 1]->setChecked(true);
}

} // namespace mainwindow
