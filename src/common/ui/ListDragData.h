#pragma once

#include <QByteArray>
#include <QList>
#include <QMimeData>
#include <QPointer>
#include <QString>

class QWidget;

namespace common::ui {

// The data a list row carries while it is dragged between rows of the switch
// input, analog input and relay lists: the row's key followed by two NUL
// bytes, one byte per character in the 8-bit code page ("*12" travels as
// 2A 31 32 00 00).

// The private format "ZIRADOZEVO" under which the bytes travel.
QString listDragFormat();

QByteArray makeListDragBytes(const QString &rowKey);
// The row key inside drag bytes: one character per byte, cut at the first
// NUL, trailing blanks removed.
QString readListDragKey(const QByteArray &bytes);

// Drag data that only this program makes. A drop target accepts nothing but
// this type, so a drag from another program (which reaches us as a plain
// QMimeData) can never change a setup, whatever bytes it carries.
class ListDragMimeData : public QMimeData {
    Q_OBJECT
public:
    ListDragMimeData(const QString &rowKey, QObject *sourceList);

    // The dragged row's key, read back from the bytes as a drop reads them.
    QString rowKey() const;
    // The list the drag started in (null once that list is gone).
    QObject *sourceList() const { return m_sourceList; }

    // The drag data of a drop, when this program started the drag in one of
    // `acceptedSources`; null otherwise. An input list passes itself, a relay
    // list both relay lists, because a row key is unique within one list only.
    static const ListDragMimeData *fromDrop(const QMimeData *data,
                                            const QList<const QObject *> &acceptedSources);

private:
    QPointer<QObject> m_sourceList;
};

// The effect a list offers while something is dragged over it: none for a
// drag that this program did not start in one of `acceptedSources` and over
// an empty area of the list; otherwise move or copy by the keys held. A page
// may still refuse a particular pair of rows.
Qt::DropAction listDragOverAction(const QMimeData *data, const QList<const QObject *> &acceptedSources,
                                  bool rowUnderPointer, Qt::KeyboardModifiers modifiers);

// Starts a drag of the selected row of `list`, offering copy and move.
// Without a selected row (empty key) nothing is dragged. Returns the action
// the drop target took (Qt::IgnoreAction when none).
Qt::DropAction startListDrag(QWidget *list, const QString &selectedRowKey);

} // namespace common::ui
