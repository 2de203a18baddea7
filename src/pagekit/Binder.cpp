#include "Binder.h"

#include "NumberBox.h"
#include "ProgramState.h"

#include "common/Messages.h"
#include "setup/Setup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace pagekit {

Binder::Binding &Binder::Binding::enabledWhen(Rule rule)
{
    enabled = std::move(rule);
    return *this;
}

Binder::Binding &Binder::Binding::afterEdit(std::function<void()> handler)
{
    after = std::move(handler);
    return *this;
}

Binder::Binding &Binder::Binding::limitsWhen(LimitsRule rule)
{
    limits = std::move(rule);
    return *this;
}

Binder::Binding &Binder::Binding::requiredWhen(LimitsRule rule)
{
    required = std::move(rule);
    return *this;
}

Binder::Binding &Binder::Binding::unitLabel(QLabel *label)
{
    box->setUnitLabel(label);
    return *this;
}

Binder::Binder(ProgramState &state, QObject *parent) : QObject(parent), m_state(state)
{
    // Queued connections and signal spies need the pointer types by name.
    qRegisterMetaType<QWidget *>();
    qRegisterMetaType<pagekit::NumberBox *>();
}

Binder::~Binder() = default;

Binder::Binding &Binder::add(QWidget *control, std::function<void()> show)
{
    auto binding = std::make_shared<Binding>();
    binding->control = control;
    binding->show = std::move(show);
    m_bindings.append(binding);
    return *binding;
}

void Binder::stored(Binding &binding, const common::Status &status)
{
    if (!status.isOk()) {
        binding.show();
        emit storeRefused(binding.control, status.error());
        return;
    }
    if (binding.after)
        binding.after();
    applyEnableRules();
}

Binder::Binding &Binder::check(QAbstractButton *box, Get<bool> get, Set<bool> set)
{
    Binding &b = add(box, [this, box, get] { box->setChecked(get(m_state.setup())); });
    connect(box, &QAbstractButton::clicked, this,
            [this, &b, box, set](bool) { stored(b, set(m_state.setup(), box->isChecked())); });
    return b;
}

Binder::Binding &Binder::comboData(QComboBox *combo, Get<int> get, Set<int> set)
{
    Binding &b =
        add(combo, [this, combo, get] { combo->setCurrentIndex(combo->findData(get(m_state.setup()))); });
    connect(combo, &QComboBox::activated, this, [this, &b, combo, set](int index) {
        if (index >= 0)
            stored(b, set(m_state.setup(), combo->itemData(index).toInt()));
    });
    return b;
}

Binder::Binding &Binder::comboIndex(QComboBox *combo, Get<int> get, Set<int> set)
{
    Binding &b = add(combo, [this, combo, get] {
        const int position = get(m_state.setup());
        combo->setCurrentIndex(position >= 0 && position < combo->count() ? position : -1);
    });
    connect(combo, &QComboBox::activated, this, [this, &b, set](int index) {
        if (index >= 0)
            stored(b, set(m_state.setup(), index));
    });
    return b;
}

Binder::Binding &Binder::number(NumberBox *box, Get<double> get, Set<double> set)
{
    Binding &b = add(box, [this, box, get] { box->setValue(get(m_state.setup())); });
    b.box = box;
    b.number = get;
    b.store = set;
    const auto begin = [this, &b] {
        if (!b.before)
            b.before = b.number(m_state.setup());
    };
    connect(box, &NumberBox::valueEdited, this, [this, &b, box, begin](double v) {
        begin();
        box->setMarked(false);
        stored(b, b.store(m_state.setup(), v));
    });
    const auto refuse = [this, &b, begin] {
        begin();
        refuseTyped(b);
    };
    connect(box, &NumberBox::outOfRange, this, refuse);
    connect(box, &NumberBox::cleared, this, refuse);
    // The next edit begins from what the setup holds then.
    connect(box, &QLineEdit::editingFinished, this, [&b] { b.before.reset(); });
    return b;
}

