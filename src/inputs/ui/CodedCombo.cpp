/*
 * Combo entries are matched to a coded list by position, so list and combo must stay in step.
 * Typed text is checked key by key before the edit receives it, while the validator installed on a
 * description box also covers text arriving another way. Units refused by the setup are only
 * explained here; the caller restores the box.
 */
#include "CodedCombo.h"

#include "common/UnitCharset.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "pagekit/UnitTextValidator.h"
#include "setup/UnitText.h"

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
    // A position past the end, such as 3 in a list of three, selects nothing.
    combo->setCurrentIndex(position < list.size() ? position : -1);
}

void selectCode(QComboBox *combo, const CodedList &list, int code)
{
    const QSignalBlocker quiet(combo);
    // The index is looked up in the list, not the combo, so pass the list that filled it.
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
        // One refused character drops the whole event, including characters already collected in
        // passed.
        if (allowed.isNull())
            return true;
        passed += allowed;
    }
    if (passed == typed)
        return false;
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), passed, event->isAutoRepeat(),
                       static_cast<quint16>(event->count()));
    // An event filter on the edit sees this event again: "ø" returns as "ö", now passes unchanged
    // and reaches the edit. A replacement that changed again would recurse.
    QCoreApplication::sendEvent(edit, &replaced);
    return true;
}

void leaveOutWhatTheUnitCannotShow(QLineEdit *description, pagekit::PageHost &host)
{
    using pagekit::UnitTextValidator;
    auto *validator = new UnitTextValidator(description, UnitTextValidator::Refused::Character,
                                            [&host] { return host.state().fillingControls(); });
    // The lambdas keep a reference to the host, which must outlive the box.
    description->setValidator(validator);
    QObject::connect(description, &QLineEdit::inputRejected, description, [&host] { host.beep(); });
    QObject::connect(validator, &UnitTextValidator::leftOut, description, [&host](const QString &characters) {
        host.setStatusText(
            QStringLiteral("The unit cannot show \"%1\": left out of the description.").arg(characters));
        host.beep();
    });
}

QString unitsRefusedText(const QString &refused)
{
    // Nothing left out means the refusal had another cause, so the whole text is quoted.
    const QString leftOut = setup::unittext::kept(refused).leftOut;
    if (leftOut.isEmpty())
        return QStringLiteral("The unit cannot take \"%1\" as units: the units stay as they were.")
            .arg(refused);
    return QStringLiteral("The unit cannot show \"%1\": the units stay as they were.").arg(leftOut);
}

} // namespace inputs::ui
