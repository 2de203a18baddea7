#pragma once

// "Control Unit Password": shows the display code of the unit's stored
// password for the user to pass on to Skarvenor; focusing the code selects
// it whole, for copying.

#include <QDialog>

class QLineEdit;

namespace unitlink::ui {

class UnitPasswordDialog : public QDialog {
    Q_OBJECT
public:
    explicit UnitPasswordDialog(QWidget *owner);

    void setPasswordCode(const QString &code);
    QString passwordCode() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_code = nullptr;
};

} // namespace unitlink::ui
