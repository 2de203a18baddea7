#pragma once

#include <QDate>
#include <QDialog>

#include <functional>

class QLineEdit;

namespace unitlink::ui {

// Asks for the day's service code before a unit service command runs. A
// wrong code shows message 116 and the dialog stays open for another try;
// there is no limit on the tries. Cancel leaves ok() false.
class ServicePasswordDialog : public QDialog {
    Q_OBJECT
public:
    // today: the day whose code is asked (the PC's clock when empty).
    explicit ServicePasswordDialog(QWidget *parent = nullptr, std::function<QDate()> today = {});

    void setDialogCaption(const QString &caption) { setWindowTitle(caption); }
    // True once the right code was entered.
    bool ok() const { return m_ok; }

    QLineEdit *passwordBox() const { return m_password; }

    // OK: checks the typed code.
    void accept() override;

private:
    std::function<QDate()> m_today;
    QLineEdit *m_password = nullptr;
    bool m_ok = false;
};

// Shows the dialog modally with the caption; true when the right code was
// entered.
bool askServicePassword(QWidget *parent, const QString &caption);

} // namespace unitlink::ui
