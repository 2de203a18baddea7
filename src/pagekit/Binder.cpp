/*
 * Connects page widgets to values in the setup, one Binding per control, each holding the
 * functions that show, store, limit and enable it. Showing runs from the setup to the controls
 * through show(). A user's edit runs the other way through a setter and then stored(), which
 * either shows the old value again or runs the handler, the enable rules and the edited signal.
 * Number boxes take a longer path, takeTyped() or refuseTyped(), because a half-typed number may
 * already have been stored. The leave check, mayLeave(), compares what the boxes show with what
 * the setup holds. All paths share m_item, the item on view.
 */
#include "Binder.h"

#include "NumberBox.h"
#include "PageHost.h"
#include "ProgramState.h"

#include "common/Messages.h"
#include "setup/Setup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace pagekit {

namespace {

// The one item of a settings object.
constexpr int kObjectItem = 1;

// Whether the user can put a box right: enabled, not read-only, and not
// hidden on its page (by the page itself; the page may be out of view).
bool usable(const NumberBox *box)
{
    if (!box->isEnabled() || box->isReadOnly())
        return false;
    // The climb ends below the window itself. Qt also sets the hidden flag on a widget that was
    // not shown yet, so the explicit flag is needed to find one that was hidden by a call.
    for (const QWidget *w = box; w && !w->isWindow(); w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    }
    return true;
}

} // namespace

Binder::Binding &Binder::Binding::showsOnly(std::function<bool(double shown)> rule)
{
    showable = std::move(rule);
    return *this;
}

Binder::Binding &Binder::Binding::stepBy(std::function<double(double taken, double held)> rule)
{
    step = std::move(rule);
    return *this;
}

Binder::Binding &Binder::Binding::unitLabel(QLabel *label)
{
    // box is set by numberItem() alone, so this may be called only on the binding of a number box.
    box->setUnitLabel(label);
    return *this;
}

Binder::Binder(PageHost &host, QObject *parent)
    : Binder(
          host, [](const setup::Setup &, int) { return true; }, parent)
{
    // With a rule that accepts every item, this makes hasItem() true from construction on, so an
    // edit is stored even before the first show.
    m_item = kObjectItem;
}

Binder::Binder(PageHost &host, Rule exists, QObject *parent)
    : QObject(parent), m_host(host), m_exists(std::move(exists))
{
    // Queued connections and signal spies need the pointer types by name.
    qRegisterMetaType<QWidget *>();
    qRegisterMetaType<pagekit::NumberBox *>();
}

Binder::~Binder() = default;

ProgramState &Binder::state() const
{
    return m_host.state();
}

bool Binder::hasItem() const
{
    // The rule is asked on every call, so an item removed from the setup stops counting without
    // the binder being told. Items of 0 or below never reach the rule.
    return m_item > 0 && m_exists(state().setup(), m_item);
}

void Binder::setShowFirst(std::function<void(int item)> show)
{
    m_showFirst = std::move(show);
}

void Binder::setShowExtra(std::function<void(int item)> show)
{
    m_showExtra = std::move(show);
}

Binder::Binding &Binder::add(QWidget *control, std::function<void(int item)> show)
{
    // The signal handlers keep a reference to the Binding. Holding it by shared pointer keeps its
    // address fixed while m_bindings grows.
    auto binding = std::make_shared<Binding>();
    binding->control = control;
    binding->show = std::move(show);
    m_bindings.append(binding);
    return *binding;
}

Binder::Binding *Binder::bindingOf(const QWidget *control) const
{
    // The first match wins, so a second binding of the same control would not be found here.
    for (const auto &binding : m_bindings) {
        if (binding->control == control)
            return binding.get();
    }
    return nullptr;
}

void Binder::stored(Binding &binding, const common::Status &status)
{
    // A refusal ends here: the control goes back to the stored value before the signal is emitted,
    // and neither the handler nor the enable rules run.
    if (!status.isOk()) {
        if (binding.show)
            binding.show(m_item);
        emit storeRefused(binding.control, status.error());
        return;
    }
    // The handler comes before the enable rules because it may change values they read, and
    // listeners of edited() see the result of both.
    if (binding.after)
        binding.after(m_item);
    applyEnableRules();
    emit edited(m_item);
}

Binder::Binding &Binder::checkItem(QAbstractButton *box, Get<bool> get, Set<bool> set)
{
    Binding &b = add(box, [this, box, get](int item) { box->setChecked(get(state().setup(), item)); });
    connect(box, &QAbstractButton::clicked, this, [this, &b, box, set](bool) {
        if (hasItem())
            stored(b, set(state().setup(), m_item, box->isChecked()));
    });
    return b;
}

