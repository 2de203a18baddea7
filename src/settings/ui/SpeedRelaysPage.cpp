/*
 * Shows the setup's speed relays as a list with a check box per row, and beside it one speed box
 * for the relay on view. The item binder m_items ties the two together: it knows the number of the
 * shown relay, loads the box and stores its edits. Check boxes and keys store into the setup
 * first, and the row is then drawn again from what the setup holds. Drawing a row makes the list
 * signal a change of its own, which onCheckChanged recognises and drops.
 */
#include "SpeedRelaysPage.h"

#include "common/ui/ListControls.h"
#include "common/ui/StateIcons.h"
#include "inputs/RowState.h"
#include "pagekit/Containers.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Page.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace settings::ui {

namespace {

constexpr int kSpeedColumn = 1;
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
    // A missing row gives 0, the number the page also uses to empty the speed box.
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

} // namespace

SpeedRelaysPage::SpeedRelaysPage(pagekit::PageHost &host) : m_host(host)
{
    // The order matters: bindDetail() needs the list and the boxes that buildWidget() makes, and
    // resetSpeedRelaySpeed() needs the binder.
    buildWidget();
    bindDetail();
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *row, int column) {
        if (column == 0)
            onCheckChanged(row);
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *row) { toggle(row); });
    m_list->installEventFilter(this);
    resetSpeedRelaySpeed();
}

void SpeedRelaysPage::bindDetail()
{
    using setup::Setup;
    m_items = new pagekit::ItemBinder(
        m_host, m_list, [](const Setup &s, int n) { return s.speedRelays().contains(n); }, {}, this);
    m_items->bind(m_speed, setup::SpeedRelayMember::Speed).afterEdit([this](int n) {
        showRowState(rowOf(n));
    });
    // The frame holds the label, the box and its unit, so all three are greyed together while the
    // relay is not in use. The item is read without a test, so n must be a relay the setup
    // contains.
    m_items->control(m_speedFrame, {}).enabledWhen([](const Setup &s, int n) {
        return s.speedRelays().item(n)->InUse();
    });
    connect(m_items, &pagekit::ItemBinder::storeRefused, this,
            [this](QWidget *, const QString &reason) { m_host.setStatusText(reason); });
}

// The widget tree is deleted first, as a member; the binder follows as a child of the QObject
// base, when its list and box are already gone.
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
    common::ui::repaintResizedColumnsAtOnce(m_list);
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
    m_speed->setMember(speedMember());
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
    // Filling the list also takes the keyboard focus, which must not be pulled away from another
    // page that is on view.
    if (m_host.currentPage() == pagekit::SpeedRelays)
        fillSpeedRelayList();
    return common::Status::ok();
}

bool SpeedRelaysPage::validate()
{
    return m_items->mayLeave();
}

common::Status SpeedRelaysPage::refresh(setup::Setup &)
{
    // A refill puts the first relay back on view, whichever one was shown before.
    fillSpeedRelayList();
    return common::Status::ok();
}

void SpeedRelaysPage::resetSpeedRelaySpeed()
{
    m_speed->setMember(speedMember());
    m_items->showItem(0);
    // Set last, so that the box ends at 0 whatever showing item 0 put into it.
    m_speed->setValue(0);
}

void SpeedRelaysPage::fillSpeedRelayList()
{
    const setup::Setup &project = m_host.state().setup();
    m_items->changeRows([this, &project] {
        m_list->clear();
        for (const setup::SpeedRelayView relay : project.speedRelays()) {
            auto *row = new QTreeWidgetItem({QString::number(relay.Number())});
            row->setData(0, Qt::UserRole, int(relay.Number()));
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setTextAlignment(kSpeedColumn, Qt::AlignRight | Qt::AlignVCenter);
            // Ticked before the row joins the list, while it cannot signal a change yet. The icon
            // set afterwards does signal, but by then the tick equals the stored state and
            // onCheckChanged ignores it.
            row->setCheckState(0, relay.InUse() ? Qt::Checked : Qt::Unchecked);
            m_list->addTopLevelItem(row);
            showRowState(row);
        }
    });
    // The first row's relay, whatever its number: the box and the selection
    // always show the same relay.
    m_items->showItem(project.speedRelays().numberAt(0));
    m_list->setFocus();
}

QTreeWidgetItem *SpeedRelaysPage::rowOf(int number) const
{
    // The list is flat, so the row of the binder's index is also the position among the top-level
    // items. An unknown number gives null, which showRowState() and toggle() accept.
    const QModelIndex index = m_items->rowOf(number);
    return index.isValid() ? m_list->topLevelItem(index.row()) : nullptr;
}

