#pragma once

// The SPN Alarms page: the list of the setup's J1939 SPN alarms in use,
// sorted by SPN and FMI, with adding, editing (the SPN Alarm editor) and
// removing, and the export and import of alarm list files.

#include "pagekit/Page.h"

#include <QObject>

#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pagekit {
class ItemBinder;
class PageHost;
} // namespace pagekit

namespace settings::ui {

class SpnAlarmsPage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit SpnAlarmsPage(pagekit::PageHost &host);
    ~SpnAlarmsPage() override;

    QWidget *widget() override;
    common::Status setDefaults(setup::Setup &project) override;
    common::Status showSetup(setup::Setup &project) override;
    void clear() override;

    void addAlarm();
    // Edits the alarm of a row, as a left double click does.
    void editRow(QTreeWidgetItem *row);
    void removeSelected();
    void deleteSelected();
    void exportAlarms();
    void importAlarms();

    struct Form {
        QTreeWidget *list = nullptr;
        QPushButton *add = nullptr;
        QPushButton *remove = nullptr;
        QPushButton *importFile = nullptr;
        QPushButton *exportFile = nullptr;
    };
    const Form &form() const { return m_form; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void fillList();
    void editEntry(int entry);
    void removeEntryOnView();
    QTreeWidgetItem *rowOnView() const;
    void updateAdd();
    void showError(const QString &title, const QString &text);

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    Form m_form;
    pagekit::ItemBinder *m_items = nullptr;
    QWidget *m_viewport = nullptr;
    Qt::MouseButton m_lastButton = Qt::NoButton;
};

} // namespace settings::ui