Binder::Binding &Binder::comboItem(QComboBox *combo, bool byData, Get<int> get, Set<int> set)
{
    Binding &b = add(combo, [this, combo, byData, get](int item) {
        const int value = get(state().setup(), item);
        if (byData)
            combo->setCurrentIndex(combo->findData(value));
        else
            combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
    });
    connect(combo, &QComboBox::activated, this, [this, &b, combo, byData, set](int index) {
        if (index >= 0 && hasItem())
            stored(b, set(state().setup(), m_item, byData ? combo->itemData(index).toInt() : index));
    });
    return b;
}

Binder::Binding &Binder::numberItem(NumberBox *box, Get<double> get, Set<double> set)
{
    // The entry starts without a show function because that function needs the finished Binding.
    // It reads number and showable when it runs, so bindMember() and showsOnly() can still set
    // them afterwards.
    Binding &b = add(box, {});
    b.box = box;
    b.number = std::move(get);
    b.store = std::move(set);
    b.show = [this, &b, box](int item) {
        const double v = b.number(state().setup(), item);
        if (!b.showable || b.showable(v))
            box->setValue(v);
    };
    // The text is worked out when the box asks for it, so it follows rules that are added later
    // and the item then on view.
    box->setRangeText([this, box] { return rangeText(box); });
    connect(box, &NumberBox::valueEdited, this, [this, &b](double v) { takeTyped(b, v); });
    const auto refuse = [this, &b] { refuseTyped(b); };
    connect(box, &NumberBox::outOfRange, this, refuse);
    connect(box, &NumberBox::cleared, this, refuse);
    // A keystroke the box cannot take is refused with a word, never dropped.
    connect(box, &NumberBox::inputRefused, this,
            [this](const QString &takes) { m_host.setStatusText(takes); });
    // The next edit begins from what the item holds then.
    connect(box, &QLineEdit::editingFinished, this, [&b] { b.before.reset(); });
    return b;
}

void Binder::takeTyped(Binding &binding, double value)
{
    if (!hasItem())
        return;
    // held is the value before this keystroke, before the value at the start of the whole edit.
    // Typing 1 and then 12 over a 50 gives held 50 and then 1, while before stays 50.
    const double held = binding.number(state().setup(), m_item);
    if (!binding.before)
        binding.before = held;
    binding.box->setMarked(false);
    // The range named while a text was refused stays on view only while a
    // box still shows such a text: the user has yet to put that one right.
    if (m_rangeShown) {
        // This box is left out because its text has just been accepted. An empty result clears the
        // status text.
        const QString still = rangeStillRefused(binding.box);
        m_rangeShown = !still.isEmpty();
        m_host.setStatusText(still);
    }
    // The step changes only after a successful store, and before stored() runs the page's handler.
    const common::Status status = binding.store(state().setup(), m_item, value);
    if (status && binding.step)
        binding.box->setStep(binding.step(value, held));
    stored(binding, status);
}

// Puts the setup back to the value from before the edit while the box keeps the refused text. With
// limits 5 to 100 and 50 held, typing 700 stores 7 and 70 on the way; the last digit is refused
// and 50 is stored again.
void Binder::refuseTyped(Binding &binding)
{
    if (hasItem()) {
        setup::Setup &s = state().setup();
        if (!binding.before)
            binding.before = binding.number(s, m_item);
        // A keystroke earlier in this edit may have stored a value on the way.
        if (binding.number(s, m_item) != *binding.before) {
            // This does not go through stored(): a refusal there would show the held value over
            // the text the user is typing, and a success would report an edit.
            const common::Status restored = binding.store(s, m_item, *binding.before);
            if (restored && binding.after)
                binding.after(m_item);
            applyEnableRules();
        }
    }
    binding.box->setMarked(true);
    if (const QString range = rangeText(binding.box); !range.isEmpty()) {
        m_host.setStatusText(range);
        m_rangeShown = true;
    }
    emit outOfRange(binding.box, binding.box->minimum(), binding.box->maximum());
}

Binder::Binding &Binder::textItem(QLineEdit *edit, Get<QString> get, Set<QString> set)
{
    Binding &b = add(edit, [this, edit, get](int item) { edit->setText(get(state().setup(), item)); });
    connect(edit, &QLineEdit::textEdited, this, [this, &b, set](const QString &t) {
        if (hasItem())
            stored(b, set(state().setup(), m_item, t));
    });
    return b;
}

