/*
 * Passes what a page may ask on to the FakePageHost it holds, so a test sets answers and reads
 * requests there. The project life-cycle calls go into one list instead, whose order a test can
 * compare with the expected sequence. What validation and the save question return is set by the
 * test beforehand through two flags. Starting the application anew also acts on the program state,
 * the same one that state() hands out.
 */
#pragma once

// A command host for command tests without a main window: a FakePageHost
// for everything a page may ask, and a record of the project life-cycle
// calls ("querySave", "initApplication", "refreshAllTabs", "caption <name>",
// "validate").

#include "FakePageHost.h"
#include "pagekit/PageHost.h"

class FakeCommandHost : public pagekit::CommandHost {
public:
    pagekit::ProgramState &state() override { return page.state(); }
    pagekit::Notifications &notifications() override { return page.notifications(); }
    void setStatusText(const QString &text) override { page.setStatusText(text); }
    void setStatusPanel(const QString &key, const QString &text) override { page.setStatusPanel(key, text); }
    // The button returned is the one set for this id in page.answers, or else the default for the
    // style.
    int showMessage(int id, std::uint32_t style, const QStringList &args = {}) override
    {
        return page.showMessage(id, style, args);
    }
    int showFixedMessage(const QString &text, std::uint32_t style, const QString &title = QString()) override
    {
        return page.showFixedMessage(text, style, title);
    }
    QString chooseFile(const FileDialogRequest &request) override { return page.chooseFile(request); }
    QWidget *dialogParent() override { return page.dialogParent(); }
    bool keysDown(const QList<int> &virtualKeys) override { return page.keysDown(virtualKeys); }
    void beep() override { page.beep(); }
    void selectTab(const QString &key) override { page.selectTab(key); }
    void addFuelTab() override { page.addFuelTab(); }
    void removeFuelTab() override { page.removeFuelTab(); }
    int currentPage() const override { return page.currentPage(); }
    void refreshPage(int container) override { page.refreshPage(container); }

    // Checks nothing itself: it logs the call and returns pageValid.
    bool validateCurrentPage() override
    {
        calls << QStringLiteral("validate");
        return pageValid;
    }
    bool querySave() override
    {
        calls << QStringLiteral("querySave");
        return saveAnswer;
    }
    // Starts a real new setup, so a command that goes on to read state() finds it.
    void initApplication() override
    {
        calls << QStringLiteral("initApplication");
        page.programState.startNewSetup();
    }
    bool refreshAllTabs() override
    {
        calls << QStringLiteral("refreshAllTabs");
        return true;
    }
    void updateWindowCaption(const QString &fileName) override
    {
        // The name is part of the entry, so a test checks both the call and its argument with one
        // string.
        calls << QStringLiteral("caption ") + fileName;
    }
    void commandDone() override { calls << QStringLiteral("done"); }

    // The ids of the messages shown, in order.
    QList<int> shownIds() const
    {
        // Built from page.messages, which showMessage() fills.
        QList<int> ids;
        for (const auto &m : page.messages)
            ids << m.id;
        return ids;
    }

    FakePageHost page;
    QStringList calls;
    bool saveAnswer = true;
    bool pageValid = true;
};
