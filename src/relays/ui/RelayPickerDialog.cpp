#include "RelayPickerDialog.h"
#include "RelayListWidget.h"

#include "common/ui/ListControls.h"
#include "common/ui/StateIcons.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace relays::ui {

namespace {

constexpr int kShownCharacters = 48;
constexpr int kShownEntries = 20;
// The room under the list for what is wrong with an entry.
constexpr int kWarningLines = 2;

} // namespace

RelayPickerDialog::RelayPickerDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select Relay Function"));
    if (parent)
        setWindowIcon(parent->window()->windowIcon());

    m_list = new QTreeWidget(this);
    m_list->setColumnCount(1);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setIconSize(QSize(common::ui::StateImageList::kWidth, common::ui::StateImageList::kHeight));
    m_list->setAccessibleName(QStringLiteral("Relay functions"));
    // Room for a long function name and about twenty entries in the
    // user's font.
    const QFontMetrics text = m_list->fontMetrics();
    m_list->setMinimumSize(text.averageCharWidth() * kShownCharacters,
                           qMax(text.height(), m_list->iconSize().height()) * kShownEntries);
    common::ui::keepSelectionVisible(m_list);
    m_list->viewport()->installEventFilter(this);

    // What is wrong with the entry on view, where something is. Its room
    // under the list is kept from the start, so that the list keeps all its
    // rows in view whichever entry is on view.
    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("warningLabel"));
    m_warning->setWordWrap(true);
    m_warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_warning->setMinimumHeight(kWarningLines * m_warning->fontMetrics().lineSpacing());
    QSizePolicy keepRoom = m_warning->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_warning->setSizePolicy(keepRoom);
    m_warning->hide();
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        const QString warning = current ? current->toolTip(0) : QString();
        m_warning->setText(warning);
        m_warning->setVisible(!warning.isEmpty());
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &RelayPickerDialog::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_warning);
    layout->addWidget(buttons);
}

void RelayPickerDialog::initEntries(const setup::Setup &project, int currentCode)
{
    m_inUse = false;
    m_functionNo = 0;
    m_functionText.clear();
    m_list->clear();
    const std::optional<QString> current = relays::pickerKeyOf(currentCode, project);
    for (const relays::PickerEntry &entry : relays::pickerEntries(project)) {
        auto *item = new QTreeWidgetItem(m_list, {entry.text});
        item->setData(0, Qt::UserRole, entry.key);
        if (entry.image > 0)
            item->setIcon(0, common::ui::stateIcons().relay.icon(entry.image));
        if (!entry.warning.isEmpty()) {
            item->setForeground(0, markRed());
            QFont bold = m_list->font();
            bold.setBold(true);
            item->setFont(0, bold);
            item->setToolTip(0, entry.warning);
        }
        if (current && entry.key == *current) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item);
        }
    }
    // Wide enough for the longest entry, so that no function is cut short.
    int widest = 0;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        widest = qMax(widest, m_list->sizeHintForIndex(m_list->model()->index(i, 0)).width());
    widest += 2 * m_list->frameWidth() + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_list->setMinimumWidth(qMax(m_list->minimumWidth(), widest));
    m_list->setFocus();
}

void RelayPickerDialog::chooseEntry(QTreeWidgetItem *entry)
{
    if (!entry)
        return;
    m_inUse = true;
    m_functionNo = relays::codeOfPickerKey(entry->data(0, Qt::UserRole).toString());
    m_functionText = entry->text(0);
    emit chosen(m_terminalCard);
    accept();
}

void RelayPickerDialog::onOk()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        reject();
        return;
    }
    chooseEntry(selected.first());
}

bool RelayPickerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_lastButton = static_cast<QMouseEvent *>(event)->button();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // A left double click on an entry chooses it; on empty space, or
            // after another button, nothing happens and the picker stays.
            if (m_lastButton == Qt::LeftButton)
                chooseEntry(m_list->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace relays::ui
