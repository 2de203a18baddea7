#pragma once

// A page host for page tests without a main window: its own program state
// and notifications, and a record of what the page asked of the window.

#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QWidget>

// Loads the program's real message texts library (once per test program);
// false when it cannot be loaded.
bool loadMessageTexts();

class FakePageHost : public pagekit::PageHost {
public:
    pagekit::ProgramState &state() override { return programState; }
    pagekit::Notifications &notifications() override { return notes; }
    void setStatusText(const QString &text) override { statusTexts << text; }
    void setStatusPanel(const QString &key, const QString &text) override { panels[key] = text; }
    int showMessage(int id, std::uint32_t style, const QStringList &args = {}) override;
    QWidget *dialogParent() override { return &window; }
    bool keysDown(const QList<int> &virtualKeys) override;
    void beep() override { ++beeps; }
    void selectTab(const QString &key) override { selectedTabs << key; }
    void addFuelTab() override { fuelTab = true; }
    void removeFuelTab() override { fuelTab = false; }
    int currentPage() const override { return page; }
    void refreshPage(int container) override { refreshedPages << container; }

    struct Shown {
        int id;
        std::uint32_t style;
        QStringList args;
    };

    pagekit::ProgramState programState;
    pagekit::Notifications notes;
    QWidget window;
    QStringList statusTexts;
    QMap<QString, QString> panels;
    QList<Shown> messages;
    // The button each message id answers with (default: the first button).
    QMap<int, int> answers;
    QSet<int> heldKeys;
    QStringList selectedTabs;
    QList<int> refreshedPages;
    int beeps = 0;
    int page = 0;
    bool fuelTab = false;
};
