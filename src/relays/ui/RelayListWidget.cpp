/*
 * Shows relay rows in a two-column tree and passes keys, double clicks and drops to the handlers
 * in m_handlers. showRows copies each row's key, ghosted state and picture number into its tree
 * item, and the selection, mouse and drag code reads them back from there. The drag events share
 * m_dropHighlight, the row now painted as the drop target, which must be reset before the items
 * are deleted. The widget changes no relay entry itself.
 */
#include "RelayListWidget.h"

#include "common/ui/ListControls.h"
#include "common/ui/ListDragData.h"
#include "common/ui/StateIcons.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <exception>

namespace relays::ui {

namespace {

constexpr int kTextColumn = 0;
// Qt::UserRole means two things here: the row's key in the text column and its ghosted state in
// the function column.
constexpr int kFunctionColumn = 1;
// The number of the picture a row shows, beside its icon.
constexpr int kImageRole = Qt::UserRole + 1;

// Rows without a function keep the room of a picture, so that the entry
// numbers stay in one column.
QIcon noPicture()
{
    QPixmap blank(common::ui::StateImageList::kWidth, common::ui::StateImageList::kHeight);
    // A new pixmap's content is undefined until it is filled.
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

} // namespace

RelayListWidget::RelayListWidget(relays::Card card, QWidget *parent) : QTreeWidget(parent), m_card(card)
{
    setColumnCount(2);
    setHeaderLabels({card == relays::Card::TerminalCard ? QStringLiteral("Relay") : QStringLiteral("Channel"),
                     QStringLiteral("Function")});
    setRootIsDecorated(false);
    // heightForRows multiplies the height of the first row, so it depends on rows of one height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(common::ui::StateImageList::kWidth, common::ui::StateImageList::kHeight));
    setDragDropMode(QAbstractItemView::DragDrop);
    // The drop target is shown by highlight, which colours the whole row, in place of Qt's
    // indicator.
    setDropIndicatorShown(false);
    common::ui::repaintResizedColumnsAtOnce(this);
    header()->setStretchLastSection(true);
    // The text column follows its entries (fitted in showRows).
    common::ui::fitColumnToRows(this, kTextColumn);
    header()->setSectionsMovable(false);
    common::ui::keepSelectionVisible(this);
}

void RelayListWidget::setRowsAlwaysShown(int rows)
{
    m_rowsAlwaysShown = rows;
    // Makes the layout ask for minimumSizeHint again, which depends on the new count.
    updateGeometry();
}

int RelayListWidget::heightForRows(int rows) const
{
    // Rows are of one height; before the first row exists, a picture's or a
    // line's height stands in for it.
    const int row = topLevelItemCount() > 0 ? rowHeight(indexFromItem(topLevelItem(0)))
                                            : qMax(iconSize().height(), fontMetrics().height()) + 4;
    // Header, rows and the frame at top and bottom: with a header of 24, rows of 20 and a frame of
    // 1, five rows need 24 + 100 + 2 = 126 pixels.
    return header()->sizeHint().height() + rows * row + 2 * frameWidth();
}

QSize RelayListWidget::sizeHint() const
{
    return {QTreeWidget::sizeHint().width(), heightForRows(topLevelItemCount())};
}

QSize RelayListWidget::minimumSizeHint() const
{
    // With 5 rows always shown, a list of 14 may shrink to 5 and a list of 2 stays at 2; a setting
    // of 0 keeps the full list visible.
    const int rows =
        m_rowsAlwaysShown > 0 ? qMin(m_rowsAlwaysShown, topLevelItemCount()) : topLevelItemCount();
    return {QTreeWidget::minimumSizeHint().width(), heightForRows(rows)};
}

void RelayListWidget::showRows(const QList<relays::RelayRow> &rows)
{
    bool textsChanged = false;
    if (topLevelItemCount() != rows.size()) {
        const QString selected = selectedKey();
        // Must come before clear(), which deletes the items: m_dropHighlight would otherwise point
        // to a deleted one.
        highlight(nullptr);
        clear();
        for (int i = 0; i < rows.size(); ++i)
            addTopLevelItem(new QTreeWidgetItem(this));
        selectKey(selected);
        updateGeometry();
        textsChanged = true;
    }
    // Only what differs is set: every change of a row lays out and redraws
    // it, and the page shows its rows again on every view.
    const QColor disabledText = palette().color(QPalette::Disabled, QPalette::Text);
    // Returns whether the value changed, which decides below on a new icon and on fitting the text
    // column.
    const auto set = [](QTreeWidgetItem *item, int column, int role, const QVariant &value) {
        if (item->data(column, role) == value)
            return false;
        item->setData(column, role, value);
        return true;
    };
    for (int i = 0; i < rows.size(); ++i) {
        const relays::RelayRow &row = rows[i];
        QTreeWidgetItem *item = topLevelItem(i);
        set(item, kTextColumn, Qt::UserRole, row.key);
        set(item, kFunctionColumn, Qt::UserRole, row.ghosted);
        textsChanged |= set(item, kTextColumn, Qt::DisplayRole, row.text);
        set(item, kFunctionColumn, Qt::DisplayRole, row.function);
        // The number stands in for the icon, as icons cannot be compared by content. A new item
        // has no number yet, so even image 0 counts as a change and gets the blank picture.
        if (set(item, kTextColumn, kImageRole, row.image))
            item->setIcon(kTextColumn,
                          row.image > 0 ? common::ui::stateIcons().relay.icon(row.image) : noPicture());
        set(item, kFunctionColumn, Qt::ToolTipRole, row.function);
        const QBrush plain;
        // Ghosted wins over red. The default brush gives the text back the tree's own colour once
        // neither applies.
        const QBrush function = row.ghosted ? QBrush(disabledText) : row.red ? QBrush(markRed()) : plain;
        if (item->foreground(kTextColumn) != (row.ghosted ? QBrush(disabledText) : plain))
            item->setForeground(kTextColumn, row.ghosted ? QBrush(disabledText) : plain);
        if (item->foreground(kFunctionColumn) != function)
            item->setForeground(kFunctionColumn, function);
    }
    // Changed function texts need no fitting, since the last column stretches to fill the width.
    if (textsChanged)
        common::ui::fitColumnToRows(this, kTextColumn);
}

QString RelayListWidget::selectedKey() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : keyOf(selected.first());
}

// A key that no row carries leaves selection and scroll position as they are.
void RelayListWidget::selectKey(const QString &key)
{
    if (QTreeWidgetItem *item = itemOfKey(key)) {
        setCurrentItem(item);
        scrollToItem(item);
    }
}

QTreeWidgetItem *RelayListWidget::itemOfKey(const QString &key) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (keyOf(topLevelItem(i)) == key)
            return topLevelItem(i);
    }
    return nullptr;
}

