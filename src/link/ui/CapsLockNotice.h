#pragma once

// The warning a password dialog shows while Caps Lock is on (or its key is
// held): looked at every 500 ms through the key-state seam, not by key
// events, so a Caps Lock switched on in another window shows too.

#include <QWidget>

class QTimer;

namespace unitlink::ui {

class CapsLockNotice : public QWidget {
    Q_OBJECT
public:
    explicit CapsLockNotice(QWidget *parent = nullptr);

    static constexpr int kCheckMs = 500;

private:
    void check();
    QTimer *m_timer = nullptr;
};

} // namespace unitlink::ui
