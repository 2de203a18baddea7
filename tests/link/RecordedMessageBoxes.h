#pragma once

// Answers every message box with OK while it lives and keeps the texts.

#include "common/Messages.h"

#include <QStringList>

class RecordedMessageBoxes {
public:
    RecordedMessageBoxes()
    {
        common::messages::setMessageBoxPresenter([this](const QString &text, std::uint32_t) {
            texts << text;
            return int(common::messages::Ok);
        });
    }
    ~RecordedMessageBoxes() { common::messages::setMessageBoxPresenter(nullptr); }
    RecordedMessageBoxes(const RecordedMessageBoxes &) = delete;
    RecordedMessageBoxes &operator=(const RecordedMessageBoxes &) = delete;

    QStringList texts;
};