QString RelayListWidget::keyOf(const QTreeWidgetItem *item)
{
    return item ? item->data(kTextColumn, Qt::UserRole).toString() : QString();
}

// False for a null item too, so callers must test separately whether there is a row at all.
bool RelayListWidget::isGhosted(const QTreeWidgetItem *item) const
{
    return item && item->data(kFunctionColumn, Qt::UserRole).toBool();
}

void RelayListWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_handlers.edit)
            m_handlers.edit();
        // Accepted even without a handler, so that these keys reach neither the tree's own
        // handling nor the parent.
        event->accept();
        return;
    case Qt::Key_Delete:
        if (m_handlers.clear)
            m_handlers.clear();
        event->accept();
        return;
    default:
        QTreeWidget::keyPressEvent(event);
    }
}

void RelayListWidget::mousePressEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as mouseDoubleClickEvent, so there this still
    // holds the button of the first press.
    m_lastButton = event->button();
    QTreeWidget::mousePressEvent(event);
}

void RelayListWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only after a press of the left button: a right double click opens
    // nothing.
    if (m_lastButton != Qt::LeftButton)
        return;
    // Null when the double click falls beside the rows; nothing is opened then.
    QTreeWidgetItem *row = itemAt(event->position().toPoint());
    if (row && m_handlers.activated)
        m_handlers.activated(row);
}

