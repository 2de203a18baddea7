#pragma once

// An ordered collection of items, each a set of named fields, optionally
// reached by a unique key; and the insertion that keeps it sorted by one
// field (the relay function picker builds its list with it).

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace common {

class KeyedCollection {
public:
    qsizetype count() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QVariantMap &item(qsizetype index) const { return m_entries.at(index).item; }
    const QString &key(qsizetype index) const { return m_entries.at(index).key; }

    // Index of the item with the key (exact comparison); -1 when none.
    qsizetype indexOfKey(const QString &key) const;

    // Inserts the item before `index` (count() appends), with the key or
    // without one when it is empty. False, and nothing added, when the key
    // is already present or the index lies outside 0..count().
    bool insert(qsizetype index, const QVariantMap &item, const QString &key = QString());
    bool add(const QVariantMap &item, const QString &key = QString()) { return insert(count(), item, key); }

private:
    struct Entry {
        QString key;
        QVariantMap item;
    };
    QList<Entry> m_entries;
};

// Orders two field values: numbers numerically, texts by character codes
// (case-sensitive, upper-case letters before lower-case), a number before
// any text. -1, 0 or 1.
int compareSortValues(const QVariant &a, const QVariant &b);

// Inserts the item before the first item whose sort field is greater than
// the new item's, or appends it, so that items with equal values keep their
// insertion order. A target that holds no collection yet gets a new one.
// Returns False, leaving the collection as it was, when the key is already
// present or an item lacks the sort field.
bool addSorted(std::optional<KeyedCollection> &target, const QVariantMap &item, const QString &sortField,
               const QString &key);

} // namespace common
