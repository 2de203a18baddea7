#include "StatusPanels.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTimer>

namespace mainwindow {

namespace {
constexpr int kRestoreMs = 5000;

// What a panel shows and how wide it may be: fitted to its text (at least
// the minimum), stretched over the free room, or fixed at the minimum.
void shapePanel(QLabel &panel, const QString &text, int minimumWidth, const QString &tooltip, bool fitToText,
                bool stretch)
{
    panel.setText(text);
    panel.setToolTip(tooltip);
    panel.setMinimumWidth(minimumWidth);
    panel.setMaximumWidth(!fitToText && !stretch ? minimumWidth : QWIDGETSIZE_MAX);
    panel.setSizePolicy(stretch ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Preferred);
}
} // namespace

class StatusPanels::Panel : public QLabel {
public:
    Panel(const QString &key, StatusPanels *bar) : QLabel(bar), m_key(key), m_bar(bar)
    {
        setObjectName(QStringLiteral("panel") + key);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setTextFormat(Qt::PlainText);
        setMargin(1);
    }
    const QString &key() const { return m_key; }

protected:
    // The signals go out last: a click may remove or recreate this panel.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit m_bar->panelClicked(m_key);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        QLabel::mouseDoubleClickEvent(event);
        emit m_bar->panelDoubleClicked(m_key);
    }

private:
    QString m_key;
    StatusPanels *m_bar;
};

StatusPanels::StatusPanels(QWidget *parent)
    : QStatusBar(parent), m_restoreTimer(new QTimer(this)), m_restoreMs(kRestoreMs)
{
    setObjectName(QStringLiteral("staMain"));
    // The panels live in one row of their own, so the status bar's
    // temporary messages (which hide its widgets) never touch them.
    auto *row = new QWidget(this);
    m_layout = new QHBoxLayout(row);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(4);
    addWidget(row, 1);
    m_restoreTimer->setInterval(kRestoreMs);
    m_restoreTimer->setSingleShot(true);
    connect(m_restoreTimer, &QTimer::timeout, this, &StatusPanels::restore);
}

StatusPanels::Panel *StatusPanels::findPanel(const QString &key) const
{
    for (Panel *p : m_panels)
        if (p->key() == key)
            return p;
    return nullptr;
}

void StatusPanels::addStatusPanel(const QString &key, const QString &text, int minimumWidth,
                                  const QString &tooltip, const QString &beforeKey, bool fitToText,
                                  bool stretch)
{
    if (statusPanelExists(key))
        return;
    auto *panel = new Panel(key, this);
    panel->setParent(m_layout->parentWidget());
    shapePanel(*panel, text, minimumWidth, tooltip, fitToText, stretch);
    qsizetype index = m_panels.size();
    if (Panel *before = beforeKey.isEmpty() ? nullptr : findPanel(beforeKey))
        index = m_panels.indexOf(before);
    m_panels.insert(index, panel);
    m_layout->insertWidget(int(index), panel, stretch ? 1 : 0);
    // A panel added to a bar on view would otherwise appear only once the
    // event loop turns again: a recreated panel must never leave a gap
    // where its text belongs.
    panel->show();
}

void StatusPanels::removeStatusPanel(const QString &key)
{
    if (Panel *panel = findPanel(key)) {
        m_panels.removeOne(panel);
        m_layout->removeWidget(panel);
        // The panel may be the one whose click is being handled.
        panel->hide();
        panel->setObjectName(QString());
        panel->deleteLater();
    }
}

bool StatusPanels::statusPanelExists(const QString &key) const
{
    return findPanel(key) != nullptr;
}

QStringList StatusPanels::keys() const
{
    QStringList keys;
    for (const Panel *p : m_panels)
        keys << p->key();
    return keys;
}

QString StatusPanels::panelText(const QString &key) const
{
    const Panel *p = findPanel(key);
    return p ? p->text() : QString();
}

QString StatusPanels::panelToolTip(const QString &key) const
{
    const Panel *p = findPanel(key);
    return p ? p->toolTip() : QString();
}

void StatusPanels::setPanelText(const QString &key, const QString &text)
{
    if (Panel *p = findPanel(key))
        p->setText(text);
}

void StatusPanels::setStatusPanel(const QString &key, const QString &text)
{
    // Each panel goes back directly before its right-hand neighbour, or to
    // the right end when that neighbour is absent.
    QString before;
    int width = 70;
    if (key == QLatin1String("USER")) {
        before = statusPanelExists(QStringLiteral("CLASSIFIABLE")) ? QStringLiteral("CLASSIFIABLE")
                                                                   : QStringLiteral("MODE");
    } else if (key == QLatin1String("CLASSIFIABLE")) {
        before = QStringLiteral("MODE");
    } else if (key == QLatin1String("MODE")) {
        before = QStringLiteral("DEBUG");
        width = 66;
    } else {
        return;
    }
    Panel *panel = findPanel(key);
    if (!panel) {
        addStatusPanel(key, text, width, QString(), before, true, false);
        return;
    }
    // A panel there is takes what a new one would be made with, where a new
    // one would go. Removed and made anew, it would be deleted only when the
    // event loop turns again, and the bar laid out and drawn once more then,
    // even for the same text: after the window's first frame, a second.
    shapePanel(*panel, text, width, QString(), true, false);
    // (A stretch set again lays the row out again, even when it is the same.)
    if (const int at = m_layout->indexOf(panel); m_layout->stretch(at) != 0)
        m_layout->setStretch(at, 0);
    Panel *next = findPanel(before);
    if (m_panels.value(m_panels.indexOf(panel) + 1) == next)
        return;
    m_panels.removeOne(panel);
    m_layout->removeWidget(panel);
    const qsizetype index = next ? m_panels.indexOf(next) : m_panels.size();
    m_panels.insert(index, panel);
    m_layout->insertWidget(int(index), panel);
}

void StatusPanels::showStatusText(const QString &text)
{
    m_restoreTimer->stop();
    m_restoreTimer->setInterval(m_restoreMs);
    setPanelText(QStringLiteral("TEXT"), text);
}

void StatusPanels::setRestoreInterval(int milliseconds)
{
    m_restoreMs = milliseconds;
    m_restoreTimer->setInterval(milliseconds);
}

void StatusPanels::setStatusText(const QString &text)
{
    setPanelText(QStringLiteral("TEXT"), text);
}

void StatusPanels::showNotice(const QString &notice)
{
    setPanelText(QStringLiteral("TEXT"), notice);
    m_restoreTimer->start();
}

void StatusPanels::copyStatusText()
{
    const QString text = panelText(QStringLiteral("TEXT"));
    if (text.isEmpty())
        return;
    m_restoreText = text;
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
    showNotice(QStringLiteral("Status line copied to clipboard"));
}

void StatusPanels::copyUserName()
{
    m_restoreText = panelText(QStringLiteral("TEXT"));
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(panelText(QStringLiteral("USER")).trimmed());
    showNotice(QStringLiteral("Username copied to clipboard"));
}

void StatusPanels::restore()
{
    setPanelText(QStringLiteral("TEXT"), m_restoreText);
    m_restoreTimer->stop();
}

} // namespace mainwindow
