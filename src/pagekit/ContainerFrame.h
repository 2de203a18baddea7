#pragma once

// A titled frame whose enabled state is given to its controls one by one.
// Qt disables every child of a disabled parent and gives no child a way
// out; the pages need "the later setting wins": a frame disabled first and
// one of its controls enabled afterwards leaves that control usable. So the
// frame itself, and every holder of controls inside it (a nested frame, a
// plain widget carrying a row's layout), always stays enabled.

#include <QGroupBox>

namespace pagekit {

class ContainerFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit ContainerFrame(const QString &title = QString(), QWidget *parent = nullptr);

    // Sets the state of every control inside (nested frames included).
    void setContainerEnabled(bool enabled);
    bool containerEnabled() const { return m_enabled; }

private:
    static void applyToControls(QWidget *holder, bool enabled);

    bool m_enabled = true;
};

} // namespace pagekit
