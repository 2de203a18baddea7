#pragma once

#include <QWidget>

class QButtonGroup;
class QAbstractButton;
class QVBoxLayout;

// Vertical bar of page buttons on the left of the main window. Items have a
// key and a caption whose "&" gives the access key (Alt+letter). Selecting an
// item, by the user or by the program, raises Clicked().
class TabBar : public QWidget {
    Q_OBJECT
public:
    explicit TabBar(QWidget *parent = nullptr);

    void AddItem(const QString &key, const QString &caption); // appended
    void RemoveItem(const QString &key);                      // missing: nothing
    bool HasItem(const QString &key) const;
    int Count() const;
    QString KeyAt(int number) const; // 1-based
    // Number of the selected item, 1 = the first; 0 when none.
    int SelectedNumber() const;
    QString SelectedKey() const;
    void SelectKey(const QString &key);
    void SelectNumber(int number);

signals:
    void Clicked();

private:
    void Select(QAbstractButton *button);
    QList<QAbstractButton *> m_items;
    QButtonGroup *m_group;
    QVBoxLayout *m_layout;
};