Binder::Binding &Binder::plainTextItem(QPlainTextEdit *edit, Get<QString> get, Set<QString> set)
{
    Binding &b = add(edit, [this, edit, get](int item) {
        // The edit's change signal does not tell the user's change from the
        // program's: showing is silent.
        const QSignalBlocker quiet(edit);
        edit->setPlainText(get(state().setup(), item));
    });
    connect(edit, &QPlainTextEdit::textChanged, this, [this, &b, edit, set] {
        if (hasItem())
            stored(b, set(state().setup(), m_item, edit->toPlainText()));
    });
    return b;
}

Binder::Binding &Binder::control(QWidget *control, std::function<void(int item)> show)
{
    return add(control, std::move(show));
}

Binder::Binding &Binder::bindMember(NumberBox *box, setup::Group group, int member, int index)
{
    const setup::GroupDesc &g = setup::groupDesc(group);
    const setup::MemberDesc &m = g.members[std::size_t(member)];
    box->setMember(m);
    // The accessors are filled in below because they need the Binding itself: offset and pageStore
    // are set by calls chained after this one and must be looked up at each use.
    Binding &b = numberItem(box, {}, {});
    // The lambdas hold references to the group and member descriptions, which must therefore
    // outlive the binder. An item without a position in its collection reads as 0.
    b.number = [&b, &g, &m, index](const setup::Setup &s, int item) {
        const int position = g.isCollection() ? g.positionOf(s.data(), item) : 0;
        if (position < 0)
            return 0.0;
        const double shown =
            setup::shownValue(m, setup::numericValue(m.get(g.record(s.data(), position), index)));
        return shown + (b.offset ? b.offset(s, item) : 0.0);
    };
    // Reverses the getter: the offset comes off first, then the unit is converted. With an offset
    // of 100, a shown 130 is converted as 30. A page's own store gets the 130 as shown.
    b.store = [&b, &m, group, member, index](setup::Setup &s, int item, double shown) {
        if (b.pageStore)
            return b.pageStore(s, item, shown);
        const double counted = shown - (b.offset ? b.offset(s, item) : 0.0);
        return s.setMember(group, item, member, index,
                           setup::valueOfNumber(m, setup::storedValue(m, counted)));
    };
    return b;
}

QString Binder::heldText(const NumberBox *box) const
{
    const Binding *binding = bindingOf(box);
    // Without a held value the box's own value is used, or 0 when it is blank.
    if (!binding || !binding->number || !hasItem())
        return box->textOf(box->value().value_or(0));
    return box->textOf(binding->number(state().setup(), m_item));
}

