#pragma once

// The page host of the benchmarks: answers every question with its first
// button, chooses no file and shows nothing, so that only the pages' own
// work is timed.

#include "common/Messages.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"

namespace bench {

class QuietPageHost final : public pagekit::PageHost {
public:
    pagekit::ProgramState &state() override { return m_state; }
    pagekit::Notifications &notifications() override { return m_notes; }
    void setStatusText(const QString &) override {}
    void setStatusPanel(const QString &, const QString &) override {}
    int showMessage(int, std::uint32_t, const QStringList &) override { return common::messages::Ok; }
    int showFixedMessage(const QString &, std::uint32_t, const QString &) override
    {
        return common::messages::Ok;
    }
    QString chooseFile(const FileDialogRequest &) override { return QString(); }
    QWidget *dialogParent() override { return nullptr; }
    bool keysDown(const QList<int> &) override { return false; }
    void beep() override {}
    void selectTab(const QString &) override {}
    void addFuelTab() override {}
    void removeFuelTab() override {}
    int currentPage() const override { return 0; }
    void refreshPage(int) override {}

private:
    pagekit::ProgramState m_state;
    pagekit::Notifications m_notes;
};

} // namespace bench
