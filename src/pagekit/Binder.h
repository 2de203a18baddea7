#pragma once

// Ties a page's controls to their setup members, one line per control:
//
//   binder.check(ui.invertLcd, [](const Setup &s) { return s.MainSettings().InvertLCDOnAlarm(); },
//                [](Setup &s, bool v) { return s.MainSettings().SetInvertLCDOnAlarm(v); })
//       .enabledWhen([](const Setup &s) { return s.MainSettings().OperationMode() != 3; });
//
// The binder holds the item its controls show. A settings object is one
// item that never changes: its accessors may leave the item out, as above.
// The detail of a list page shows the item on view of the list
// (ItemBinder, which adds the rows), and its accessors take the item:
//
//   items.number(ui.speed, [](const Setup &s, int n) { return s.speedRelays().item(n)->Speed(); },
//                [](Setup &s, int n, double v) { return s.speedRelays().item(n)->SetSpeed(qint16(v)); });
//
// The binder listens to the user's edits only (activated, textEdited,
// clicked, a number box's valueEdited): showing runs no store and no
// after-edit handler, so handlers need no filling flag. Where a page
// relies on a handler running after the program set a control, it calls
// that handler once itself.
//
// A number box bound to a member takes its limits, step, decimals, scale,
// unit word and range message from the member table:
//
//   binder.bind(ui.cranking, StandbyMember::CrankingTime);
//   items.bind(ui.limit, AnalogInputMember::Limit, 1).limitsWhen(withinSensorRange);
//
// a page states only a rule that differs from the table.
//
// A typed number is taken only while its whole text is a value inside the
// box's limits. Other text (blank, out of range, a prefix on the way to
// one) leaves the setup holding the value it had before the edit, marks
// the box and names the member's range in the status bar. The leave check
// (mayLeave) then refuses while a box shows it: the page's own leave, a
// row change of a list page, and every route that writes or sends the
// setup ask it.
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
#include <type_traits>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
namespace setup {
class Setup;
}

namespace pagekit {

class NumberBox;
class PageHost;
class ProgramState;

class Binder : public QObject {
    Q_OBJECT
public:
    // The accessors of the item the controls show.
    template <typename T> using Get = std::function<T(const setup::Setup &, int item)>;
    template <typename T> using Set = std::function<common::Status(setup::Setup &, int item, T)>;
    using Rule = Get<bool>;
    // Limits in a box's shown unit.
    struct Limits {
        double minimum = 0;
        double maximum = 0;
    };
    // None: the member table's limits.
    using LimitsRule = Get<std::optional<Limits>>;

    // An accessor of an item (the setup and the item), of a settings object
    // (the setup alone) or of what the page shows (nothing), as the
    // accessor of an item.
    template <typename T, typename F> static Get<T> ofItem(F f)
    {
        if constexpr (std::is_invocable_v<F &, const setup::Setup &, int>)
            return [f = std::move(f)](const setup::Setup &s, int item) { return T(f(s, item)); };
        else if constexpr (std::is_invocable_v<F &, const setup::Setup &>)
            return [f = std::move(f)](const setup::Setup &s, int) { return T(f(s)); };
        else
            return [f = std::move(f)](const setup::Setup &, int) { return T(f()); };
    }
    template <typename T, typename F> static Set<T> storeOfItem(F f)
    {
        if constexpr (std::is_invocable_v<F &, setup::Setup &, int, T>)
            return Set<T>(std::move(f));
        else
            return [f = std::move(f)](setup::Setup &s, int, T v) { return f(s, v); };
    }

