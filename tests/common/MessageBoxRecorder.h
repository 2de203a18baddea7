#pragma once

// Answers every message box with OK and keeps what was shown.

#include "common/Messages.h"

#include <QList>
#include <QString>

#include <cstdint>

struct ShownBox {
    QString text;
    std::uint32_t style = 0;
    messages::MessageBoxExtras extras;
};

class MessageBoxRecorder {
public:
    MessageBoxRecorder()
    {
        messages::setMessageBoxPresenter(
            [this](const QString &text, std::uint32_t style, const messages::MessageBoxExtras &extras) {
                shown.append({text, style, extras});
                return static_cast<int>(messages::Ok);
            });
    }
    ~MessageBoxRecorder() { messages::setMessageBoxPresenter(nullptr); }
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    QList<ShownBox> shown;
};
