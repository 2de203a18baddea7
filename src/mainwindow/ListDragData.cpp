/*
 * Carries a list row's key through drag and drop inside the program. StartListDrag packs the key
 * and the source list into mime data; ListDragOverAction checks the source and turns the modifier
 * keys into an action; rowKey reads the key back.
 */
#include "ListDragData.h"

#include "ListDropRules.h"

#include <QDrag>
#include <QWidget>

QString ListDragFormat()
{
    return QStringLiteral("application/x-parvel-ziradozevo");
}

QByteArray MakeListDragBytes(const QString &rowKey)
{
    // Row keys are "*" and digits; a character outside Latin-1 becomes "?"
    // rather than a byte that reads back as a different key.
    QByteArray bytes = rowKey.toLatin1();
    // Two zero bytes end the key; ReadListDragKey cuts at the first, so *12 travels as five bytes
    // and reads back as *12.
    bytes.append('\0');
    bytes.append('\0');
    return bytes;
}

QString ReadListDragKey(const QByteArray &bytes)
{
    QString text = QString::fromLatin1(bytes);
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

ListDragMimeData::ListDragMimeData(const QString &rowKey, QObject *sourceList) : m_sourceList(sourceList)
{
    setData(ListDragFormat(), MakeListDragBytes(rowKey));
}

QString ListDragMimeData::rowKey() const
{
    return ReadListDragKey(data(ListDragFormat()));
}

const ListDragMimeData *ListDragMimeData::fromDrop(const QMimeData *data,
                                                   const QList<const QObject *> &acceptedSources)
{
    // The cast succeeds only for an object made in this process, so equal bytes dragged from
    // another program are refused.
    const auto *ours = qobject_cast<const ListDragMimeData *>(data);
    if (!ours || !ours->hasFormat(ListDragFormat()) || !ours->m_sourceList)
        return nullptr;
    return acceptedSources.contains(ours->m_sourceList.data()) ? ours : nullptr;
}

Qt::DropAction ListDragOverAction(const QMimeData *data, const QList<const QObject *> &acceptedSources,
                                  bool rowUnderPointer, Qt::KeyboardModifiers modifiers)
{
    if (!rowUnderPointer || !ListDragMimeData::fromDrop(data, acceptedSources))
        return Qt::IgnoreAction;
    return ToDropAction(DragActionFor(modifiers));
}

Qt::DropAction StartListDrag(QWidget *list, const QString &selectedRowKey)
{
    if (!list || selectedRowKey.isEmpty())
        return Qt::IgnoreAction;
    // Qt deletes the drag, and the drag owns its mime data, so neither is deleted here. exec
    // returns only when the drag has ended.
    auto *drag = new QDrag(list);
    drag->setMimeData(new ListDragMimeData(selectedRowKey, list));
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}
