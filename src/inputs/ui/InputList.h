#pragma once

// The list of an input page, one row per channel in channel order, edited
// the same way on the switch and the analog page: a click or the keyboard
// loads a row's input, Space or Enter switch it on or off, Delete clears it
// after a question, a left double click switches it on or off, and a row
// dragged onto another moves its input there (Ctrl copies), after a
// question when the target is in use.

#include "inputs/ListEditRules.h"

#include <QTreeWidget>

namespace inputs::ui {

class InputListOwner;

class InputList : public QTreeWidget {
    Q_OBJECT
public:
    InputList(InputListKind kind, InputListOwner &owner, QWidget *parent = nullptr);
    ~InputList() override;

    InputListKind kind() const { return m_kind; }

    // Rows: the row of a channel (null when there is none), the channel of
    // a row (0 for none) and of the selected row.
    QTreeWidgetItem *row(int channel) const;
    static int channelOf(const QTreeWidgetItem *row);
    int selectedChannel() const;
    // Makes a channel's row the selected one without loading it (0: none).
    void selectRow(int channel);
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
    void onCurrentRowChanged(QTreeWidgetItem *current);
    void clearSelectedInput();

    InputListKind m_kind;
    InputListOwner &m_owner;
    bool m_selecting = false;
};

} // namespace inputs::ui
