#pragma once

// A command registry that keeps the handlers, under their keys in capitals
// (keys compare in any case), for command binding tests.

#include "pagekit/Subsystem.h"

#include <QMap>
#include <QString>

class RecordingRegistry : public pagekit::CommandRegistry {
public:
    void setHandler(const QString &key, Handler handler) override
    {
        handlers[key.toUpper()] = std::move(handler);
    }
    QMap<QString, Handler> handlers;
};
