/*
 * Binds the link subsystem to a registry that only records, then checks that it offers no page and
 * that the expected command keys arrived. The handlers are kept but not run, so what a command
 * does is left untested here.
 */
#include "FakeCommandHost.h"

#include "link/LinkRoutineHooks.h"
#include "link/ui/LinkSubsystem.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

class RecordingRegistry : public pagekit::CommandRegistry {
public:
    // Keys are stored in capitals, so the check finds a command whatever case it was registered
    // in.
    void setHandler(const QString &key, Handler handler) override
    {
        handlers[key.toUpper()] = std::move(handler);
    }
    QMap<QString, Handler> handlers;
};

TEST(LinkCommands, TheLinkRegistersItsCommandsAndNoPage)
{
    // Binding installs the window side of the link routines; put the
    // former back afterwards.
    const unitlink::ScopedLinkRoutineHooks restore{unitlink::LinkRoutineHooks{}};
    const pagekit::Subsystem link = unitlink::ui::subsystem();
    EXPECT_TRUE(link.pages.isEmpty());
    RecordingRegistry registry;
    FakeCommandHost host;
    ASSERT_TRUE(link.bindCommands);
    link.bindCommands(registry, host);
    for (const char *key : {"COMMUNICATIONRECEIVE", "COMMUNICATIONTRANSMIT",
                            "COMMUNICATIONTRANSMITNODIAGNOSE", "COMMUNICATIONPASSWORD", "HELPCOMMTEST"})
        EXPECT_TRUE(registry.handlers.contains(QLatin1String(key))) << key;
}

} // namespace
