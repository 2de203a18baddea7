#pragma once

// The program's source of key state: Shift, Ctrl and Alt from the keyboard
// modifiers at the moment of asking, letters and digits from the key
// presses and releases that reach the application.

#include <QObject>
#include <QSet>

namespace common::ui {

class KeyTracker : public QObject {
    Q_OBJECT
public:
    // Installs the one tracker on the application and makes it the key
    // state source of common::keysDown. Calling it again returns the same
    // tracker.
    static KeyTracker *install();

    bool isKeyDown(int virtualKey) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyTracker(QObject *parent);
    QSet<int> m_down;
};

} // namespace common::ui
