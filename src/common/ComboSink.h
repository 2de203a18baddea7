#pragma once

// Where the catalogue's list fills put their entries. Windows adapt their
// combo boxes to it (see ui/ComboBoxSink.h); tests and other plain code use
// ComboEntryList, so no list fill needs a window.

#include <QList>
#include <QString>
#include <QVariant>

namespace common {

// One list entry: the text shown, its item data (invalid when it has none)
// and its tool tip (empty when it has none).
struct ComboEntry {
    QString text;
    QVariant data;
    QString toolTip;

    friend bool operator==(const ComboEntry &, const ComboEntry &) = default;
};

class ComboSink {
public:
    virtual ~ComboSink() = default;

    // Removes every entry.
    virtual void clear() = 0;
    // Appends an entry at the end; data is invalid for an entry without item data.
    virtual void addItem(const QString &text, const QVariant &data = QVariant()) = 0;
    // Appends an entry that shows a tool tip; a sink without tool tips keeps
    // the entry and drops the tip.
    virtual void addItemWithToolTip(const QString &text, const QVariant &data, const QString & /*toolTip*/)
    {
        addItem(text, data);
    }

    // Bracket a fill that may take a moment; a window shows the busy pointer.
    // Always called in pairs, also when the fill stops early.
    virtual void beginBusy() {}
    virtual void endBusy() {}
};

// A plain list of entries.
class ComboEntryList : public ComboSink {
public:
    void clear() override { m_entries.clear(); }
    void addItem(const QString &text, const QVariant &data = QVariant()) override
    {
        m_entries.append(ComboEntry{text, data, QString()});
    }
    void addItemWithToolTip(const QString &text, const QVariant &data, const QString &toolTip) override
    {
        m_entries.append(ComboEntry{text, data, toolTip});
    }

    const QList<ComboEntry> &entries() const { return m_entries; }
    qsizetype count() const { return m_entries.size(); }
    QStringList texts() const
    {
        QStringList result;
        for (const ComboEntry &e : m_entries)
            result.append(e.text);
        return result;
    }

private:
    QList<ComboEntry> m_entries;
};

// Calls beginBusy() now and endBusy() when the scope ends.
class ComboBusyScope {
public:
    explicit ComboBusyScope(ComboSink &sink) : m_sink(sink) { m_sink.beginBusy(); }
    ~ComboBusyScope() { m_sink.endBusy(); }
    ComboBusyScope(const ComboBusyScope &) = delete;
    ComboBusyScope &operator=(const ComboBusyScope &) = delete;

private:
    ComboSink &m_sink;
};

} // namespace common
