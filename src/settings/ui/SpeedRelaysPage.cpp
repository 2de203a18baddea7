#include "SpeedRelaysPage.h"

#include "common/Messages.h"
#include "common/ui/ListControls.h"
#include "common/ui/StateIcons.h"
#include "pagekit/Containers.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Page.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

constexpr int kSpeedColumn = 1;
constexpr int kSpeedRangeMessage = 847;
// Pictures of the relay icon list: a speed relay in use and one that is not.
constexpr int kRelayImage = 3;
constexpr int kRelayOffImage = 4;

const setup::MemberDesc &speedMember()
{
    return setup::describe(setup::SpeedRelayMember::Speed);
}

QString speedText(int speed)
{
    return QString::number(speed) + QStringLiteral(" RPM");
}

int numberOf(const QTreeWidgetItem *row)
{
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

} // namespace

SpeedRelaysPage::SpeedRelaysPage(pagekit::PageHost &host) : m_host(host)
{
    buildWidget();
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *row) {
        if (!m_filling && row)
            showSelectedSpeedRelay(row);
    });
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *row, int column) {
        if (!m_filling && column == 0)
            onCheckChanged(row);
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *row) { toggle(row); });
    connect(m_speed, &pagekit::NumberBox::valueEdited, this, &SpeedRelaysPage::onSpeedEdited);
    connect(m_speed, &pagekit::NumberBox::outOfRange, this, [this](double minimum, double maximum) {
        m_host.setStatusText(
            common::messages::loadMessage(kSpeedRangeMessage, qint64(minimum), qint64(maximum)));
    });
    m_list->installEventFilter(this);
    resetSpeedRelaySpeed();
}

SpeedRelaysPage::~SpeedRelaysPage() = default;

QWidget *SpeedRelaysPage::widget()
{
    return m_widget.get();
}

QWidget *SpeedRelaysPage::speedFrame() const
{
    return m_speedFrame;
}