common::Status Binder::store(QWidget *control,
                             const std::function<common::Status(setup::Setup &, int item)> &edit)
{
    if (!hasItem())
        return common::Status::fail(QStringLiteral("No item is on view."));
    const common::Status status = edit(state().setup(), m_item);
    // A bound control gets the full treatment of stored(). For an unbound one a refusal is only
    // signalled, since there is no show function to restore it.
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

// Always returns a range, falling back on the box's limits; failureOf() and rangeText()
// dereference the result unchecked.
std::optional<Binder::Limits> Binder::requiredRange(const Binding &binding) const
{
    std::optional<Limits> range;
    if (binding.required && hasItem())
        range = binding.required(state().setup(), m_item);
    if (!range)
        range = Limits{binding.box->minimum(), binding.box->maximum()};
    return range;
}

QStringList Binder::rangeArgsOf(const Binding &binding, const Limits &range) const
{
    if (binding.rangeArgs && hasItem())
        return binding.rangeArgs(state().setup(), m_item);
    return {common::messages::toMessageArg(range.minimum), common::messages::toMessageArg(range.maximum)};
}

std::optional<Binder::Failure> Binder::failureOf(NumberBox *box) const
{
    const Binding *binding = bindingOf(box);
    const setup::MemberDesc *m = box->member();
    if (!binding || !binding->number || !m || m->rangeMessage == 0 || !usable(box) || !hasItem())
        return std::nullopt;
    const Limits range = *requiredRange(*binding);
    const std::optional<double> v = box->value();
    // Both values are compared as the box would write them, so a difference too small to appear in
    // the text does not count as a refused one.
    const bool held = v && box->textOf(*v) == box->textOf(binding->number(state().setup(), m_item));
    // A single-precision member holds its limits only as near as that precision reaches.
    const auto near = [m](double limit) {
        // As a float, 0.1 becomes about 0.1000000015, which is above a double limit of 0.1.
        // Rounding the limit and the typed value alike keeps a value at the limit inside it.
        return m->kind == setup::Kind::Single ? double(float(limit)) : limit;
    };
    const std::optional<double> typed = v && m->kind == setup::Kind::Single ? double(float(*v)) : v;
    if (held && typed && *typed >= near(range.minimum) && *typed <= near(range.maximum))
        return std::nullopt;
    return Failure{box, m->rangeMessage, rangeArgsOf(*binding, range)};
}

QString Binder::rangeStillRefused(const NumberBox *except) const
{
    for (const auto &binding : m_bindings) {
        // A marked box that has since been disabled or hidden is passed over, because failureOf()
        // reports none for it.
        if (binding->box && binding->box != except && binding->box->isMarked() && failureOf(binding->box))
            return rangeText(binding->box);
    }
    return QString();
}

std::optional<Binder::Failure> Binder::firstFailure() const
{
    for (const auto &binding : m_bindings) {
        if (binding->box) {
            if (std::optional<Failure> failure = failureOf(binding->box))
                return failure;
        }
    }
    return std::nullopt;
}

bool Binder::mayLeave(bool quiet)
{
    // Settling comes first because firstFailure() ignores boxes whose member names no range; their
    // refused texts would otherwise stay on view after leaving.
    settle();
    return passes(firstFailure(), quiet);
}

bool Binder::mayLeave(NumberBox *box)
{
    return passes(failureOf(box), false);
}

bool Binder::passes(const std::optional<Failure> &failure, bool quiet)
{
    if (!failure)
        return true;
    if (!quiet) {
        m_host.showMessage(failure->messageId, common::messages::OkOnly | common::messages::Exclamation,
                           failure->args);
        failure->box->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

QString Binder::rangeText(NumberBox *box) const
{
    const Binding *binding = bindingOf(box);
    const setup::MemberDesc *m = box->member();
    if (!binding || !m || m->rangeMessage == 0)
        return QString();
    return common::messages::getMessageTextArgs(m->rangeMessage,
                                                rangeArgsOf(*binding, *requiredRange(*binding)));
}

void Binder::settle()
{
    if (!hasItem())
        return;
    FillingScope filling(state());
    for (const auto &binding : std::as_const(m_bindings)) {
        const NumberBox *box = binding->box;
        // Boxes with a range message are left alone: their refused text must stay so that the
        // leave check can find it.
        if (!box || !binding->number || (box->member() && box->member()->rangeMessage != 0))
            continue;
        const std::optional<double> v = box->value();
        if (!v || box->textOf(*v) != box->textOf(binding->number(state().setup(), m_item)))
            binding->show(m_item);
    }
}

void Binder::showAll()
{
    show(m_item);
}

void Binder::show(int item)
{
    // Set before anything else, because hasItem(), the page's functions and the enable rules all
    // read it.
    m_item = item;
    FillingScope filling(state());
    const bool itemThere = hasItem();
    if (m_showFirst)
        m_showFirst(itemThere ? item : 0);
    if (itemThere) {
        for (const auto &binding : std::as_const(m_bindings)) {
            // An edit in progress ends here. Otherwise a later refusal would store the former
            // item's value into the new one.
            binding->before.reset();
            if (binding->show)
                binding->show(item);
        }
    }
    if (m_showExtra)
        m_showExtra(hasItem() ? item : 0);
    applyEnableRules();
}

// Limits are set before the enabled state. A limits rule that gives none falls back on the member
// table, and a box without a member then keeps the limits it has.
void Binder::applyEnableRules()
{
    const bool itemThere = hasItem();
    for (const auto &binding : std::as_const(m_bindings)) {
        if (binding->limits) {
            std::optional<Limits> limits =
                itemThere ? binding->limits(state().setup(), m_item) : std::nullopt;
            // box is used unchecked, so limitsWhen() belongs only on number boxes.
            const setup::MemberDesc *m = binding->box->member();
            if (!limits && m)
                limits = Limits{setup::shownValue(*m, setup::lowerLimit(*m)),
                                setup::shownValue(*m, setup::upperLimit(*m))};
            if (limits)
                binding->box->setPageLimits(limits->minimum, limits->maximum);
        }
        // Without an item the control is disabled and the rule is not called, so rules may rely on
        // the item being there.
        if (binding->enabled)
            binding->control->setEnabled(itemThere && binding->enabled(state().setup(), m_item));
    }
}

} // namespace pagekit
