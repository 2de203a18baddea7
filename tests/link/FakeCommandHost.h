#pragma once

// A command host for command tests without a main window: the page host
// fake, and a record of the project life-cycle calls.

#include "FakePageHost.h"

class FakeCommandHost : public FakePageHost, public pagekit::CommandHost {
public:
    // CommandHost is a PageHost too: both answer through FakePageHost.
    pagekit::ProgramState &state() override { return FakePageHost::state(); }
    pagekit::Notifications &notifications() override { return FakePageHost::notifications(); }
    void setStatusText(const QString &text) override { FakePageHost::setStatusText(text); }
    void setStatusPanel(const QString &key, const QString &text) override
    {
        FakePageHost::setStatusPanel(key, text);
    }
    int showMessage(int id, std::uint32_t style, const QStringList &args = {}) override
    {
        return FakePageHost::showMessage(id, style, args);
    }
    QWidget *dialogParent() override { return FakePageHost::dialogParent(); }
    bool keysDown(const QList<int> &virtualKeys) override { return FakePageHost::keysDown(virtualKeys); }
    void beep() override { FakePageHost::beep(); }
    void selectTab(const QString &key) override { FakePageHost::selectTab(key); }
    void addFuelTab() override { FakePageHost::addFuelTab(); }
    void removeFuelTab() override { FakePageHost::removeFuelTab(); }
    int currentPage() const override { return FakePageHost::currentPage(); }
    void refreshPage(int container) override { FakePageHost::refreshPage(container); }

    bool validateCurrentPage() override { return true; }
    bool querySave() override { return true; }
    void initApplication() override {}
    bool refreshAllTabs() override { return true; }
    void updateWindowCaption(const QString &) override {}

    // The ids of the messages shown, in order.
    QList<int> shownIds() const
    {
        QList<int> ids;
        for (const auto &m : messages)
            ids << m.id;
        return ids;
    }
};