void SpeedRelaysPage::buildWidget()
{
    m_widget = std::make_unique<QWidget>();
    // The frame's access key leads to the list.
    auto *box = new QGroupBox(QStringLiteral("Speed Re&lays"), m_widget.get());

    m_list = new QTreeWidget(box);
    m_list->setHeaderLabels({QStringLiteral("Relay"), QStringLiteral("Relay Activate Speed")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setIconSize(QSize(common::ui::StateImageList::kWidth, common::ui::StateImageList::kHeight));
    m_list->setAccessibleName(QStringLiteral("Speed Relays"));
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    common::ui::keepSelectionVisible(m_list);

    // The list on the left, the shown relay's speed beside it.
    auto *splitter = new QSplitter(Qt::Horizontal, box);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_list);
    auto *detail = new QWidget(splitter);
    m_speedFrame = new QWidget(detail);
    m_speed = new pagekit::NumberBox(m_speedFrame);
    m_speed->setStep(speedMember().step);
    m_speed->setAccessibleName(QStringLiteral("Relay Activate Speed"));
    auto *field = new QHBoxLayout;
    field->addWidget(m_speed);
    field->addWidget(new QLabel(QStringLiteral("RPM"), m_speedFrame));
    field->addStretch(1);
    auto *form = new QFormLayout(m_speedFrame);
    form->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("R&elay Activate Speed:"), m_speedFrame);
    label->setBuddy(m_speed);
    form->addRow(label, field);

    auto *detailLayout = new QVBoxLayout(detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->addWidget(m_speedFrame);
    detailLayout->addStretch(1);
    splitter->addWidget(detail);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    auto *inner = new QVBoxLayout(box);
    inner->addWidget(splitter);
    QVBoxLayout *layout = pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Speed Relays"));
    layout->addWidget(box, 1);
}

common::Status SpeedRelaysPage::showSetup(setup::Setup &)
{
    resetSpeedRelaySpeed();
    if (m_host.currentPage() == pagekit::SpeedRelays)
        fillSpeedRelayList();
    return common::Status::ok();
}

common::Status SpeedRelaysPage::refresh(setup::Setup &)
{
    fillSpeedRelayList();
    return common::Status::ok();
}

void SpeedRelaysPage::resetSpeedRelaySpeed()
{
    m_filling = true;
    m_speed->setRange(setup::lowerLimit(speedMember()), setup::upperLimit(speedMember()));
    m_speed->setValue(0);
    m_filling = false;
}

void SpeedRelaysPage::fillSpeedRelayList()
{
    m_filling = true;
    m_list->clear();
    const setup::Setup &project = m_host.state().setup();
    for (const setup::SpeedRelayView relay : project.speedRelays()) {
        auto *row = new QTreeWidgetItem(m_list, {QString::number(relay.Number()), speedText(relay.Speed())});
        row->setData(0, Qt::UserRole, int(relay.Number()));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setTextAlignment(kSpeedColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setCheckState(0, relay.InUse() ? Qt::Checked : Qt::Unchecked);
        showRowState(row, std::nullopt);
    }
    const auto first = project.speedRelays().item(1);
    if (first)
        m_speed->setValue(first->Speed());
    m_speedFrame->setEnabled(first && first->InUse());
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_filling = false;
    m_list->setFocus();
}

void SpeedRelaysPage::showRowState(QTreeWidgetItem *row, std::optional<int> speed)
{
    // A new icon or text is a change of the row too; only a change of its
    // check box is the user's.
    const bool wasFilling = m_filling;
    m_filling = true;
    const bool ticked = row->checkState(0) == Qt::Checked;
    row->setIcon(0, common::ui::stateIcons().relay.icon(ticked ? kRelayImage : kRelayOffImage));
    if (speed)
        row->setText(kSpeedColumn, speedText(*speed));
    m_filling = wasFilling;
}

std::optional<int> SpeedRelaysPage::selectedNumber() const
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return numberOf(selected.first());
}

void SpeedRelaysPage::showSelectedSpeedRelay(QTreeWidgetItem *row)
{
    auto relay = m_host.state().setup().speedRelays().item(numberOf(row));
    if (!relay)
        return;
    const bool ticked = row->checkState(0) == Qt::Checked;
    if (relay->InUse() != ticked) {
        const common::Status stored = relay->SetInUse(ticked);
        if (!stored)
            m_host.setStatusText(stored.error());
    }
    m_speed->setValue(relay->Speed());
    m_speedFrame->setEnabled(relay->InUse());
    storeSpeedRelay(relay->Number());
}

void SpeedRelaysPage::storeSpeedRelay(int number)
{
    if (m_filling)
        return;
    auto relay = m_host.state().setup().speedRelays().item(number);
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (!relay || selected.isEmpty())
        return;
    // Each member on its own: a refused one is reported and does not keep
    // the other from being stored.
    const bool ticked = selected.first()->checkState(0) == Qt::Checked;
    if (relay->InUse() != ticked) {
        const common::Status stored = relay->SetInUse(ticked);
        if (!stored)
            m_host.setStatusText(stored.error());
    }
    if (const std::optional<double> speed = m_speed->value(); speed && int(*speed) != relay->Speed()) {
        const common::Status stored = relay->SetSpeed(qint16(*speed));
        if (!stored)
            m_host.setStatusText(stored.error());
    }
}

void SpeedRelaysPage::onSpeedEdited()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    const std::optional<double> speed = m_speed->value();
    if (selected.isEmpty() || !speed)
        return;
    showRowState(selected.first(), int(*speed));
    storeSpeedRelay(numberOf(selected.first()));
}

void SpeedRelaysPage::onCheckChanged(QTreeWidgetItem *row)
{
    m_filling = true;
    m_list->setCurrentItem(row);
    showRowState(row, std::nullopt);
    m_filling = false;
    showSelectedSpeedRelay(row);
}

void SpeedRelaysPage::toggle(QTreeWidgetItem *row)
{
    if (!row)
        return;
    // The change of the check box shows and stores the relay, as a click on
    // the box does.
    row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void SpeedRelaysPage::stepSpeed(int direction)
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty() || selected.first()->checkState(0) != Qt::Checked)
        return;
    const auto relay = m_host.state().setup().speedRelays().item(numberOf(selected.first()));
    if (!relay)
        return;
    // From the stored speed, not from what the box shows.
    const double next = relay->Speed() + direction * m_speed->step();
    if (next < m_speed->minimum() || next > m_speed->maximum()) {
        m_speed->setValue(direction < 0 ? m_speed->minimum() : m_speed->maximum());
        m_host.beep();
    } else {
        m_speed->setValue(next);
    }
    onSpeedEdited();
}

bool SpeedRelaysPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if (held == Qt::ControlModifier && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            stepSpeed(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            toggle(m_list->currentItem());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace settings::ui
