#pragma once

// The relay function picker: a modal list of every function the setup can
// give a relay now, with the relay's current function preselected. A choice
// (OK or Enter with an entry selected, or a left double click on an entry)
// emits chosen() while the dialog is still open, then closes it; Cancel,
// Escape and OK without a selection close it without a choice. An entry
// with something wrong (a speed relay whose speed the unit cannot take) is
// red and bold, and the text under the list names the fault while the entry
// is on view.

#include "relays/PickerEntries.h"

#include <QDialog>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace relays::ui {

class RelayPickerDialog : public QDialog {
    Q_OBJECT
public:
    explicit RelayPickerDialog(QWidget *parent = nullptr);

    // Which relay list the edited entry belongs to; handed back by chosen().
    void setTerminalCard(bool terminalCard) { m_terminalCard = terminalCard; }
    bool terminalCard() const { return m_terminalCard; }

    // Fills the list from the setup and selects the entry of the current
    // code (none for 0 or a code no entry carries).
    void initEntries(const setup::Setup &project, int currentCode);

    // The choice, meaningful while chosen() is answered.
    bool inUse() const { return m_inUse; }
    int functionNo() const { return m_functionNo; }
    QString functionText() const { return m_functionText; }

    QTreeWidget *list() const { return m_list; }
    // Names what is wrong with the entry on view (a marked entry); hidden
    // for the others.
    QLabel *warningLabel() const { return m_warning; }
    // Chooses an entry as a double click on it does; none chooses nothing.
    void chooseEntry(QTreeWidgetItem *entry);

signals:
    void chosen(bool terminalCard);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onOk();

    QTreeWidget *m_list = nullptr;
    QLabel *m_warning = nullptr;
    Qt::MouseButton m_lastButton = Qt::NoButton;
    bool m_terminalCard = false;
    bool m_inUse = false;
    int m_functionNo = 0;
    QString m_functionText;
};

} // namespace relays::ui
