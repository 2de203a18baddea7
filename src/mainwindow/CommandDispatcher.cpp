/*
 * Keeps one handler per upper-cased key and runs one at a time: a busy flag, set around the
 * handler's call, refuses a nested run.
 */
#include "CommandDispatcher.h"

namespace mainwindow {

CommandDispatcher::CommandDispatcher(std::function<void()> beep, std::function<void()> clearStatusText)
    : m_beep(std::move(beep)), m_clearStatusText(std::move(clearStatusText))
{
}

void CommandDispatcher::setHandler(const QString &key, Handler handler)
{
    if (handler)
        m_handlers.insert(key.toUpper(), std::move(handler));
    else
        m_handlers.remove(key.toUpper());
}

bool CommandDispatcher::hasHandler(const QString &key) const
{
    return m_handlers.contains(key.toUpper());
}

void CommandDispatcher::run(const QString &key)
{
    // Tested before the status text is cleared, so a refused click leaves the running command's
    // text standing.
    if (m_busy) {
        if (m_beep)
            m_beep();
        return;
    }
    if (m_clearStatusText)
        m_clearStatusText();
    const auto handler = m_handlers.constFind(key.toUpper());
    if (handler == m_handlers.cend())
        return; // a menu title, a separator or a command not in this build
    m_busy = true;
    // The destructor clears the flag even when the handler throws.
    struct Release {
        bool &flag;
        ~Release() { flag = false; }
    } release{m_busy};
    const Handler run = *handler; // a command may change the table
    run(key);
}

} // namespace mainwindow
