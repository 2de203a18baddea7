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
//
// A number box's text is taken only while it is a whole number inside the
// box's limits. Other text (blank, out of range, a prefix on the way to
// one) leaves the setup holding the value it had before the edit, marks
// the box and is reported by outOfRange; the page's leave check then
// refuses while the box shows it.
// Where a page relies on a handler running after the program set a
// control, it calls that handler once itself.
//
// A number box bound to a member takes its limits, step, decimals, scale,
// unit word and range message from the member table:
//
//   binder.bind(ui.cranking, StandbyMember::CrankingTime);
//   binder.bind(ui.overspeed, SpeedSensorMember::Overspeed).limitsWhen(overspeedLimits);
//
// a page states only a rule that differs from the table.
//
// The setup is fetched from the program state on every use, never kept.

#include "common/Result.h"
#include "setup/MemberTable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;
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
    // Limits in the box's shown unit.
    struct Limits {
        double minimum = 0;
        double maximum = 0;
    };
    using LimitsRule = std::function<Limits(const setup::Setup &)>;

    // What one line of binding returns, to add an enable rule or a handler.
    class Binding {
    public:
        // The control is enabled exactly while the rule holds; checked after
        // every fill and every stored edit.
        Binding &enabledWhen(Rule rule);
        // Runs after the user's edit was stored.
        Binding &afterEdit(std::function<void()> handler);
        // A number box's limits where a page rule decides them instead of
        // the member table; checked with the enable rules.
        Binding &limitsWhen(LimitsRule rule);
        // The range a page requires when it is left, where it is narrower
        // than the box's limits (named with the member's range message).
        Binding &requiredWhen(LimitsRule rule);
        // A label after a number box that names the member's unit, in the
        // singular while the box holds 1.
        Binding &unitLabel(QLabel *label);

    private:
        friend class Binder;
        QWidget *control = nullptr;
        NumberBox *box = nullptr;
        std::function<void()> show;
        Rule enabled;
        std::function<void()> after;
        LimitsRule limits;
        LimitsRule required;
        Get<double> number;
        Set<double> store;
        // The member's value when the user began the edit in progress.
        std::optional<double> before;
    };

    // The first thing a page must put right before it is left: the box,
    // its member's range message and the message's arguments.
    struct Failure {
        NumberBox *box = nullptr;
        int messageId = 0;
        QStringList args;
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
    // A number box tied to a member of a settings object (index: of an
    // indexed member), shaped by the member table.
    template <typename E> Binding &bind(NumberBox *box, E member, int index = 0)
    {
        return bindMember(box, setup::GroupOfMember<E>::value, int(member), index);
    }
    Binding &bindMember(NumberBox *box, setup::Group group, int member, int index);

    // The range check of one box bound to a member with a range message:
    // none when its value lies in the range the page requires, or when the
    // box is disabled (the user cannot put it right).
    std::optional<Failure> failureOf(NumberBox *box) const;
    // The first failing box, in the order of binding.
    std::optional<Failure> firstFailure() const;
    // Shows the stored value again in every box whose member names no range
    // and whose text the setup refused: such a box has no check to refuse
    // the leaving, and must not look stored.
    void settle();
    // The member's range message with the box's limits (the range the page
    // requires, where it has one); empty for a box whose member names no range.
    QString rangeText(NumberBox *box) const;

    // Shows every bound member in its control, then the enable rules.
    void showAll();
    void applyEnableRules();

signals:
    // A store the setup refused (the control shows the stored value again).
    void storeRefused(QWidget *control, const QString &reason);
    // A typed text that is no number inside its box's limits (blank, out of
    // range); the setup holds the value it had before the edit.
    void outOfRange(pagekit::NumberBox *box, double minimum, double maximum);

private:
    Binding &add(QWidget *control, std::function<void()> show);
    void stored(Binding &binding, const common::Status &status);
    void refuseTyped(Binding &binding);
    const Binding *bindingOf(const NumberBox *box) const;

    ProgramState &m_state;
    QList<std::shared_ptr<Binding>> m_bindings;
};

} // namespace pagekit
