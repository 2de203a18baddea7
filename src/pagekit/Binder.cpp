#include "Binder.h"

#include "NumberBox.h"
#include "ProgramState.h"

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
    connect(box, &NumberBox::valueEdited, this,
            [this, &b, set](double v) { stored(b, set(m_state.setup(), v)); });
    connect(box, &NumberBox::outOfRange, this,
            [this, box](double minimum, double maximum) { emit outOfRange(box, minimum, maximum); });
    return b;
}

Binder::Binding &Binder::text(QLineEdit *edit, Get<QString> get, Set<QString> set)
{
    Binding &b = add(edit, [this, edit, get] { edit->setText(get(m_state.setup())); });
    connect(edit, &QLineEdit::textEdited, this,
            [this, &b, set](const QString &t) { stored(b, set(m_state.setup(), t)); });
    return b;
}

void Binder::showAll()
{
    FillingScope filling(m_state);
    for (const auto &binding : std::as_const(m_bindings))
        binding->show();
    applyEnableRules();
}

void Binder::applyEnableRules()
{
    for (const auto &binding : std::as_const(m_bindings)) {
        if (binding->enabled)
            binding->control->setEnabled(binding->enabled(m_state.setup()));
    }
}

} // namespace pagekit
