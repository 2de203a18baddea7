#pragma once

#include <QWidget>

class QButtonGroup;
class QAbstractButton;
class QVBoxLayout;

namespace mainwindow {

// Vertical bar of page buttons on the left of the main window. Items have a
// key and a caption whose "&" gives the access key (Alt+letter). Selecting an
// item, by the user or by the program, raises Clicked().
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
    void clicked();

private:
    void select(QAbstractButton *button);
    QList<QAbstractButton *> m_items;
    QButtonGroup *m_group;
    QVBoxLayout *m_layout;
};

} // namespace mainwindow
