/*
 * Joins two relay lists to the entries of the setup. Each card has a Side with its list, buttons,
 * binder and rows, and side() picks it by card. Keys, double clicks and buttons act on the entry
 * on view, whose number the card's binder holds, while a drop names its two entries by key. An
 * edit writes to the setup entry first, then brings the matching RelayRow up to date, and render()
 * passes the rows to the list. Errors go to the status text and don't stop the redrawing that
 * follows.
 */
#include "RelaysPage.h"

#include "RelayListWidget.h"
#include "RelayPickerDialog.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ui/DragScrollStrip.h"
#include "common/ui/ListDropRules.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/Notifications.h"
#include "pagekit/Page.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "relays/RelayRowBuilder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace relays::ui {

using relays::Card;

namespace {

constexpr int kClearQuestion = 305;
// The relay card's list shrinks no further than this many rows.
constexpr int kRelayCardRowsAlwaysShown = 4;

} // namespace

// What belongs to one card. The list and buttons are owned by their group box and the binder by
// the page, so the pointers here own nothing. A change to rows is not seen until render() hands
// them to the list.
struct RelaysPage::Side {
    RelayListWidget *list = nullptr;
    pagekit::ItemBinder *items = nullptr;
    QPushButton *add = nullptr;
    QPushButton *remove = nullptr;
    QList<relays::RelayRow> rows;
};

RelaysPage::RelaysPage(pagekit::PageHost &host)
    : m_host(host), m_terminal(std::make_unique<Side>()), m_relayCard(std::make_unique<Side>())
{
    // A runner must return only once the picker is answered, since editRelayFunction() reads the
    // outcome straight after it.
    m_runPicker = [](RelayPickerDialog &picker) { picker.exec(); };
    // The widgets come first: connectSide() sets handlers on the lists and binds the buttons made
    // here.
    buildWidget();
    connectSide(Card::TerminalCard);
    connectSide(Card::RelayCard);
    pagekit::Notifications &notes = m_host.notifications();
    connect(&notes, &pagekit::Notifications::relayListsRefreshRequested, this,
            &RelaysPage::refreshRelayLists);
    // The expansion inputs bear only on the relay card's ghosted rows, so the terminal card's list
    // is left alone.
    connect(&notes, &pagekit::Notifications::expansionInputsChanged, this,
            &RelaysPage::updateSharedRelayEntries);
}

RelaysPage::~RelaysPage()
{
    // The picker's parent is the host's dialog parent, not this page, and a QPointer doesn't
    // delete what it points to, so it is deleted here.
    releasePicker();
}

QWidget *RelaysPage::widget()
{
    return m_widget.get();
}

// Const, yet it gives a Side that can be changed, because the constness of the page doesn't reach
// through the unique_ptr. This lets the const lookups and the editing methods share it.
RelaysPage::Side &RelaysPage::side(Card card) const
{
    return card == Card::TerminalCard ? *m_terminal : *m_relayCard;
}

RelayListWidget *RelaysPage::list(Card card) const
{
    return side(card).list;
}

QPushButton *RelaysPage::addButton(Card card) const
{
    return side(card).add;
}

QPushButton *RelaysPage::removeButton(Card card) const
{
    return side(card).remove;
}

const QList<relays::RelayRow> &RelaysPage::rows(Card card) const
{
    return side(card).rows;
}

// Asked of the host at each call rather than kept, so the page holds no reference to a setup that
// has been replaced.
setup::Setup &RelaysPage::project() const
{
    return m_host.state().setup();
}

