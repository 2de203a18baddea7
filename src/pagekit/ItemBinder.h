#pragma once

// Ties the detail controls of a list page to the members of the item on
// view, one line per control:
//
//   items.number(ui.speed, [](const Setup &s, int n) { return s.speedRelays().item(n)->Speed(); },
//                [](Setup &s, int n, double v) { return s.speedRelays().item(n)->SetSpeed(qint16(v)); })
//       .enabledWhen([](const Setup &s, int n) { return s.speedRelays().item(n)->InUse(); });
//
// The item on view is the binder's, not the list's. A row change arrives
// from the list's own current-item signal as (previous item, new item):
// the binder first asks the page to finish the previous item's edits; a
// refusal puts the list's selection back on the previous row and leaves the
// detail on the previous item, otherwise the new item is shown. Every edit
// goes to the item on view, so no handler reads the selection, and a
// handler that runs while Qt is still moving the selection (a mouse press
// changes the current row before the selection) cannot reach another item.
//
// Like the page binder, it listens to the user's edits only: showing an
// item stores nothing. A row change that the program makes (refilling the
// rows, showing an item it chose) runs no finish check.
//
// A number box bound to a member of the items takes its limits, step,
// decimals, scale, unit word and range message from the member table:
//
//   items.bind(ui.alarmDelay, AnalogInputMember::AlarmDelay).unitLabel(ui.alarmDelayUnit);
//   items.bind(ui.limit, AnalogInputMember::Limit, 1).limitsWhen(withinSensorRange);
//
// a page states only a rule that differs from the table. As on the page
// binder, a typed number is taken only while its whole text is a value
// inside the box's limits; other text leaves the item holding the value it
// had before the edit and marks the box.

#include "common/Result.h"
#include "setup/MemberTable.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QAbstractItemView;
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
class ProgramState;

class ItemBinder : public QObject {
    Q_OBJECT
public:
    template <typename T> using Get = std::function<T(const setup::Setup &, int item)>;
    template <typename T> using Set = std::function<common::Status(setup::Setup &, int item, T)>;
    using Rule = std::function<bool(const setup::Setup &, int item)>;
    // The item a row stands for; 0 for none.
    using ItemOfRow = std::function<int(const QModelIndex &row)>;
    // Limits in a box's shown unit.
    struct Limits {
        double minimum = 0;
        double maximum = 0;
    };
    // None: the member table's limits.
    using LimitsRule = std::function<std::optional<Limits>(const setup::Setup &, int item)>;

    // What one line of binding returns, to add an enable rule or a handler.
    class Binding {
    public:
        // The control is enabled exactly while the rule holds for the item
        // on view (disabled with none); checked after every show and every
        // stored edit.
        Binding &enabledWhen(Rule rule);
        // Runs after the user's edit was stored into the item.
        Binding &afterEdit(std::function<void(int item)> handler);
        // A number box's limits where a page rule decides them for the item
        // on view; checked with the enable rules.
        Binding &limitsWhen(LimitsRule rule);
        // A member shown counted from an offset the page decides (an
        // engine-bus signal's): shown = the member in its unit + offset.
        Binding &offsetBy(Get<double> offset);
        // Where storing the member changes more than the item's own member
        // (a value that other items share), the page's store of the shown
        // value instead.
        Binding &storedBy(Set<double> store);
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
        friend class ItemBinder;
        QWidget *control = nullptr;
        NumberBox *box = nullptr;
        std::function<void(int item)> show;
        Rule enabled;
        std::function<void(int item)> after;
        LimitsRule limits;
        Get<double> offset;
        Set<double> pageStore;
        std::function<bool(double)> showable;
        std::function<double(double, double)> step;
        Get<double> number;
        Set<double> store;
        // The item's value when the user began the edit in progress.
        std::optional<double> before;
    };

    // exists tells whether the setup holds an item (a row may outlive it).
    // Without itemOfRow, a row's item is its first column's Qt::UserRole
    // data: a number, or a key such as "*7".
    ItemBinder(ProgramState &state, QAbstractItemView *list, Rule exists, ItemOfRow itemOfRow = {},
               QObject *parent = nullptr);
    ~ItemBinder() override;

