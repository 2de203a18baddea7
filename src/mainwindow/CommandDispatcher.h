#pragma once

#include "pagekit/Subsystem.h"

#include <QHash>
#include <QString>

#include <functional>

namespace mainwindow {

// Runs the command of a key. Keys are compared upper-cased. While a command
// runs (it may wait in a modal dialog or yield to the event loop, so another
// click can arrive) a second one is refused with a beep only. Every command
// that runs first clears the status text.
class CommandDispatcher : public pagekit::CommandRegistry {
public:
    // The handler gets the key as it was given (recent-file items look
    // themselves up by it).

    CommandDispatcher(std::function<void()> beep, std::function<void()> clearStatusText);

    void setHandler(const QString &key, Handler handler) override;
    bool hasHandler(const QString &key) const;
    bool busy() const { return m_busy; }

    void run(const QString &key);

private:
    QHash<QString, Handler> m_handlers;
    std::function<void()> m_beep;
    std::function<void()> m_clearStatusText;
    bool m_busy = false;
};

} // namespace mainwindow
