#pragma once

// Answers every message box while it lives, with OK or the answer set for
// its text, and keeps the texts.

#include "common/Messages.h"

#include <QMap>
#include <QStringList>

class RecordedMessageBoxes {
public:
    RecordedMessageBoxes()
    {
        presenterGuard =
            common::messages::messageBoxPresenterSeam().install([this](const QString &text, std::uint32_t) {
                texts << text;
                return answers.value(text, int(common::messages::Ok));
            });
    }
    RecordedMessageBoxes(const RecordedMessageBoxes &) = delete;
    RecordedMessageBoxes &operator=(const RecordedMessageBoxes &) = delete;

    QStringList texts;
    QMap<QString, int> answers;
    common::SeamGuard presenterGuard;
};
