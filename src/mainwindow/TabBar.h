#pragma once

#include <QWidget>

class QButtonGroup;
class QAbstractButton;
class QVBoxLayout;

namespace mainwindow {

// Vertical bar of page buttons on the left of the main window. Items have a
// key and a caption whose "&" gives the access key (Alt+letter). Only the
// user's choice of an item (a click, its access key or the arrow keys) raises
// chosen(); the program's own selectKey and selectNumber change the bar
// quietly, and the program shows the page itself. Tab brings the keyboard
// focus to the selected item, where it is drawn.
class TabBar : public QWidget {
    Q_OBJECT
public:
    explicit TabBar(QWidget *parent = nullptr);

    void addItem(const QString &key, const QString &caption); // appended
    void removeItem(const QString &key);                      // missing: nothing
    bool hasItem(const QString &key) const;
    int count() const;
    QString keyAt(int number) const; // 1-based
    // Number of the selected item, 1 = the first; 0 when none.
    int selectedNumber() const;
    QString selectedKey() const;
    void selectKey(const QString &key);
    void selectNumber(int number);

signals:
    // The user chose the item now selected.
    void chosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Only the selected item is a Tab stop.
    void keepTabStopOnSelection();

    QList<QAbstractButton *> m_items;
    QButtonGroup *m_group;
    QVBoxLayout *m_layout;
};

} // namespace mainwindow
