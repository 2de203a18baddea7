#pragma once

// "Type Password": asks for a stored password once. The box is masked,
// takes at most 8 characters and starts empty; OK hands over the text
// upper-cased, Cancel the empty text.

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace unitlink::ui {

class PasswordPromptDialog : public QDialog {
    Q_OBJECT
public:
    explicit PasswordPromptDialog(QWidget *owner);

    // The prompt; the label shows only when it is not blank.
    void setMessage(const QString &message);
    QString password() const { return m_password; }
    bool cancelled() const { return m_cancelled; }

public slots:
    void accept() override;
    void reject() override;

private:
    QLabel *m_message = nullptr;
    QLineEdit *m_box = nullptr;
    QString m_password;
    bool m_cancelled = true;
};

// Shows the prompt through run; the typed password, none when cancelled.
std::optional<QString> typedPassword(QWidget *owner, const QString &prompt,
                                     const std::function<int(QDialog &dialog)> &run);

} // namespace unitlink::ui
