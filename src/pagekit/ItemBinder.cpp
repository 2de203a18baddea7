#include "ItemBinder.h"

#include "NumberBox.h"
#include "ProgramState.h"

#include "setup/Collections.h"
#include "setup/Setup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace pagekit {

namespace {

int itemOfUserRole(const QModelIndex &row)
{
    const QVariant data = row.siblingAtColumn(0).data(Qt::UserRole);
    if (data.typeId() == QMetaType::QString)
        return setup::detail::CollectionBase::numberOfKey(data.toString());
    return data.toInt();
}

} // namespace

ItemBinder::Binding &ItemBinder::Binding::enabledWhen(Rule rule)
{
    enabled = std::move(rule);
    return *this;
}

ItemBinder::Binding &ItemBinder::Binding::afterEdit(std::function<void(int item)> handler)
{
    after = std::move(handler);
    return *this;
}

ItemBinder::Binding &ItemBinder::Binding::limitsWhen(LimitsRule rule)
{
    limits = std::move(rule);
    return *this;
}

ItemBinder::Binding &ItemBinder::Binding::offsetBy(Get<double> rule)
{
    offset = std::move(rule);
    return *this;
}

ItemBinder::Binding &ItemBinder::Binding::storedBy(Set<double> rule)
{
    pageStore = std::move(rule);
    return *this;
}

ItemBinder::Binding &ItemBinder::Binding::showsOnly(std::function<bool(double shown)> rule)
{
    showable = std::move(rule);
    return *this;
}

ItemBinder::Binding &ItemBinder::Binding::stepBy(std::function<double(double taken, double held)> rule)
{
    step = std::move(rule);
    return *this;
}

ItemBinder::Binding &ItemBinder::Binding::unitLabel(QLabel *label)
{
    box->setUnitLabel(label);
    return *this;
}

ItemBinder::ItemBinder(ProgramState &state, QAbstractItemView *list, Rule exists, ItemOfRow itemOfRow,
                       QObject *parent)
    : QObject(parent), m_state(state), m_list(list), m_exists(std::move(exists)),
      m_itemOfRow(itemOfRow ? std::move(itemOfRow) : ItemOfRow(itemOfUserRole))
{
    qRegisterMetaType<QWidget *>();
    qRegisterMetaType<pagekit::NumberBox *>();
    listen();
}

ItemBinder::~ItemBinder() = default;

void ItemBinder::listen()
{
    m_rowChanges = connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                           [this](const QModelIndex &current) { onCurrentChanged(current); });
}

void ItemBinder::setFinishCheck(std::function<bool(int item)> check)
{
    m_finish = std::move(check);
}

void ItemBinder::setShowExtra(std::function<void(int item)> show)
{
    m_showExtra = std::move(show);
}

void ItemBinder::setShowFirst(std::function<void(int item)> show)
{
    m_showFirst = std::move(show);
}

bool ItemBinder::hasItem() const
{
    return m_item > 0 && m_exists(m_state.setup(), m_item);
}

ItemBinder::Binding &ItemBinder::add(QWidget *control, std::function<void(int item)> show)
{
    auto binding = std::make_shared<Binding>();
    binding->control = control;
    binding->show = std::move(show);
    m_bindings.append(binding);
    return *binding;
}

ItemBinder::Binding *ItemBinder::bindingOf(const QWidget *control) const
{
    for (const auto &binding : m_bindings)
        if (binding->control == control)
            return binding.get();
    return nullptr;
}

void ItemBinder::stored(Binding &binding, const common::Status &status)
{
    if (!status.isOk()) {
        if (binding.show)
            binding.show(m_item);
        emit storeRefused(binding.control, status.error());
        return;
    }
    if (binding.after)
        binding.after(m_item);
    applyEnableRules();
    emit edited(m_item);
}

ItemBinder::Binding &ItemBinder::check(QAbstractButton *box, Get<bool> get, Set<bool> set)
{
    Binding &b = add(box, [this, box, get](int item) { box->setChecked(get(m_state.setup(), item)); });
    connect(box, &QAbstractButton::clicked, this, [this, &b, box, set](bool) {
        if (hasItem())
            stored(b, set(m_state.setup(), m_item, box->isChecked()));
    });
    return b;
}

