#include "UnitTextInput.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace settings::ui {

namespace {

class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *box = static_cast<QLineEdit *>(watched);
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        return false;
    }
};

} // namespace

void selectAllOnFocus(QLineEdit *box)
{
    box->installEventFilter(new SelectAllOnFocus(box));
}

} // namespace settings::ui