void RelaysPage::buildWidget()
{
    m_widget = std::make_unique<QWidget>();
    auto *splitter = new QSplitter(Qt::Vertical, m_widget.get());
    splitter->setChildrenCollapsible(false);
    // Builds one card's frame and returns its two scroll strips. They can't get their accepted
    // sources here, because both lists must exist first.
    const auto frame = [&](Card card, const QString &caption) {
        Side &s = side(card);
        auto *box = new QGroupBox(caption, splitter);
        s.list = new RelayListWidget(card, box);
        // The access key mark is dropped for screen readers: "&QT-33 - Terminal Card" is announced
        // as "QT-33 - Terminal Card".
        s.list->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        auto *up = new common::ui::DragScrollStrip(s.list, common::ui::DragScrollStrip::Direction::Up, box);
        auto *down =
            new common::ui::DragScrollStrip(s.list, common::ui::DragScrollStrip::Direction::Down, box);
        // The keys of the list do what the buttons do (Space or Enter adds,
        // Delete removes); the frame's access key leads to the list.
        s.add = new QPushButton(QStringLiteral("Add..."), box);
        s.remove = new QPushButton(QStringLiteral("Remove"), box);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(s.add);
        buttons->addWidget(s.remove);
        buttons->addStretch(1);
        // The scroll strips sit right against their list.
        auto *listWithStrips = new QVBoxLayout;
        listWithStrips->setSpacing(0);
        listWithStrips->addWidget(up);
        listWithStrips->addWidget(s.list, 1);
        listWithStrips->addWidget(down);
        auto *layout = new QVBoxLayout(box);
        layout->addLayout(listWithStrips, 1);
        layout->addLayout(buttons);
        splitter->addWidget(box);
        return std::make_pair(up, down);
    };
    const auto terminalStrips = frame(Card::TerminalCard, QStringLiteral("&QT-33 - Terminal Card"));
    const auto relayStrips = frame(Card::RelayCard, QStringLiteral("&XR-4, XR-9 - Optional Relay Card"));
    // The terminal card's entries are seen whole; the relay card's list
    // takes the room that is left and scrolls.
    m_relayCard->list->setRowsAlwaysShown(kRelayCardRowsAlwaysShown);
    // The indexes follow the order of the two frame() calls above: 0 is the terminal card, 1 the
    // relay card, which gets the spare height.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    // Lists and strips get the same two sources, so a row dragged from one list can also scroll
    // the other before it is dropped there.
    const QList<const QObject *> both{m_terminal->list, m_relayCard->list};
    for (const auto &[up, down] : {terminalStrips, relayStrips}) {
        up->setAcceptedSources(both);
        down->setAcceptedSources(both);
    }
    m_terminal->list->setRelayLists(both);
    m_relayCard->list->setRelayLists(both);
    QWidget::setTabOrder(m_terminal->list, m_terminal->add);
    QWidget::setTabOrder(m_terminal->add, m_terminal->remove);
    QWidget::setTabOrder(m_terminal->remove, m_relayCard->list);
    QWidget::setTabOrder(m_relayCard->list, m_relayCard->add);
    QWidget::setTabOrder(m_relayCard->add, m_relayCard->remove);

    QVBoxLayout *layout = pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Relays"));
    layout->addWidget(splitter, 1);
}

// Wires one card's list and buttons, with the card captured in each handler. The keys go through
// onEditKey() and onDeleteKey(), which make their own checks; the buttons call the edit directly
// and rely on their enable rules, so Remove clears without the question that Delete asks.
void RelaysPage::connectSide(Card card)
{
    Side &s = side(card);
    RelayListWidget::Handlers handlers;
    handlers.edit = [this, card] { onEditKey(card); };
    handlers.clear = [this, card] { onDeleteKey(card); };
    handlers.activated = [this, card](QTreeWidgetItem *row) { onActivated(card, row); };
    handlers.dropped = [this, card](const QString &key, const RelayListWidget *source,
                                    QTreeWidgetItem *target, Qt::KeyboardModifiers modifiers) {
        onDropped(card, key, source, target, modifiers);
    };
    handlers.beep = [this] { m_host.beep(); };
    s.list->setHandlers(std::move(handlers));
    bindButtons(card);
    connect(s.add, &QPushButton::clicked, this, [this, card] { editRelayFunction(card); });
    connect(s.remove, &QPushButton::clicked, this, [this, card] { clearRelayEntry(card); });
}

