#pragma once

// A Relays page on a fake host with a new setup shown, as after start-up
// with the page in view; drag events sent to its lists as a drag would.

#include "FakePageHost.h"
#include "RelayTexts.h"
#include "relays/ui/RelayListWidget.h"
#include "relays/ui/RelaysPage.h"
#include "setup/Setup.h"

#include <QMimeData>

#include <memory>

class RelaysPageFixture : public RelayTestBase {
protected:
    void SetUp() override;
    void TearDown() override;

    setup::Setup &project() { return host.programState.setup(); }
    setup::Relay entry(relays::Card card, int n);
    void give(relays::Card card, int n, int code);
    relays::ui::RelayListWidget *list(relays::Card card) { return page->list(card); }
    QTreeWidgetItem *row(relays::Card card, int n);
    void select(relays::Card card, int n);
    void pressKey(relays::Card card, Qt::Key key);

    // Sends a drag over the row (0: below the last row) and returns the
    // action the list offers.
    Qt::DropAction dragOver(const QMimeData &data, relays::Card card, int n,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void drop(const QMimeData &data, relays::Card card, int n,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Drag data of a row of one of the page's lists.
    std::unique_ptr<QMimeData> dragOf(relays::Card card, int n);

    FakePageHost host;
    std::unique_ptr<relays::ui::RelaysPage> page;
};