ItemBinder::Binding &ItemBinder::comboData(QComboBox *combo, Get<int> get, Set<int> set)
{
    Binding &b = add(combo, [this, combo, get](int item) {
        combo->setCurrentIndex(combo->findData(get(m_state.setup(), item)));
    });
    connect(combo, &QComboBox::activated, this, [this, &b, combo, set](int index) {
        if (index >= 0 && hasItem())
            stored(b, set(m_state.setup(), m_item, combo->itemData(index).toInt()));
    });
    return b;
}

ItemBinder::Binding &ItemBinder::comboIndex(QComboBox *combo, Get<int> get, Set<int> set)
{
    Binding &b = add(combo, [this, combo, get](int item) {
        const int position = get(m_state.setup(), item);
        combo->setCurrentIndex(position >= 0 && position < combo->count() ? position : -1);
    });
    connect(combo, &QComboBox::activated, this, [this, &b, set](int index) {
        if (index >= 0 && hasItem())
            stored(b, set(m_state.setup(), m_item, index));
    });
    return b;
}

ItemBinder::Binding &ItemBinder::addNumber(NumberBox *box)
{
    Binding &b = add(box, {});
    b.box = box;
    b.show = [this, &b, box](int item) {
        const double v = b.number(m_state.setup(), item);
        if (!b.showable || b.showable(v))
            box->setValue(v);
    };
    connect(box, &NumberBox::valueEdited, this, [this, &b, box](double v) {
        if (!hasItem())
            return;
        const double held = b.number(m_state.setup(), m_item);
        if (!b.before)
            b.before = held;
        box->setMarked(false);
        const common::Status status = b.store(m_state.setup(), m_item, v);
        if (status && b.step)
            box->setStep(b.step(v, held));
        stored(b, status);
    });
    const auto refuse = [this, &b] { refuseTyped(b); };
    connect(box, &NumberBox::outOfRange, this, refuse);
    connect(box, &NumberBox::cleared, this, refuse);
    // The next edit begins from what the item holds then.
    connect(box, &QLineEdit::editingFinished, this, [&b] { b.before.reset(); });
    return b;
}

ItemBinder::Binding &ItemBinder::number(NumberBox *box, Get<double> get, Set<double> set)
{
    Binding &b = addNumber(box);
    b.number = std::move(get);
    b.store = std::move(set);
    return b;
}

ItemBinder::Binding &ItemBinder::bindMember(NumberBox *box, setup::Group group, int member, int index)
{
    const setup::GroupDesc &g = setup::groupDesc(group);
    const setup::MemberDesc &m = g.members[std::size_t(member)];
    box->setMember(m);
    Binding &b = addNumber(box);
    b.number = [&b, &g, &m, index](const setup::Setup &s, int item) {
        const int position = g.positionOf(s.data(), item);
        if (position < 0)
            return 0.0;
        const double shown =
            setup::shownValue(m, setup::numericValue(m.get(g.record(s.data(), position), index)));
        return shown + (b.offset ? b.offset(s, item) : 0.0);
    };
    b.store = [&b, &m, group, member, index](setup::Setup &s, int item, double shown) {
        if (b.pageStore)
            return b.pageStore(s, item, shown);
        const double counted = shown - (b.offset ? b.offset(s, item) : 0.0);
        return s.setMember(group, item, member, index,
                           setup::valueOfNumber(m, setup::storedValue(m, counted)));
    };
    return b;
}

void ItemBinder::refuseTyped(Binding &binding)
{
    if (hasItem()) {
        setup::Setup &s = m_state.setup();
        if (!binding.before)
            binding.before = binding.number(s, m_item);
        // A keystroke earlier in this edit may have stored a value on the way.
        if (binding.number(s, m_item) != *binding.before) {
            const common::Status restored = binding.store(s, m_item, *binding.before);
            if (restored && binding.after)
                binding.after(m_item);
            applyEnableRules();
        }
    }
    binding.box->setMarked(true);
    emit outOfRange(binding.box, binding.box->minimum(), binding.box->maximum());
}

QString ItemBinder::heldText(const NumberBox *box) const
{
    const Binding *binding = bindingOf(box);
    if (!binding || !binding->number || !hasItem())
        return box->textOf(box->value().value_or(0));
    return box->textOf(binding->number(m_state.setup(), m_item));
}

ItemBinder::Binding &ItemBinder::text(QLineEdit *edit, Get<QString> get, Set<QString> set)
{
    Binding &b = add(edit, [this, edit, get](int item) { edit->setText(get(m_state.setup(), item)); });
    connect(edit, &QLineEdit::textEdited, this, [this, &b, set](const QString &t) {
        if (hasItem())
            stored(b, set(m_state.setup(), m_item, t));
    });
    return b;
}

