#pragma once

#include <QLabel>
#include <QStatusBar>

class QHBoxLayout;
class QTimer;

namespace mainwindow {

// The main window's status bar: keyed panels that keep their order
// "TEXT", "USER", "CLASSIFIABLE", "MODE", "DEBUG" through every change.
// "TEXT" shows the status text; a click on it (or on "USER") copies that
// text (or the user name) to the clipboard and shows a notice that the
// previous text replaces after a short time.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(QWidget *parent = nullptr);

    // Adds a panel unless one with the key exists; before the panel
    // beforeKey when that exists, else at the right end.
    void addStatusPanel(const QString &key, const QString &text, int minimumWidth, const QString &tooltip,
                        const QString &beforeKey, bool fitToText, bool stretch);
    void removeStatusPanel(const QString &key);
    bool statusPanelExists(const QString &key) const;
    QStringList keys() const;
    QString panelText(const QString &key) const;
    QString panelToolTip(const QString &key) const;
    // Writes a panel's text straight (no timer change); missing panel: nothing.
    void setPanelText(const QString &key, const QString &text);

    // Gives "USER", "CLASSIFIABLE" or "MODE" a new text, as if it were made
    // anew in its place (no tooltip, the width of the new text); a missing
    // one is made. Other keys: nothing.
    void setStatusPanel(const QString &key, const QString &text);

    // A status text from message access: stops a pending restore first, so
    // the restore never overwrites a newer text.
    void showStatusText(const QString &text);
    // A text written straight into "TEXT"; a pending restore still replaces it.
    void setStatusText(const QString &text);

    // The click notices of "TEXT" and "USER" (copy to the clipboard and a
    // timed notice). Other panels are the window's business.
    void copyStatusText();
    void copyUserName();

    // How long a click notice stays (5000 ms); tests shorten it.
    void setRestoreInterval(int milliseconds);
    QTimer *restoreTimer() const { return m_restoreTimer; }
    QString restoreStatusText() const { return m_restoreText; }

signals:
    void panelClicked(const QString &key);
    void panelDoubleClicked(const QString &key);

private:
    class Panel;
    Panel *findPanel(const QString &key) const;
    void showNotice(const QString &notice);
    void restore();

    QList<Panel *> m_panels;
    QHBoxLayout *m_layout;
    QTimer *m_restoreTimer;
    int m_restoreMs;
    QString m_restoreText;
};

} // namespace mainwindow
