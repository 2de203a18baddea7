#pragma once

// The list of an input page, one row per channel in channel order, edited
// the same way on the switch and the analog page: a click or the keyboard
// loads a row's input, Space or Enter switch it on or off, Delete clears it
// after a question, a left double click switches it on or off, and a row
// dragged onto another moves its input there (Ctrl copies), after a
// question when the target is in use.

#include "inputs/ListEditRules.h"

#include <QTreeWidget>

namespace pagekit {
class ItemBinder;
}

namespace inputs::ui {

class InputListOwner;

class InputList : public QTreeWidget {
    Q_OBJECT
public:
    InputList(InputListKind kind, InputListOwner &owner, QWidget *parent = nullptr);
    ~InputList() override;

    InputListKind kind() const { return m_kind; }

    // The input on view: the page binds its detail controls here, and the
    // list's row changes reach the page through it.
    pagekit::ItemBinder &items() const { return *m_items; }

    // Rows: the row of a channel (null when there is none), the channel of
    // a row (0 for none) and the channel on view.
    QTreeWidgetItem *row(int channel) const;
    static int channelOf(const QTreeWidgetItem *row);
    int selectedChannel() const;
    // Makes a channel's row the selected one and shows its input (0: none),
    // without asking the input on view to finish.
    void selectRow(int channel);
    // Removes every row; no input is on view after.
    void removeRows();
    // Red and bold for a flagged row, the list's own look otherwise; on the
    // row and every column.
    void setRowLook(int channel, bool flagged);

    // The list's commands as its events run them.
    void runKeyCommand(ListKeyCommand command);
    void activateRow(QTreeWidgetItem *row);
    Qt::DropAction dragOverAction(const QString &sourceKey, QTreeWidgetItem *target,
                                  Qt::KeyboardModifiers modifiers) const;
    void dropRow(const QString &sourceKey, QTreeWidgetItem *target, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void clearSelectedInput();

    InputListKind m_kind;
    InputListOwner &m_owner;
    pagekit::ItemBinder *m_items = nullptr;
};

} // namespace inputs::ui
