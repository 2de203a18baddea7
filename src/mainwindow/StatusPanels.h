#pragma once

#include <QLabel>
#include <QStatusBar>

class QHBoxLayout;
class QTimer;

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
    void AddStatusPanel(const QString &key, const QString &text, int minimumWidth, const QString &tooltip,
                        const QString &beforeKey, bool fitToText, bool stretch);
    void RemoveStatusPanel(const QString &key);
    bool StatusPanelExists(const QString &key) const;
    QStringList Keys() const;
    QString PanelText(const QString &key) const;
    QString PanelToolTip(const QString &key) const;
    // Writes a panel's text straight (no timer change); missing panel: nothing.
    void SetPanelText(const QString &key, const QString &text);

    // Gives "USER", "CLASSIFIABLE" or "MODE" a new text by recreating it in
    // its place, so it takes the width of the new text. Other keys: nothing.
    void SetStatusPanel(const QString &key, const QString &text);

    // A status text from message access: stops a pending restore first, so
    // the restore never overwrites a newer text.
    void ShowStatusText(const QString &text);
    // A text written straight into "TEXT"; a pending restore still replaces it.
    void SetStatusText(const QString &text);

    // The click notices of "TEXT" and "USER" (copy to the clipboard and a
    // timed notice). Other panels are the window's business.
    void CopyStatusText();
    void CopyUserName();

    // How long a click notice stays (5000 ms); tests shorten it.
    void SetRestoreInterval(int milliseconds);
    QTimer *RestoreTimer() const { return m_restoreTimer; }
    QString RestoreStatusText() const { return m_restoreText; }

signals:
    void PanelClicked(const QString &key);
    void PanelDoubleClicked(const QString &key);

private:
    class Panel;
    Panel *Find(const QString &key) const;
    void ShowNotice(const QString &notice);
    void Restore();

    QList<Panel *> m_panels;
    QHBoxLayout *m_layout;
    QTimer *m_restoreTimer;
    int m_restoreMs;
    QString m_restoreText;
};