    // What one line of binding returns, to add an enable rule or a handler.
    class Binding {
    public:
        // The control is enabled exactly while the rule holds for the item
        // (disabled with none); checked after every show and every stored edit.
        template <typename F> Binding &enabledWhen(F rule)
        {
            enabled = ofItem<bool>(std::move(rule));
            return *this;
        }
        // Runs after the user's edit was stored.
        template <typename F> Binding &afterEdit(F handler)
        {
            if constexpr (std::is_invocable_v<F &, int>)
                after = std::move(handler);
            else
                after = [handler = std::move(handler)](int) { handler(); };
            return *this;
        }
        // A number box's limits where a page rule decides them instead of
        // the member table (none: the table's); checked with the enable rules.
        template <typename F> Binding &limitsWhen(F rule)
        {
            limits = ofItem<std::optional<Limits>>(std::move(rule));
            return *this;
        }
        // The range a page requires when it is left, where it is narrower
        // than the box's limits (named with the member's range message).
        template <typename F> Binding &requiredWhen(F rule)
        {
            required = ofItem<std::optional<Limits>>(std::move(rule));
            return *this;
        }
        // The arguments of the member's range message where they are not
        // the box's range (a range named by the values of other boxes).
        template <typename F> Binding &rangeNamedBy(F rule)
        {
            rangeArgs = ofItem<QStringList>(std::move(rule));
            return *this;
        }
        // A member shown counted from an offset the page decides (an
        // engine-bus signal's): shown = the member in its unit + offset.
        template <typename F> Binding &offsetBy(F rule)
        {
            offset = ofItem<double>(std::move(rule));
            return *this;
        }
        // Where storing the member changes more than the item's own member
        // (a value that other items share), the page's store of the shown
        // value instead.
        template <typename F> Binding &storedBy(F rule)
        {
            pageStore = storeOfItem<double>(std::move(rule));
            return *this;
        }
        // The box shows a value only while the rule holds for it; otherwise
        // it keeps what it showed.
        Binding &showsOnly(std::function<bool(double shown)> rule);
        // The step of the box's up and down keys after an edit, where a page
        // rule decides it from the value taken and the value held before.
        Binding &stepBy(std::function<double(double taken, double held)> rule);
        // A label after a number box that names the member's unit, in the
        // singular while the box holds 1.
        Binding &unitLabel(QLabel *label);

    private:
        friend class Binder;
        QWidget *control = nullptr;
        NumberBox *box = nullptr;
        std::function<void(int item)> show;
        Rule enabled;
        std::function<void(int item)> after;
        LimitsRule limits;
        LimitsRule required;
        Get<QStringList> rangeArgs;
        Get<double> offset;
        Set<double> pageStore;
        std::function<bool(double)> showable;
        std::function<double(double, double)> step;
        Get<double> number;
        Set<double> store;
        // The item's value when the user began the edit in progress.
        std::optional<double> before;
    };

    // The first thing a page must put right before it is left: the box,
    // its member's range message and the message's arguments.
    struct Failure {
        NumberBox *box = nullptr;
        int messageId = 0;
        QStringList args;
    };

    // The binder of a settings object.
    explicit Binder(PageHost &host, QObject *parent = nullptr);
    ~Binder() override;

    template <typename G, typename S> Binding &check(QAbstractButton *box, G get, S set)
    {
        return checkItem(box, ofItem<bool>(std::move(get)), storeOfItem<bool>(std::move(set)));
    }
    // The entry whose item data equals the member; none chosen when no
    // entry matches (a stored value the list cannot show stays stored).
    template <typename G, typename S> Binding &comboData(QComboBox *combo, G get, S set)
    {
        return comboItem(combo, true, ofItem<int>(std::move(get)), storeOfItem<int>(std::move(set)));
    }
    // The entry at the member's position (lists whose position is the code).
    template <typename G, typename S> Binding &comboIndex(QComboBox *combo, G get, S set)
    {
        return comboItem(combo, false, ofItem<int>(std::move(get)), storeOfItem<int>(std::move(set)));
    }
    template <typename G, typename S> Binding &number(NumberBox *box, G get, S set)
    {
        return numberItem(box, ofItem<double>(std::move(get)), storeOfItem<double>(std::move(set)));
    }
    template <typename G, typename S> Binding &text(QLineEdit *edit, G get, S set)
    {
        return textItem(edit, ofItem<QString>(std::move(get)), storeOfItem<QString>(std::move(set)));
    }
    // A text of several lines, stored with every change the user makes.
    template <typename G, typename S> Binding &plainText(QPlainTextEdit *edit, G get, S set)
    {
        return plainTextItem(edit, ofItem<QString>(std::move(get)), storeOfItem<QString>(std::move(set)));
    }
    // A number box tied to a member of the item (index: of an indexed
    // member), shaped by the member table.
    template <typename E> Binding &bind(NumberBox *box, E member, int index = 0)
    {
        return bindMember(box, setup::GroupOfMember<E>::value, int(member), index);
    }
    Binding &bindMember(NumberBox *box, setup::Group group, int member, int index);
    // A control the page fills and stores itself (through store()); the
    // binder shows it with the item and applies its enable rule.
    Binding &control(QWidget *control, std::function<void(int item)> show);