ItemBinder::Binding &ItemBinder::plainText(QPlainTextEdit *edit, Get<QString> get, Set<QString> set)
{
    Binding &b = add(edit, [this, edit, get](int item) {
        // The edit's change signal does not tell the user's change from the
        // program's: showing is silent.
        const QSignalBlocker quiet(edit);
        edit->setPlainText(get(m_state.setup(), item));
    });
    connect(edit, &QPlainTextEdit::textChanged, this, [this, &b, edit, set] {
        if (hasItem())
            stored(b, set(m_state.setup(), m_item, edit->toPlainText()));
    });
    return b;
}

ItemBinder::Binding &ItemBinder::control(QWidget *control, std::function<void(int item)> show)
{
    return add(control, std::move(show));
}

common::Status ItemBinder::store(QWidget *control,
                                 const std::function<common::Status(setup::Setup &, int item)> &edit)
{
    if (!hasItem())
        return common::Status::fail(QStringLiteral("No item is on view."));
    const common::Status status = edit(m_state.setup(), m_item);
    if (Binding *binding = bindingOf(control)) {
        stored(*binding, status);
    } else if (!status.isOk()) {
        emit storeRefused(control, status.error());
    } else {
        applyEnableRules();
        emit edited(m_item);
    }
    return status;
}

QModelIndex ItemBinder::rowOf(int item) const
{
    const QAbstractItemModel *model = m_list->model();
    if (item <= 0 || !model)
        return {};
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (m_itemOfRow(index) == item)
            return index;
    }
    return {};
}

void ItemBinder::changeRows(const std::function<void()> &change)
{
    disconnect(m_rowChanges);
    change();
    listen();
}

void ItemBinder::showItem(int item)
{
    // The item is on view before its row becomes current, so the row
    // change is not taken for the user's.
    m_item = item;
    const QModelIndex row = rowOf(item);
    if (row.isValid()) {
        m_list->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
        m_list->scrollTo(row);
    }
    show(item);
}

void ItemBinder::showAll()
{
    show(m_item);
}

void ItemBinder::show(int item)
{
    FillingScope filling(m_state);
    const bool itemThere = item > 0 && m_exists(m_state.setup(), item);
    if (m_showFirst)
        m_showFirst(itemThere ? item : 0);
    if (itemThere) {
        for (const auto &binding : std::as_const(m_bindings)) {
            binding->before.reset();
            if (binding->show)
                binding->show(item);
        }
    }
    if (m_showExtra)
        m_showExtra(hasItem() ? item : 0);
    applyEnableRules();
}

void ItemBinder::applyEnableRules()
{
    const bool itemThere = hasItem();
    for (const auto &binding : std::as_const(m_bindings)) {
        if (binding->limits) {
            std::optional<Limits> limits =
                itemThere ? binding->limits(m_state.setup(), m_item) : std::nullopt;
            const setup::MemberDesc *m = binding->box->member();
            if (!limits && m)
                limits = Limits{setup::shownValue(*m, setup::lowerLimit(*m)),
                                setup::shownValue(*m, setup::upperLimit(*m))};
            if (limits)
                binding->box->setPageLimits(limits->minimum, limits->maximum);
        }
        if (binding->enabled)
            binding->control->setEnabled(itemThere && binding->enabled(m_state.setup(), m_item));
    }
}

void ItemBinder::onCurrentChanged(const QModelIndex &current)
{
    const int next = current.isValid() ? m_itemOfRow(current) : 0;
    // The row of the item on view again (the selection put back), or no
    // row at all: nothing for the detail to do.
    if (next == m_item || next == 0)
        return;
    if (hasItem() && m_finish && !m_finish(m_item)) {
        putSelectionBack();
        // A mouse press selects the pressed row after it made it current:
        // once the press is over, the selection is put back again.
        QTimer::singleShot(0, this, [this] { putSelectionBack(); });
        emit rowChangeRefused(m_item);
        return;
    }
    m_item = next;
    show(next);
}

void ItemBinder::putSelectionBack()
{
    const QModelIndex row = rowOf(m_item);
    if (!row.isValid())
        return;
    QItemSelectionModel *selection = m_list->selectionModel();
    if (selection->currentIndex().row() != row.row() || !selection->isRowSelected(row.row(), row.parent()))
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(row);
}

} // namespace pagekit
