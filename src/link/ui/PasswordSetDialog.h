#pragma once

// "Set password": a new setup password typed twice. OK stays open with a
// message while the two differ (137), the password begins or ends with a
// blank (146) or its stored form would be the marker that accepts any
// password (149); two empty boxes give the empty password (none).

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;

namespace unitlink::ui {

class PasswordSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit PasswordSetDialog(QWidget *owner);

    // The new password upper-cased, cut at a NUL.
    QString password() const { return m_password; }
    bool cancelled() const { return m_cancelled; }

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_first = nullptr;
    QLineEdit *m_second = nullptr;
    QString m_password;
    bool m_cancelled = true;
};

// Shows the dialog through run; the new password, none when cancelled.
std::optional<QString> newPassword(QWidget *owner, const std::function<int(QDialog &dialog)> &run);

} // namespace unitlink::ui
