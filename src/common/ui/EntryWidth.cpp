#include "EntryWidth.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>

namespace common::ui {

namespace {

// Watches the list's entries. The list measures itself when it is first
// shown (its default policy); after that a change of entries drops the
// width it had taken, at once while it is on view, else when it shows
// again.
class EntryWidth : public QObject {
public:
    explicit EntryWidth(QComboBox *list) : QObject(list), m_list(list)
    {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        list->installEventFilter(this);
        follow(list->model());
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (m_shownOnce && m_stale)
                measureAgain();
            m_shownOnce = true;
            m_stale = false;
        }
        return false;
    }

private:
    void follow(QAbstractItemModel *model)
    {
        const auto changed = [this] { entriesChanged(); };
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::modelReset, this, changed);
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
    }

    void entriesChanged()
    {
        if (!m_shownOnce)
            return; // measured when first shown
        if (m_list->isVisible())
            measureAgain();
        else
            m_stale = true;
    }

    // A change of policy drops the measured width; the policy that measures
    // on a timer is set back at once, so its timer finds nothing to do.
    void measureAgain()
    {
        m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_list->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    }

    QComboBox *m_list;
    bool m_shownOnce = false;
    bool m_stale = false;
};

} // namespace

void fitWidthToEntries(QComboBox *list)
{
    new EntryWidth(list);
}

} // namespace common::ui
