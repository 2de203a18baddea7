#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace common::ui {

// An ordered list of small pictures, each under a unique key. Positions are
// 1-based because the list pages address their row icons by position.
class StateImageList {
public:
    static constexpr int kWidth = 22;
    static constexpr int kHeight = 16;

    // Appends the picture at position count() + 1. Refused (false) for an
    // empty key, a key already present or a null picture.
    bool append(const QString &key, const QImage &picture);

    int count() const { return static_cast<int>(m_entries.size()); }
    bool contains(const QString &key) const { return m_index.contains(key); }
    // 1-based position of the key; 0 when the list does not hold it.
    int position(const QString &key) const;
    // Key and picture at a 1-based position; empty / null outside 1..count().
    QString key(int position) const;
    QImage picture(int position) const;
    QImage picture(const QString &key) const;
    QIcon icon(int position) const;
    QIcon icon(const QString &key) const;
    QStringList keys() const;

    // The picture of image `base` with image `overlay` drawn over it, the
    // overlay's transparent pixels letting the base show through. A null
    // image when either key is missing.
    QImage compose(const QString &base, const QString &overlay) const;

private:
    struct Entry {
        QString key;
        QImage picture;
    };
    QList<Entry> m_entries;
    QHash<QString, int> m_index; // key -> 0-based index
};

} // namespace common::ui