void Binder::refuseTyped(Binding &binding)
{
    // A keystroke earlier in this edit may have stored a value on the way.
    if (binding.number(m_state.setup()) != *binding.before) {
        const common::Status restored = binding.store(m_state.setup(), *binding.before);
        if (restored && binding.after)
            binding.after();
        applyEnableRules();
    }
    binding.box->setMarked(true);
    emit outOfRange(binding.box, binding.box->minimum(), binding.box->maximum());
}

Binder::Binding &Binder::text(QLineEdit *edit, Get<QString> get, Set<QString> set)
{
    Binding &b = add(edit, [this, edit, get] { edit->setText(get(m_state.setup())); });
    connect(edit, &QLineEdit::textEdited, this,
            [this, &b, set](const QString &t) { stored(b, set(m_state.setup(), t)); });
    return b;
}

Binder::Binding &Binder::bindMember(NumberBox *box, setup::Group group, int member, int index)
{
    const setup::GroupDesc &g = setup::groupDesc(group);
    const setup::MemberDesc &m = g.members[std::size_t(member)];
    box->setMember(m);
    return number(
        box,
        [&g, &m, index](const setup::Setup &s) {
            return setup::shownValue(m, setup::numericValue(m.get(g.record(s.data(), 0), index)));
        },
        [group, member, index, &m](setup::Setup &s, double shown) {
            return s.setMember(group, 0, member, index,
                               setup::valueOfNumber(m, setup::storedValue(m, shown)));
        });
}

const Binder::Binding *Binder::bindingOf(const NumberBox *box) const
{
    for (const auto &binding : m_bindings) {
        if (binding->box == box)
            return binding.get();
    }
    return nullptr;
}

std::optional<Binder::Failure> Binder::failureOf(NumberBox *box) const
{
    const Binding *binding = bindingOf(box);
    const setup::MemberDesc *m = box->member();
    if (!binding || !m || m->rangeMessage == 0 || !box->isEnabled())
        return std::nullopt;
    Limits range{box->minimum(), box->maximum()};
    if (binding->required)
        range = binding->required(m_state.setup());
    const std::optional<double> v = box->value();
    const bool held = v && box->textOf(*v) == box->textOf(binding->number(m_state.setup()));
    // A single-precision member holds its limits only as near as that precision reaches.
    const auto near = [m](double limit) {
        return m->kind == setup::Kind::Single ? double(float(limit)) : limit;
    };
    const std::optional<double> typed = v && m->kind == setup::Kind::Single ? double(float(*v)) : v;
    if (held && typed && *typed >= near(range.minimum) && *typed <= near(range.maximum))
        return std::nullopt;
    return Failure{
        box,
        m->rangeMessage,
        {common::messages::toMessageArg(range.minimum), common::messages::toMessageArg(range.maximum)}};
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

QString Binder::rangeText(NumberBox *box) const
{
    const setup::MemberDesc *m = box->member();
    if (!m || m->rangeMessage == 0)
        return QString();
    Limits range{box->minimum(), box->maximum()};
    if (const Binding *binding = bindingOf(box); binding && binding->required)
        range = binding->required(m_state.setup());
    return common::messages::getMessageText(m->rangeMessage, range.minimum, range.maximum);
}

void Binder::settle()
{
    FillingScope filling(m_state);
    for (const auto &binding : std::as_const(m_bindings)) {
        const NumberBox *box = binding->box;
        if (!box || (box->member() && box->member()->rangeMessage != 0))
            continue;
        const std::optional<double> v = box->value();
        if (!v || box->textOf(*v) != box->textOf(binding->number(m_state.setup())))
            binding->show();
    }
}

void Binder::showAll()
{
    FillingScope filling(m_state);
    for (const auto &binding : std::as_const(m_bindings)) {
        binding->before.reset();
        binding->show();
    }
    applyEnableRules();
}

void Binder::applyEnableRules()
{
    for (const auto &binding : std::as_const(m_bindings)) {
        if (binding->limits) {
            const Limits limits = binding->limits(m_state.setup());
            binding->box->setPageLimits(limits.minimum, limits.maximum);
        }
        if (binding->enabled)
            binding->control->setEnabled(binding->enabled(m_state.setup()));
    }
}

} // namespace pagekit
