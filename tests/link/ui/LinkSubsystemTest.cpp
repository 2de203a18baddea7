/*
 * Tests that the link's subsystem binds its commands and that the communication test works when
 * started through them. Binding fills a registry with handlers by key and also replaces the link
 * routines' hooks, which are global. Each test therefore takes a guard on those hooks before it
 * binds, and the guard puts the former ones back at its end.
 */
#include "FakeCommandHost.h"
#include "RecordedMessageBoxes.h"
#include "RecordingRegistry.h"
#include "SimulatedUnitFixture.h"

#include "link/LinkRoutineHooks.h"
#include "link/ui/LinkSubsystem.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkCommands, TheLinkRegistersItsCommandsAndNoPage)
{
    // Binding installs the window side of the link routines; put the
    // former back afterwards.
    const common::SeamGuard restore = unitlink::linkRoutineHooksSeam().install({});
    const pagekit::Subsystem link = unitlink::ui::subsystem();
    EXPECT_TRUE(link.pages.isEmpty());
    RecordingRegistry registry;
    FakeCommandHost host;
    ASSERT_TRUE(link.bindCommands);
    link.bindCommands(registry, host);
    for (const char *key :
         {"COMMUNICATIONRECEIVE", "COMMUNICATIONTRANSMIT", "COMMUNICATIONTRANSMITNODIAGNOSE",
          "COMMUNICATIONPASSWORD", "HELPCOMMTEST", "COMMUNICATIONDOWNLOADLOG", "SETTINGSSERVICEDELETELOG",
          "SETTINGSSERVICECOUNTERSRESET", "SETTINGSSERVICECOUNTERSCONFIGURE",
          pagekit::keys::kUnitServiceShortcut, pagekit::keys::kUnitServiceShortcutAll})
        EXPECT_TRUE(registry.handlers.contains(QLatin1String(key))) << key;
    EXPECT_TRUE(unitlink::linkRoutineHooks().choosePort);
    ASSERT_TRUE(link.shutdown) << "the log window is released when the main window unloads";
    link.shutdown();
    // Shutdown has to take back the hook that binding installed, checked as present just above.
    EXPECT_FALSE(unitlink::linkRoutineHooks().choosePort) << "no port dialog over the closing window";
}

// The program's way to the communication test: the command the link binds,
// against the simulated unit.
using LinkCommandsWithAUnit = SimulatedUnitTest;

TEST_F(LinkCommandsWithAUnit, TheCommunicationTestCommandFindsTheUnit)
{
    // Binding replaces the hooks SetUp installed, so the command runs with the program's own
    // window side; the guard keeps that from outlasting the test.
    const common::SeamGuard restore = unitlink::linkRoutineHooksSeam().install({});
    RecordedMessageBoxes boxes;
    RecordingRegistry registry;
    FakeCommandHost host;
    unitlink::ui::subsystem().bindCommands(registry, host);
    ASSERT_TRUE(registry.handlers.contains("HELPCOMMTEST"));
    // The registry key is in capitals, while the handler is passed the command's name in mixed
    // case.
    registry.handlers.value("HELPCOMMTEST")(QStringLiteral("HelpCommTest"));
    EXPECT_EQ(boxes.texts, QStringList({"Communication ok!"}));
}

} // namespace
