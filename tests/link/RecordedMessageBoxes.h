#pragma once

// Answers every message box with OK while it lives and keeps the texts.

#include "common/Messages.h"

#include <QStringList>

class RecordedMessageBoxes {
public:
    RecordedMessageBoxes()
    {
        messages::setMessageBoxPresenter([this](const QString &text, std::uint32_t) {
            texts << text;
            return int(messages::Ok);
        });
    }
    ~RecordedMessageBoxes() { messages::setMessageBoxPresenter(nullptr); }
    RecordedMessageBoxes(const RecordedMessageBoxes &) = delete;
    RecordedMessageBoxes &operator=(const RecordedMessageBoxes &) = delete;

    QStringList texts;
};