void SpeedRelaysPage::showRowState(QTreeWidgetItem *row)
{
    const auto relay = row ? m_host.state().setup().speedRelays().item(numberOf(row)) : std::nullopt;
    if (!relay)
        return;
    // The icon follows the check box, while the speed text follows the setup.
    const bool ticked = row->checkState(0) == Qt::Checked;
    row->setIcon(0, common::ui::stateIcons().relay.icon(ticked ? kRelayImage : kRelayOffImage));
    row->setText(kSpeedColumn, speedText(relay->Speed()));
    // A speed the unit cannot take (read from a file) is marked until it is
    // mended; the transmit refuses it.
    const bool outside = !setup::withinLimits(speedMember(), setup::Value(qint64(relay->Speed())));
    // Font, colour and tool tip are set in both cases, so a speed that is back within its limits
    // loses its marks.
    QFont font = m_list->font();
    font.setBold(outside);
    row->setFont(kSpeedColumn, font);
    const inputs::RowColour red = inputs::kFlaggedRowColour;
    row->setForeground(kSpeedColumn, outside ? QBrush(QColor(red.red, red.green, red.blue)) : QBrush());
    row->setToolTip(kSpeedColumn, outside ? setup::rangeText(speedMember()) : QString());
}

void SpeedRelaysPage::onCheckChanged(QTreeWidgetItem *row)
{
    // Storing comes before any redrawing: showRowState() changes the icon and so leads back into
    // this method, where the stored state must already match the tick to end the round.
    auto relay = m_host.state().setup().speedRelays().item(numberOf(row));
    const bool ticked = row->checkState(0) == Qt::Checked;
    // The row's own icon or text changed, not its check box.
    if (!relay || relay->InUse() == ticked)
        return;
    // The box belongs to the row it is in, whichever row is selected.
    if (const common::Status stored = relay->SetInUse(ticked); !stored) {
        m_host.setStatusText(stored.error());
        // Putting the tick back signals once more; that nested call finds tick and setup equal and
        // returns.
        row->setCheckState(0, relay->InUse() ? Qt::Checked : Qt::Unchecked);
        return;
    }
    showRowState(row);
    // For the relay already on view the controls are shown again, so that the speed frame follows
    // the new state. For another relay the list moves to its row.
    if (m_items->item() == relay->Number())
        m_items->showAll();
    else
        m_list->setCurrentItem(row);
}

void SpeedRelaysPage::toggle(QTreeWidgetItem *row)
{
    // Enter can arrive with no row for the shown relay.
    if (!row)
        return;
    // The change of the check box shows and stores the relay, as a click on
    // the box does.
    row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void SpeedRelaysPage::stepSpeed(int direction)
{
    // Direction is 1 or -1. With nothing to step, or a relay that is not in use, the key has no
    // effect and gives no beep.
    const auto relay = m_host.state().setup().speedRelays().item(m_items->item());
    if (!relay || !relay->InUse())
        return;
    // From the stored speed, not from what the box shows.
    const double next = relay->Speed() + direction * m_speed->step();
    // With a stored speed of 1500, a step of 10 and a maximum of 1505, a step up gives 1510, which
    // becomes 1505 with a beep. A stored speed beyond a limit is brought to that limit in the same
    // way: 5000 with a maximum of 4000 becomes 4000, even on a step down.
    const double limited = std::clamp(next, m_speed->minimum(), m_speed->maximum());
    if (limited != next)
        m_host.beep();
    // The conversion to qint16 relies on the box's limits lying within that type's range.
    m_items->store(m_speed, [limited](setup::Setup &s, int n) {
        return s.speedRelays().item(n)->SetSpeed(qint16(limited));
    });
    // Box and row are both read again from the setup, so they show what it holds after the
    // attempt.
    m_items->showAll();
    showRowState(rowOf(relay->Number()));
}

bool SpeedRelaysPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Arrow keys may carry the keypad modifier, which would spoil the exact comparison with
        // Control. Control together with Shift does not match and stays with the list.
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if (held == Qt::ControlModifier && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            stepSpeed(key->key() == Qt::Key_Up ? 1 : -1);
            // Taking the key keeps the list from also moving its current row, even when
            // stepSpeed() changed nothing.
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            toggle(rowOf(m_items->item()));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace settings::ui