void RelaysPage::bindButtons(Card card)
{
    using setup::Setup;
    Side &s = side(card);
    // An entry number is valid for this binder when the card's collection in the setup contains
    // it.
    s.items = new pagekit::ItemBinder(
        m_host, s.list, [card](const Setup &p, int n) { return relays::entriesOf(p, card).contains(n); }, {},
        this);
    // The buttons follow the entry on view: a ghosted row takes no function,
    // an entry without one has nothing to remove.
    s.items->control(s.add, {}).enabledWhen([this, card](const Setup &, int) {
        // Ghosting is read from the list's row, not from the setup, so the rows must be rendered
        // before the rules are applied.
        QTreeWidgetItem *row = side(card).list->itemOfKey(keyOnView(card));
        return row && !side(card).list->isGhosted(row);
    });
    s.items->control(s.remove, {}).enabledWhen([card](const Setup &p, int n) {
        return relays::entriesOf(p, card).item(n)->InUse();
    });
}

// Builds the rows anew from the given setup, but the ghosting step reads project(), so the host
// must already hold this same setup. The relay card is rendered a second time there, with its
// ghosted rows.
common::Status RelaysPage::showSetup(setup::Setup &project)
{
    for (Card card : {Card::RelayCard, Card::TerminalCard}) {
        side(card).rows = relays::filledRows(project, card);
        render(card);
    }
    updateSharedRelayEntries();
    return common::Status::ok();
}

// Takes away the selection and the entry on view but leaves the rows in place. Item 0 stands for
// no entry: entryOnView() and keyOnView() then return nothing.
void RelaysPage::clear()
{
    for (Card card : {Card::RelayCard, Card::TerminalCard}) {
        Side &s = side(card);
        s.items->changeRows([&s] {
            s.list->setCurrentItem(nullptr);
            s.list->clearSelection();
        });
        s.items->showItem(0);
    }
}

common::Status RelaysPage::refresh(setup::Setup &)
{
    refreshRelayLists();
    // refreshRelayLists() ends by applying the rules of the relay card only; this loop brings in
    // the terminal card's buttons too.
    for (Card card : {Card::RelayCard, Card::TerminalCard})
        side(card).items->applyEnableRules();
    return common::Status::ok();
}

// Both cards' rows are refreshed before either is drawn. The relay card has no render() here
// because updateSharedRelayEntries() draws it after setting the ghosted rows. A failed refresh is
// reported and the drawing goes on.
void RelaysPage::refreshRelayLists()
{
    for (Card card : {Card::RelayCard, Card::TerminalCard})
        report(relays::refreshRows(side(card).rows, project(), card));
    render(Card::TerminalCard);
    updateSharedRelayEntries();
}

void RelaysPage::updateSharedRelayEntries()
{
    relays::ghostSharedRows(m_relayCard->rows, relays::sharedEntriesTaken(project()));
    // Rendered before the rules run, as the Add button's rule looks at the ghosting of the row in
    // the list.
    render(Card::RelayCard);
    m_relayCard->items->applyEnableRules();
}

void RelaysPage::render(Card card)
{
    side(card).list->showRows(side(card).rows);
}

std::optional<setup::Relay> RelaysPage::entryOf(Card card, const QString &key) const
{
    if (key.isEmpty())
        return std::nullopt;
    return relays::entriesOf(project(), card).item(key);
}

std::optional<setup::Relay> RelaysPage::entryOnView(Card card) const
{
    const int number = side(card).items->item();
    if (number <= 0)
        return std::nullopt;
    return relays::entriesOf(project(), card).item(number);
}

// Turns the binder's number into the key form the rows use: entry 7 gives "*7", and numberOfKey()
// leads back to 7. With no entry on view the key is empty, which entryOf() answers with none.
QString RelaysPage::keyOnView(Card card) const
{
    const int number = side(card).items->item();
    return number > 0 ? QStringLiteral("*%1").arg(number) : QString();
}

