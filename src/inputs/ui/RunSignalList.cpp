#include "RunSignalList.h"

#include "inputs/RunSignals.h"

#include "common/ui/ListControls.h"
#include "common/ui/StateIcons.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace inputs::ui {

namespace {
constexpr int kKeyRole = Qt::UserRole;
constexpr int kIconRole = Qt::UserRole + 1;

void setRowIcon(QTreeWidgetItem *row, int icon)
{
    row->setData(0, kIconRole, icon);
    row->setIcon(0, common::ui::stateIcons().additionalRunDetect.icon(icon));
}
} // namespace

void fillRunSignalList(QTreeWidget &list, QLabel &caption, pagekit::PageHost &host)
{
    RunSignalListController::of(list, caption, host).fillRunSignalList();
}

RunSignalListController::RunSignalListController(QTreeWidget &list, QLabel &caption, pagekit::PageHost &host)
    : QObject(&list), m_list(list), m_caption(caption), m_host(host)
{
    setObjectName(QStringLiteral("runSignalListController"));
    m_list.setColumnCount(2);
    m_list.setHeaderLabels({QStringLiteral("Channel"), QStringLiteral("Description")});
    m_list.setRootIsDecorated(false);
    // Every row holds a check box, an icon and a line of text: one height,
    // so the list need not measure each row to lay them out.
    m_list.setUniformRowHeights(true);
    m_list.setSelectionMode(QAbstractItemView::SingleSelection);
    // The channel column is fitted to its rows on each new fill.
    common::ui::fitColumnToRows(&m_list, 0);
    connect(&m_list, &QTreeWidget::itemChanged, this, &RunSignalListController::onItemChanged);
    connect(&m_list, &QTreeWidget::itemDoubleClicked, this, &RunSignalListController::onDoubleClicked);
}

RunSignalListController &RunSignalListController::of(QTreeWidget &list, QLabel &caption,
                                                     pagekit::PageHost &host)
{
    auto *made = list.findChild<RunSignalListController *>(QStringLiteral("runSignalListController"),
                                                           Qt::FindDirectChildrenOnly);
    return made ? *made : *new RunSignalListController(list, caption, host);
}

void RunSignalListController::fillRunSignalList()
{
    if (!m_host.state().hasSetup()) {
        m_list.clear();
        return;
    }
    // The page fills the list on every view: rows that show their inputs as
    // they are stay, sparing the list a new layout and its column a new
    // measure of every row.
    const QList<RunSignalRow> rows = runSignalRows(m_host.state().setup());
    if (!showsRows(rows)) {
        // A new row's check box shows its input's member as it is: its
        // change event stores nothing (takeTick).
        m_list.clear();
        for (const RunSignalRow &in : rows) {
            auto *row = new QTreeWidgetItem({in.text, in.description});
            row->setData(0, kKeyRole, in.key);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, in.ticked ? Qt::Checked : Qt::Unchecked);
            setRowIcon(row, in.icon);
            m_list.addTopLevelItem(row);
        }
        common::ui::fitColumnToRows(&m_list, 0);
    }
    updateRunSignalCaption(true);
}

bool RunSignalListController::showsRows(const QList<RunSignalRow> &rows) const
{
    if (m_list.topLevelItemCount() != rows.size())
        return false;
    for (int i = 0; i < rows.size(); ++i) {
        const RunSignalRow &in = rows[i];
        const QTreeWidgetItem *row = m_list.topLevelItem(i);
        if (row->data(0, kKeyRole).toString() != in.key || row->text(0) != in.text ||
            row->text(1) != in.description || (row->checkState(0) == Qt::Checked) != in.ticked ||
            row->data(0, kIconRole).toInt() != in.icon)
            return false;
    }
    return true;
}

void RunSignalListController::updateRunSignalCaption(bool scroll)
{
    int ticked = 0;
    QTreeWidgetItem *lastTicked = nullptr;
    for (int i = 0; i < m_list.topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_list.topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            continue;
        ++ticked;
        lastTicked = row;
    }
    // Scrolling to each ticked row in turn ends with the last one in view;
    // one scroll shows the same and spares a layout of the list per row.
    if (scroll && lastTicked)
        m_list.scrollToItem(lastTicked);
    m_caption.setText(runSignalCaption(ticked));
}

void RunSignalListController::onItemChanged(QTreeWidgetItem *row, int column)
{
    if (column != 0 || !row)
        return;
    takeTick(row);
}

void RunSignalListController::takeTick(QTreeWidgetItem *row)
{
    const QString key = row->data(0, kKeyRole).toString();
    const bool ticked = row->checkState(0) == Qt::Checked;
    setup::Setup &project = m_host.state().setup();
    const QList<RunSignalRow> rows = runSignalRows(project);
    const auto before =
        std::find_if(rows.cbegin(), rows.cend(), [&](const RunSignalRow &r) { return r.key == key; });
    // Any other change of the row finds the input's member as ticked.
    if (before == rows.cend() || before->ticked == ticked)
        return;
    if (!setRunSignal(project, key, ticked))
        m_host.beep();
    if (before->source == RunSignalSource::Switch)
        m_host.notifications().switchRowChanged(before->channel);
    else
        m_host.notifications().analogRowChanged(before->channel);
    // The row's icon follows its input: active without the RUN mark when
    // ticked, inactive when not.
    for (const RunSignalRow &now : runSignalRows(project)) {
        if (now.key == key)
            setRowIcon(row, now.icon);
    }
    updateRunSignalCaption(false);
}

void RunSignalListController::onDoubleClicked(QTreeWidgetItem *row)
{
    // The double-clicked row toggles when it is the selected one. A double
    // click on another row's check box (which does not select it) leaves
    // the selected row alone: the box's own clicks are that row's; with no
    // row selected nothing changes.
    if (!row || !row->isSelected())
        return;
    row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace inputs::ui
