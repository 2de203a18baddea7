/*
 * Answers whether a key is down from two sources: modifiers are queried at the moment of asking,
 * letters and digits come from a set kept by an event filter on the application. install() makes
 * the tracker a child of the application object, which must therefore exist first, and hands its
 * lookup to the key state seam.
 */
#include "KeyTracker.h"

#include "common/KeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

namespace common::ui {

namespace {

// Letters and digits have the same numbers as Qt keys and as virtual keys.
bool isTrackedKey(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

} // namespace

KeyTracker::KeyTracker(QObject *parent) : QObject(parent) {}

KeyTracker *KeyTracker::install()
{
    static QPointer<KeyTracker> tracker;
    if (tracker)
        return tracker;
    auto *app = QCoreApplication::instance();
    tracker = new KeyTracker(app);
    app->installEventFilter(tracker);
    // The static guard can outlive the tracker, which the application deletes as its parent; the
    // weak pointer then makes every key read as up.
    QPointer<KeyTracker> weak = tracker;
    // Held for the whole run; made after the seam, so it ends before it.
    static const common::SeamGuard source = common::keyStateSourceSeam().install(
        [weak](int virtualKey) { return weak ? weak->isKeyDown(virtualKey) : false; });
    return tracker;
}

bool KeyTracker::isKeyDown(int virtualKey) const
{
    switch (virtualKey) {
    case common::vk::Shift:
        // Asks the window system for the present state; keyboardModifiers() would give the state
        // as of the last event received.
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    case common::vk::Control:
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    case common::vk::Alt:
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    default:
        // Other keys are never put in the set, so they read as up.
        return m_down.contains(virtualKey);
    }
}

bool KeyTracker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    // A key taken as a shortcut may bring only this event and no KeyPress. When both arrive, the
    // set absorbs the second insert.
    case QEvent::ShortcutOverride: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isTrackedKey(key->key()))
            m_down.insert(key->key());
        break;
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A held key can repeat as release and press pairs; those releases must not mark it as up.
        if (!key->isAutoRepeat() && isTrackedKey(key->key()))
            m_down.remove(key->key());
        break;
    }
    case QEvent::ApplicationStateChange:
        // Releases while another program has the focus never arrive.
        if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
            m_down.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace common::ui
