/*
 * Keeps the items in a plain list and finds a key by walking through it. addSorted looks for the
 * place with compareSortValues and leaves the key check to insert. As it stops at the first
 * greater item, the list must already be in order by the same field.
 */
#include "KeyedCollection.h"

namespace common {

namespace {

bool isNumber(const QVariant &value)
{
    // The stored type decides, not the content: a text "12" sorts as a text, a Bool as 0 or 1.
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

int sign(double difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

} // namespace

qsizetype KeyedCollection::indexOfKey(const QString &key) const
{
    // Items without a key all carry an empty one, so it must never count as present, or a second
    // such item would be refused.
    if (key.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).key == key)
            return i;
    }
    return -1;
}

bool KeyedCollection::insert(qsizetype index, const QVariantMap &item, const QString &key)
{
    if (index < 0 || index > m_entries.size() || indexOfKey(key) >= 0)
        return false;
    m_entries.insert(index, Entry{key, item});
    return true;
}

int compareSortValues(const QVariant &a, const QVariant &b)
{
    const bool aNumber = isNumber(a);
    const bool bNumber = isNumber(b);
    if (aNumber && bNumber) {
        if (a.typeId() == QMetaType::Double || a.typeId() == QMetaType::Float ||
            b.typeId() == QMetaType::Double || b.typeId() == QMetaType::Float)
            return sign(a.toDouble() - b.toDouble());
        // Whole numbers are compared directly, since a double would blur large ones and a
        // difference could overflow.
        const long long x = a.toLongLong();
        const long long y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (aNumber != bNumber)
        return aNumber ? -1 : 1;
    const int c = QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool addSorted(std::optional<KeyedCollection> &target, const QVariantMap &item, const QString &sortField,
               const QString &key)
{
    if (!item.contains(sortField))
        return false;
    // Created only once the item is known to have the field, so a refused item leaves no empty
    // collection behind.
    if (!target)
        target.emplace();
    const QVariant value = item.value(sortField);
    qsizetype position = target->count();
    for (qsizetype i = 0; i < target->count(); ++i) {
        const QVariantMap &visited = target->item(i);
        if (!visited.contains(sortField))
            return false;
        // Strictly less, so a new 3 in 1, 3, 3, 5 goes in at index 3, after its equals.
        if (compareSortValues(value, visited.value(sortField)) < 0) {
            position = i;
            break;
        }
    }
    return target->insert(position, item, key);
}

} // namespace common
