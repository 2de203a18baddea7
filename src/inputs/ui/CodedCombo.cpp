#include "CodedCombo.h"

#include "common/UnitCharset.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace inputs::ui {

void fillCodedCombo(QComboBox *combo, const CodedList &list, int position)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const CodedEntry &entry : list)
        combo->addItem(entry.text, entry.code);
    combo->setCurrentIndex(position < list.size() ? position : -1);
}

void selectCode(QComboBox *combo, const CodedList &list, int code)
{
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(positionOfCode(list, code));
}

bool filterUnitKey(QLineEdit *edit, QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & Qt::ControlModifier))
        return false;
    QString passed;
    for (const QChar c : typed) {
        if (c.unicode() < 32 || c.unicode() == 127) {
            passed += c;
            continue;
        }
        const QChar allowed = common::filterUnitTextChar(c);
        if (allowed.isNull())
            return true;
        passed += allowed;
    }
    if (passed == typed)
        return false;
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), passed, event->isAutoRepeat(),
                       static_cast<quint16>(event->count()));
    QCoreApplication::sendEvent(edit, &replaced);
    return true;
}

} // namespace inputs::ui
