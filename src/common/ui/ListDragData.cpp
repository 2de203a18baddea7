/*
 * Carries a row key through drag and drop as bytes and checks where the drag came from.
 * startListDrag packs the key together with its source list, listDragOverAction puts the data
 * through fromDrop before it offers an effect, and rowKey() unpacks the key.
 */
#include "ListDragData.h"

#include "ListDropRules.h"

#include "common/ClipFormat.h"
#include "common/TextFields.h"
#include "common/WordArrays.h"

#include <QDrag>
#include <QWidget>

namespace common::ui {

QString listDragFormat()
{
    return common::registerClipFormat(QStringLiteral("ZIRADOZEVO"));
}

QByteArray makeListDragBytes(const QString &rowKey)
{
    return common::stringToBytes(rowKey + QChar(0) + QChar(0));
}

QString readListDragKey(const QByteArray &bytes)
{
    return common::stripAtNul(common::bytesToString(bytes), true);
}

ListDragMimeData::ListDragMimeData(const QString &rowKey, QObject *sourceList) : m_sourceList(sourceList)
{
    setData(listDragFormat(), makeListDragBytes(rowKey));
}

QString ListDragMimeData::rowKey() const
{
    return readListDragKey(data(listDragFormat()));
}

const ListDragMimeData *ListDragMimeData::fromDrop(const QMimeData *data,
                                                   const QList<const QObject *> &acceptedSources)
{
    // The type, the format and a living source list are all required. The guarded pointer empties
    // when the list is destroyed, so a drag that outlasts its list is refused; null data fails the
    // cast and is refused too.
    const auto *ours = qobject_cast<const ListDragMimeData *>(data);
    if (!ours || !ours->hasFormat(listDragFormat()) || !ours->m_sourceList)
        return nullptr;
    return acceptedSources.contains(ours->m_sourceList.data()) ? ours : nullptr;
}

Qt::DropAction listDragOverAction(const QMimeData *data, const QList<const QObject *> &acceptedSources,
                                  bool rowUnderPointer, Qt::KeyboardModifiers modifiers)
{
    if (!rowUnderPointer || !ListDragMimeData::fromDrop(data, acceptedSources))
        return Qt::IgnoreAction;
    return toDropAction(dragActionFor(modifiers));
}

Qt::DropAction startListDrag(QWidget *list, const QString &selectedRowKey)
{
    if (!list || selectedRowKey.isEmpty())
        return Qt::IgnoreAction;
    // No delete is needed: Qt disposes of the drag object after the drag, and the drag owns its
    // mime data.
    auto *drag = new QDrag(list);
    drag->setMimeData(new ListDragMimeData(selectedRowKey, list));
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

} // namespace common::ui