// Runs the picker for one entry. A given row is first made the entry on view, because
// relaySelected() writes to that entry and knows nothing of the row. The choice is stored while
// the picker is still open; what follows the run only tidies up.
void RelaysPage::editRelayFunction(Card card, QTreeWidgetItem *row)
{
    Side &s = side(card);
    if (row)
        s.items->showItem(setup::detail::CollectionBase::numberOfKey(RelayListWidget::keyOf(row)));
    const auto entry = entryOnView(card);
    if (!entry)
        return;
    if (!m_picker) {
        m_picker = new RelayPickerDialog(m_host.dialogParent());
        connect(m_picker, &RelayPickerDialog::chosen, this, &RelaysPage::relaySelected);
    }
    // The flag comes back with chosen() and tells relaySelected() which card to write to.
    m_picker->setTerminalCard(card == Card::TerminalCard);
    m_picker->initEntries(project(), entry->FunctionCode());
    bool chose = false;
    // A second connection for this run only. It refers to a local variable, so it must be cut
    // before the method returns, or a picker kept after Cancel would later write to a dead
    // variable.
    const QMetaObject::Connection chosen =
        connect(m_picker, &RelayPickerDialog::chosen, this, [&chose] { chose = true; });
    m_runPicker(*m_picker);
    disconnect(chosen);
    // A new picker for every choice; after Cancel the same one is shown
    // again, filled anew.
    if (chose)
        releasePicker();
    s.items->applyEnableRules();
}

// Answers chosen() while the picker still exists, since the choice is read from it. Each setter
// runs only if the one before succeeded, and a failure doesn't undo the earlier ones; the row is
// then refreshed from the entry whether or not all were stored.
void RelaysPage::relaySelected(bool terminalCard)
{
    const Card card = terminalCard ? Card::TerminalCard : Card::RelayCard;
    Side &s = side(card);
    auto entry = entryOnView(card);
    if (!m_picker || !entry)
        return;
    common::Status stored = entry->SetInUse(m_picker->inUse());
    // The cast keeps the low eight bits, so codes must lie within 0 to 255.
    if (stored)
        stored = entry->SetFunctionCode(quint8(m_picker->functionNo()));
    if (stored)
        stored = entry->SetText(m_picker->functionText());
    report(stored);
    if (relays::RelayRow *row = relays::findRow(s.rows, keyOnView(card)))
        relays::refreshSelectedRow(*row, project(), *entry);
    render(card);
    s.items->applyEnableRules();
}

// Clears without asking; the question belongs to onDeleteKey(). The row is refreshed even when
// clearing fails.
void RelaysPage::clearRelayEntry(Card card)
{
    Side &s = side(card);
    const QString key = keyOnView(card);
    auto entry = entryOnView(card);
    if (!entry)
        return;
    report(relays::clearEntry(*entry));
    s.items->applyEnableRules();
    if (relays::RelayRow *row = relays::findRow(s.rows, key))
        relays::refreshSelectedRow(*row, project(), *entry);
    render(card);
    // After a click on Remove the focus returns to the list, so its keys work again at once.
    s.list->setFocus();
}

RelayPickerDialog *RelaysPage::picker() const
{
    return m_picker;
}

void RelaysPage::releasePicker()
{
    // Deleting sets the QPointer to null, so a second call does nothing and the next edit makes a
    // new picker. Not to be called from an answer to chosen(): the picker still calls accept() on
    // itself after that signal.
    delete m_picker.data();
}

void RelaysPage::onEditKey(Card card)
{
    Side &s = side(card);
    QTreeWidgetItem *row = s.list->itemOfKey(keyOnView(card));
    // The key doesn't pass through the Add button, so its ghosting rule is repeated here.
    if (row && !s.list->isGhosted(row))
        editRelayFunction(card);
}

void RelaysPage::onDeleteKey(Card card)
{
    Side &s = side(card);
    const QString key = keyOnView(card);
    const auto entry = entryOnView(card);
    if (!entry || !entry->InUse())
        return;
    // Holding Shift or being in expert mode skips the question.
    if (!m_host.keysDown({common::vk::Shift}) && !m_host.state().expertMode()) {
        QTreeWidgetItem *row = s.list->itemOfKey(key);
        const QStringList args =
            card == Card::RelayCard
                ? QStringList{QStringLiteral("Relay channel"),
                              QString::number(s.list->indexOfTopLevelItem(row) + 1)}
                : QStringList{QStringLiteral("Relay selected for terminal"), row->text(0)};
        const int answer = m_host.showMessage(
            kClearQuestion,
            common::messages::YesNo | common::messages::Question | common::messages::DefaultButton2, args);
        if (answer != common::messages::Yes)
            return;
    }
    clearRelayEntry(card);
}

