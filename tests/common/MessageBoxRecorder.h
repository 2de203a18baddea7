/*
 * Lets code that shows message boxes run unattended. The constructor installs a presenter that
 * appends to the list and returns at once.
 */
#pragma once

// Answers every message box with OK and keeps what was shown.

#include "common/Messages.h"

#include <QList>
#include <QString>

#include <cstdint>

struct ShownBox {
    QString text;
    std::uint32_t style = 0;
    common::messages::MessageBoxExtras extras;
};

class MessageBoxRecorder {
public:
    MessageBoxRecorder()
    {
        presenterGuard = common::messages::messageBoxPresenterSeam().install(
            [this](const QString &text, std::uint32_t style,
                   const common::messages::MessageBoxExtras &extras) {
                shown.append({text, style, extras});
                return static_cast<int>(common::messages::Ok);
            });
    }
    // The presenter holds this, so a copy would still record into the first object.
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    QList<ShownBox> shown;
    // Declared last, so it is destroyed before the list that the presenter fills.
    common::SeamGuard presenterGuard;
};
