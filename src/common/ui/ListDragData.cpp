#include "ListDragData.h"

#include "ListDropRules.h"

#include "common/ClipFormat.h"
#include "common/TextFields.h"
#include "common/WordArrays.h"

#include <QDrag>
#include <QWidget>

QString ListDragFormat()
{
    return common::RegisterClipFormat(QStringLiteral("ZIRADOZEVO"));
}

QByteArray MakeListDragBytes(const QString &rowKey)
{
    return common::StringToBytes(rowKey + QChar(0) + QChar(0));
}

QString ReadListDragKey(const QByteArray &bytes)
{
    return common::StripAtNul(common::BytesToString(bytes), true);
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
    auto *drag = new QDrag(list);
    drag->setMimeData(new ListDragMimeData(selectedRowKey, list));
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}
