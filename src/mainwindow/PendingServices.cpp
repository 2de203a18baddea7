/*
 * Provides command-line lookup, window placement, a few stored program values and a test for held
 * keys. The stored values are texts, and numbers in them are read leniently through LeadingNumber,
 * so damaged or missing ones become 0. Key tests combine the modifier state from Qt with a set
 * that an application-wide event filter keeps up to date.
 */
#include "PendingServices.h"

#include "common/ProgramInfo.h"

#include <QSettings>

namespace pending {

namespace {

// Position of the option as CommandHasKeyword finds it, -1 when absent;
// the returned index is that of the option's first character.
qsizetype KeywordPosition(const QString &commandLine, const QString &keyword)
{
    // Every text starts with an empty one, so without this test an empty keyword would be found at
    // 0.
    if (keyword.isEmpty())
        return -1;
    if (commandLine.startsWith(keyword))
        return 0;
    // The blank must come before the keyword, so "/x" is not found inside "a/x", while in "abc /x"
    // the blank at 3 gives 4. Nothing is required after it, which lets a value follow directly.
    const qsizetype blank = commandLine.indexOf(QLatin1Char(' ') + keyword, 1);
    return blank < 0 ? -1 : blank + 1;
}

QSettings Store()
{
    // QSettings can be neither copied nor moved. Returning the unnamed object builds it directly
    // for the caller; a named local would not compile.
    return QSettings(program::kSettingsOrganisation, program::kSettingsApplication);
}

// The number at the start of a stored text; 0 when it does not begin with one.
int LeadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    bool ok = false;
    // "-12px" is cut to "-12" and gives -12. A lone sign or a number too large for int fails to
    // convert and gives 0.
    const int value = t.left(end).toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

bool CommandHasKeyword(const QString &commandLine, const QString &keyword)
{
    return KeywordPosition(commandLine, keyword) >= 0;
}

QString CommandValue(const QString &commandLine, const QString &keyword)
{
    const qsizetype at = KeywordPosition(commandLine, keyword);
    if (at < 0)
        return QString();
    // Takes everything up to the end of the line, later options included: "/o 5 /q" gives "5 /q"
    // for "/o". An absent option and one without a value both come back empty; CommandHasKeyword
    // tells them apart.
    return commandLine.mid(at + keyword.size()).trimmed();
}

QString JoinCommandLine(const QStringList &arguments)
{
    return arguments.join(QLatin1Char(' '));
}

QPoint ClampWindowPosition(QPoint wanted, QSize window, const QRect &workArea)
{
    const int left = workArea.x();
    const int top = workArea.y();
    // Left plus width is one past the last column, unlike QRect::right(). In an area of 1920 by
    // 1040 at 0,0, a window of 800 by 600 wanted at 1500,-20 lands at 1120,0. One larger than the
    // area is aligned to its left or top edge.
    const int right = left + workArea.width();
    const int bottom = top + workArea.height();
    int x = std::max(wanted.x(), left);
    int y = std::max(wanted.y(), top);
    if (x + window.width() >= right)
        x = workArea.width() - window.width() < 0 ? left : right - window.width();
    if (y + window.height() >= bottom)
        y = workArea.height() - window.height() < 0 ? top : bottom - window.height();
    return {x, y};
}

int GetProgramMode()
{
    return LeadingNumber(Store().value(QStringLiteral("Mode")).toString());
}

QPoint GetWindowPosSetting()
{
    const QString text = Store().value(QStringLiteral("Pos")).toString();
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // A missing value has no comma either, so both cases give the origin.
    if (comma < 0)
        return {0, 0};
    return {LeadingNumber(text.left(comma)), LeadingNumber(text.mid(comma + 1))};
}

void SetWindowPosSetting(QPoint position)
{
    Store().setValue(QStringLiteral("Pos"), QStringLiteral("%1,%2").arg(position.x()).arg(position.y()));
}

QString GetStartedFrom()
{
    return Store().value(QStringLiteral("StartedFrom")).toString();
}

void SetStartedFrom(const QString &programPath)
{
    Store().setValue(QStringLiteral("StartedFrom"), programPath);
}

}  // namespace pending

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSet>

namespace pending {

namespace {

class KeyTracker : public QObject {
public:
    QSet<int> held;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Auto-repeat can send release events while the key is still down, and these would
            // wrongly drop it from the set.
            if (!key->isAutoRepeat()) {
                if (event->type() == QEvent::KeyPress)
                    held.insert(key->key());
                else
                    held.remove(key->key());
            }
        } else if (event->type() == QEvent::ApplicationDeactivate) {
            // Once another program is active, key releases no longer arrive here, so keys would
            // otherwise remain marked as held.
            held.clear();
        }
        return QObject::eventFilter(watched, event);
    }
};

KeyTracker *Tracker()
{
    static KeyTracker *tracker = [] {
        auto *t = new KeyTracker;
        t->setParent(QCoreApplication::instance());
        // Installed on the application object, the filter sees the key events of all its widgets.
        // The application must therefore exist before the first call; later calls reuse the same
        // tracker.
        QCoreApplication::instance()->installEventFilter(t);
        return t;
    }();
    return tracker;
}

}  // namespace

bool KeysDown(const QList<int> &qtKeys)
{
    // Asks for the modifier state at this moment, not the one left by the last event handled.
    // Other keys are looked up in the tracker.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    for (int key : qtKeys) {
        bool down = false;
        switch (key) {
        case Qt::Key_Shift: down = modifiers.testFlag(Qt::ShiftModifier); break;
        case Qt::Key_Control: down = modifiers.testFlag(Qt::ControlModifier); break;
        case Qt::Key_Alt: down = modifiers.testFlag(Qt::AltModifier); break;
        default: down = Tracker()->held.contains(key); break;
        }
        if (!down)
            return false;
    }
    // All listed keys must be down together; an empty list counts as true.
    return true;
}

}  // namespace pending