    // The item the controls show; 0 for none.
    int item() const { return m_item; }

    // The range check of one box bound to a member with a range message:
    // none when its value lies in the range the page requires, or when the
    // user cannot put it right (disabled, read-only or hidden).
    std::optional<Failure> failureOf(NumberBox *box) const;
    // The first failing box of the item, in the order of binding.
    std::optional<Failure> firstFailure() const;
    // Shows the stored value again in every box whose member names no range
    // and whose text the setup refused: such a box has no check to refuse
    // the leaving, and must not look stored.
    void settle();
    // The leave check: settles, then refuses while a box fails, telling
    // the user its range message and giving it the focus (unless quiet).
    bool mayLeave(bool quiet = false);
    // The same for one box, where a page checks its boxes among rules of its
    // own (call settle first).
    bool mayLeave(NumberBox *box);
    // The member's range message with the range the page requires (or the
    // box's limits); empty for a box whose member names no range.
    QString rangeText(NumberBox *box) const;
    // The text of the value the item holds for a bound number box, in the
    // box's form (what a refused text stands in for).
    QString heldText(const NumberBox *box) const;

    // The page's part of showing an item that the bound controls depend on
    // (a list to fill, a choice an offset comes from), before them.
    void setShowFirst(std::function<void(int item)> show);
    // The page's own part of showing an item, after the bound controls and
    // before the enable rules (0: no item).
    void setShowExtra(std::function<void(int item)> show);

    // Shows the item again in every bound control, then the enable rules.
    void showAll();
    void applyEnableRules();
    // Stores a page handler's edit into the item, as a bound control's edit
    // is stored (a refusal is reported and the control shown again). Does
    // nothing without an item.
    common::Status store(QWidget *control,
                         const std::function<common::Status(setup::Setup &, int item)> &edit);

signals:
    // A store the setup refused (the control shows the stored value again).
    void storeRefused(QWidget *control, const QString &reason);
    // A typed text that is no number inside its box's limits (blank, out of
    // range); the setup holds the value it had before the edit. A box whose
    // member names its range has it named in the status bar already.
    void outOfRange(pagekit::NumberBox *box, double minimum, double maximum);
    // A user's edit was stored into the item (after the control's own
    // handler and the enable rules): what the page shows beside the
    // controls may follow it.
    void edited(int item);

protected:
    // exists tells whether the setup holds an item.
    Binder(PageHost &host, Rule exists, QObject *parent);
    ProgramState &state() const;
    bool hasItem() const;
    void setItem(int item) { m_item = item; }
    // The item the controls show from now on, shown.
    void show(int item);

private:
    // The range of the first box other than that one still showing text
    // outside it; empty when there is none.
    QString rangeStillRefused(const NumberBox *except) const;
    Binding &add(QWidget *control, std::function<void(int item)> show);
    Binding *bindingOf(const QWidget *control) const;
    Binding &checkItem(QAbstractButton *box, Get<bool> get, Set<bool> set);
    Binding &comboItem(QComboBox *combo, bool byData, Get<int> get, Set<int> set);
    Binding &numberItem(NumberBox *box, Get<double> get, Set<double> set);
    Binding &textItem(QLineEdit *edit, Get<QString> get, Set<QString> set);
    Binding &plainTextItem(QPlainTextEdit *edit, Get<QString> get, Set<QString> set);
    void stored(Binding &binding, const common::Status &status);
    void takeTyped(Binding &binding, double value);
    void refuseTyped(Binding &binding);
    bool passes(const std::optional<Failure> &failure, bool quiet);
    std::optional<Limits> requiredRange(const Binding &binding) const;
    QStringList rangeArgsOf(const Binding &binding, const Limits &range) const;

    PageHost &m_host;
    Rule m_exists;
    std::function<void(int)> m_showFirst;
    std::function<void(int)> m_showExtra;
    QList<std::shared_ptr<Binding>> m_bindings;
    int m_item = 0;
    // The status text names the range of a box the user is typing into.
    bool m_rangeShown = false;
};

} // namespace pagekit
