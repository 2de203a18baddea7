#pragma once

// Ties a page's controls to their setup members, one line per control:
//
//   binder.check(ui.invertLcd, [](const Setup &s) { return s.MainSettings().InvertLCDOnAlarm(); },
//                [](Setup &s, bool v) { return s.MainSettings().SetInvertLCDOnAlarm(v); })
//       .enabledWhen([](const Setup &s) { return s.MainSettings().OperationMode() != 3; });
//
// The binder listens to the user's edits only (activated, textEdited,
// clicked, a number box's valueEdited): filling the page with showAll runs
// no store and no after-edit handler, so handlers need no filling flag.
// Where a page relies on a handler running after the program set a
// control, it calls that handler once itself.
//
// The setup is fetched from the program state on every use, never kept.

#include "common/Result.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;
namespace setup {
class Setup;
}

namespace pagekit {

class NumberBox;
class ProgramState;

class Binder : public QObject {
    Q_OBJECT
public:
    template <typename T> using Get = std::function<T(const setup::Setup &)>;
    template <typename T> using Set = std::function<common::Status(setup::Setup &, T)>;
    using Rule = std::function<bool(const setup::Setup &)>;

    // What one line of binding returns, to add an enable rule or a handler.
    class Binding {
    public:
        // The control is enabled exactly while the rule holds; checked after
        // every fill and every stored edit.
        Binding &enabledWhen(Rule rule);
        // Runs after the user's edit was stored.
        Binding &afterEdit(std::function<void()> handler);

    private:
        friend class Binder;
        QWidget *control = nullptr;
        std::function<void()> show;
        Rule enabled;
        std::function<void()> after;
    };

    explicit Binder(ProgramState &state, QObject *parent = nullptr);
    ~Binder() override;

    Binding &check(QAbstractButton *box, Get<bool> get, Set<bool> set);
    // The entry whose item data equals the member; none chosen when no
    // entry matches (a stored value the list cannot show stays stored).
    Binding &comboData(QComboBox *combo, Get<int> get, Set<int> set);
    // The entry at the member's position (lists whose position is the code).
    Binding &comboIndex(QComboBox *combo, Get<int> get, Set<int> set);
    Binding &number(NumberBox *box, Get<double> get, Set<double> set);
    Binding &text(QLineEdit *edit, Get<QString> get, Set<QString> set);

    // Shows every bound member in its control, then the enable rules.
    void showAll();
    void applyEnableRules();

signals:
    // A store the setup refused (the control shows the stored value again).
    void storeRefused(QWidget *control, const QString &reason);
    // A typed number outside its box's limits; the setup kept its value.
    void outOfRange(pagekit::NumberBox *box, double minimum, double maximum);

private:
    Binding &add(QWidget *control, std::function<void()> show);
    void stored(Binding &binding, const common::Status &status);

    ProgramState &m_state;
    QList<std::shared_ptr<Binding>> m_bindings;
};

} // namespace pagekit
