#pragma once

// An input list with what surrounds it on its page: the count of active
// inputs above it and the strips above and below it that scroll it while a
// row is dragged over them. Beside the selected input's details it asks for
// the width that shows its columns, the description's among them.

#include "inputs/ListEditRules.h"

#include <QStringList>
#include <QWidget>

class QLabel;

namespace inputs::ui {

class InputList;
class InputListOwner;

class InputListPanel : public QWidget {
    Q_OBJECT
public:
    InputListPanel(InputListKind kind, InputListOwner &owner, const QStringList &columns,
                   QWidget *parent = nullptr);

    InputList *list() const { return m_list; }
    QLabel *countCaption() const { return m_count; }
    // "None Active" or the count followed by " Active".
    void showActiveCount(int activeInputs);

    QSize sizeHint() const override;

private:
    // The width of so many average characters of the list's font.
    int characters(int count) const;

    InputList *m_list;
    QLabel *m_count;
};

} // namespace inputs::ui