void RelaysPage::onActivated(Card card, QTreeWidgetItem *row)
{
    if (side(card).list->isGhosted(row))
        return;
    // Empties the status text so that an earlier message doesn't stay beside the new edit.
    m_host.setStatusText(QString());
    editRelayFunction(card, row);
}

QString RelaysPage::labelOf(Card card, const QString &key) const
{
    const auto entry = entryOf(card, key);
    if (!entry)
        return {};
    return card == Card::TerminalCard ? entry->Name() : QString::number(entry->Number());
}

// Copies or moves one entry onto another, within a list or across. Both entries are looked up by
// key in their own card, and the drop is ignored if either, or the target's row, isn't found.
// Within one list, to and from are the same Side.
void RelaysPage::onDropped(Card targetCard, const QString &sourceKey, const RelayListWidget *source,
                           QTreeWidgetItem *target, Qt::KeyboardModifiers modifiers)
{
    if (!source)
        return;
    const Card sourceCard = source->card();
    Side &to = side(targetCard);
    Side &from = side(sourceCard);
    const QString targetKey = RelayListWidget::keyOf(target);
    auto targetEntry = entryOf(targetCard, targetKey);
    const auto sourceEntry = entryOf(sourceCard, sourceKey);
    relays::RelayRow *targetRow = relays::findRow(to.rows, targetKey);
    if (!targetEntry || !sourceEntry || !targetRow)
        return;
    const bool otherList = sourceCard != targetCard;
    // Keys are unique only within a card: "*3" dropped on "*3" is a drop on itself in one list,
    // but a real copy or move between the two.
    if (!otherList && sourceKey == targetKey)
        return;

    common::ui::ListDrop drop;
    drop.kind = common::ui::DragListKind::Relays;
    drop.sourceKey = sourceKey;
    drop.targetKey = targetKey;
    drop.action = common::ui::dragActionFor(modifiers);
    // A target whose row is red counts as free here, even though its entry is in use.
    drop.targetInUse = targetEntry->InUse() && !targetRow->red;
    drop.shiftHeld = m_host.keysDown({common::vk::Shift});
    drop.expertMode = m_host.state().expertMode();
    const common::ui::ListDropEntries entries{labelOf(sourceCard, sourceKey), labelOf(targetCard, targetKey),
                                              otherList};
    // The modifiers ask for neither copy nor move: nothing is written, and the rows are only shown
    // afresh.
    if (drop.action == common::ui::ListDragAction::None) {
        relays::showRow(*targetRow, project(), *targetEntry);
        refreshRelayLists();
        return;
    }
    // The rules may ask the user through the callback, so the returned action counts from here on,
    // not drop.action.
    const common::ui::ListDragAction action = common::ui::decideListDrop(
        drop,
        [this](int id, std::uint32_t style, const QStringList &args) {
            return m_host.showMessage(id, style, args);
        },
        entries);
    if (action == common::ui::ListDragAction::None)
        return;

    const bool move = action == common::ui::ListDragAction::Move;
    report(relays::copyEntry(*sourceEntry, *targetEntry, move));
    // A move changes the source entry as well, so its row is shown anew; a copy leaves it as it
    // was.
    if (move) {
        if (relays::RelayRow *sourceRow = relays::findRow(from.rows, sourceKey))
            relays::showRow(*sourceRow, project(), *sourceEntry);
        render(sourceCard);
    }
    // The target becomes the entry on view, so the keys and buttons now act on what was dropped.
    to.items->showItem(setup::detail::CollectionBase::numberOfKey(targetKey));
    relays::showRow(*targetRow, project(), *targetEntry);
    refreshRelayLists();
}

// Success leaves the status text as it is, so an earlier message isn't wiped by a later step that
// went well.
void RelaysPage::report(const common::Status &status)
{
    if (!status)
        m_host.setStatusText(status.error());
}

} // namespace relays::ui