    Binding &check(QAbstractButton *box, Get<bool> get, Set<bool> set);
    // The entry whose item data equals the member; none chosen when no
    // entry matches.
    Binding &comboData(QComboBox *combo, Get<int> get, Set<int> set);
    // The entry at the member's position (lists whose position is the code).
    Binding &comboIndex(QComboBox *combo, Get<int> get, Set<int> set);
    Binding &number(NumberBox *box, Get<double> get, Set<double> set);
    // A number box tied to a member of the item on view (index: of an
    // indexed member), shaped by the member table as the page binder's are.
    template <typename E> Binding &bind(NumberBox *box, E member, int index = 0)
    {
        return bindMember(box, setup::GroupOfMember<E>::value, int(member), index);
    }
    Binding &bindMember(NumberBox *box, setup::Group group, int member, int index);
    Binding &text(QLineEdit *edit, Get<QString> get, Set<QString> set);
    // A text of several lines, stored with every change the user makes.
    Binding &plainText(QPlainTextEdit *edit, Get<QString> get, Set<QString> set);
    // A control the page fills and stores itself (through store()); the
    // binder shows it with the item and applies its enable rule.
    Binding &control(QWidget *control, std::function<void(int item)> show);

    // The text of the value the item on view holds for a bound number box,
    // in the box's form (what a refused text stands in for).
    QString heldText(const NumberBox *box) const;
    // Asked before the item on view gives way to another that the user
    // chose: false refuses (the check has told the user why).
    void setFinishCheck(std::function<bool(int item)> check);
    // The page's own part of showing an item, after the bound controls and
    // before the enable rules (0: no item).
    void setShowExtra(std::function<void(int item)> show);
    // The page's part of showing an item that the bound controls depend on
    // (a list to fill, a choice an offset comes from), before them.
    void setShowFirst(std::function<void(int item)> show);

    // The item on view; 0 for none.
    int item() const { return m_item; }
    // The row of an item; invalid when the list has none.
    QModelIndex rowOf(int item) const;
    // The program changes the list's rows (a refill): the row changes this
    // makes are not the user's. Shows no item; call showItem after.
    void changeRows(const std::function<void()> &change);
    // The program shows an item (0: none) and makes its row the current
    // one, without a finish check.
    void showItem(int item);
    // Shows the item on view again, then the enable rules.
    void showAll();
    void applyEnableRules();
    // Stores a page handler's edit into the item on view, as a bound
    // control's edit is stored (a refusal is reported and the control shown
    // again). Does nothing without an item.
    common::Status store(QWidget *control,
                         const std::function<common::Status(setup::Setup &, int item)> &edit);

signals:
    // A store the setup refused (the control shows the stored value again).
    void storeRefused(QWidget *control, const QString &reason);
    // A typed number outside its box's limits; the item kept its value.
    void outOfRange(pagekit::NumberBox *box, double minimum, double maximum);
    // The user's row change was refused and the selection put back.
    void rowChangeRefused(int item);
    // A user's edit was stored into the item (after the control's own
    // handler and the enable rules): what the page shows beside the
    // controls may follow it.
    void edited(int item);

private:
    Binding &add(QWidget *control, std::function<void(int item)> show);
    Binding &addNumber(NumberBox *box);
    Binding *bindingOf(const QWidget *control) const;
    void refuseTyped(Binding &binding);
    void stored(Binding &binding, const common::Status &status);
    bool hasItem() const;
    void listen();
    void onCurrentChanged(const QModelIndex &current);
    void show(int item);
    void putSelectionBack();

    ProgramState &m_state;
    QAbstractItemView *m_list;
    Rule m_exists;
    ItemOfRow m_itemOfRow;
    std::function<bool(int)> m_finish;
    std::function<void(int)> m_showExtra;
    std::function<void(int)> m_showFirst;
    QList<std::shared_ptr<Binding>> m_bindings;
    int m_item = 0;
    // The list's current-row signal; let go while the program changes the
    // rows.
    QMetaObject::Connection m_rowChanges;
};

} // namespace pagekit