void RelayListWidget::startDrag(Qt::DropActions)
{
    guarded([this] { common::ui::startListDrag(this, selectedKey()); });
}

void RelayListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    guarded([&] {
        if (!common::ui::ListDragMimeData::fromDrop(event->mimeData(), m_relayLists)) {
            event->ignore();
            return;
        }
        // Accept the entry, so that the moves over the rows follow.
        event->accept();
        answerDragOver(event);
    });
}

void RelayListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    guarded([&] { answerDragOver(event); });
}

void RelayListWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    highlight(nullptr);
    event->accept();
}

void RelayListWidget::dropEvent(QDropEvent *event)
{
    // Qt sends no leave event after a drop, so the highlight has to be removed here. This and the
    // drop action are settled before the handler runs and hold even if it throws.
    highlight(nullptr);
    // Every change is made here: the source is told that nothing happened,
    // so it never removes anything on its side.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    guarded([&] {
        const common::ui::ListDragMimeData *data =
            common::ui::ListDragMimeData::fromDrop(event->mimeData(), m_relayLists);
        if (!data)
            return;
        QTreeWidgetItem *target = itemAt(event->position().toPoint());
        // The row is checked again at the drop position, so a ghosted row or empty space changes
        // nothing.
        if (!target || isGhosted(target) || !m_handlers.dropped)
            return;
        // The cast gives null when the drag came from a list of another class, so the dropped
        // handler must allow for a null source.
        const auto *source = qobject_cast<const RelayListWidget *>(data->sourceList());
        m_handlers.dropped(data->rowKey(), source, target, event->modifiers());
    });
}

void RelayListWidget::answerDragOver(QDragMoveEvent *event)
{
    QTreeWidgetItem *row = itemAt(event->position().toPoint());
    // A ghosted row is treated like empty space, which leaves it to listDragOverAction to answer
    // for a position without a target.
    const bool usable = row && !isGhosted(row);
    const Qt::DropAction action =
        common::ui::listDragOverAction(event->mimeData(), m_relayLists, usable, event->modifiers());
    if (action == Qt::IgnoreAction) {
        highlight(nullptr);
        event->ignore();
        return;
    }
    highlight(row);
    // Set before accept(), which keeps the chosen action, whereas acceptProposedAction() would put
    // the proposed one in its place.
    event->setDropAction(action);
    event->accept();
}

void RelayListWidget::highlight(QTreeWidgetItem *row)
{
    // Move events keep coming while the pointer stays on one row, and repainting it each time
    // would be wasted work.
    if (row == m_dropHighlight)
        return;
    // A paler selection colour: the drop target is told apart from the
    // selected row.
    QColor pale = palette().color(QPalette::Highlight);
    pale.setAlpha(96);
    const QBrush highlightBrush(pale);
    // Handles the old and the new target in one pass, and either may be null. The old row gets an
    // empty brush, which restores its normal background.
    for (QTreeWidgetItem *item : {m_dropHighlight, row}) {
        if (!item)
            continue;
        const QBrush brush = item == row ? highlightBrush : QBrush();
        for (int column = 0; column < columnCount(); ++column)
            item->setBackground(column, brush);
    }
    m_dropHighlight = row;
}

// Qt does not support exceptions thrown out of event handlers, so a standard exception ends here
// with a beep. Whatever the handler did before throwing stays done.
void RelayListWidget::guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &) {
        if (m_handlers.beep)
            m_handlers.beep();
    }
}

} // namespace relays::ui
