#pragma once

// A small dialog that edits one whole number of the setup: texts above and
// below the number box, OK and Cancel. It reads the number when it opens and
// writes it only on OK, and only while it lies within the box's range (a
// blank box counts as 0).

#include "common/Result.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QDialogButtonBox;
class QLabel;

namespace pagekit {
class NumberBox;
}

namespace setup {
struct MemberDesc;
}

namespace settings::ui {

class OneNumberDialog : public QDialog {
    Q_OBJECT
public:
    struct Description {
        QString title;
        // The box's label, with its access key.
        QString label;
        // The member the number is of: its limits are the box's.
        const setup::MemberDesc *member = nullptr;
        QStringList above;
        QStringList below;
        qint64 value = 0;
        std::function<common::Status(qint64)> store;
    };
    explicit OneNumberDialog(Description description, QWidget *parent = nullptr);

    pagekit::NumberBox *number() const { return m_number; }
    QDialogButtonBox *buttons() const { return m_buttons; }
    // The labels of the texts below the box, in order.
    const QList<QLabel *> &belowLabels() const { return m_below; }

    void accept() override;

private:
    void check();

    Description m_description;
    pagekit::NumberBox *m_number = nullptr;
    QList<QLabel *> m_below;
    QLabel *m_note = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace settings::ui
