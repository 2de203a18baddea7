/*
 * Builds a shown page on the fake host for each test and turns calls naming a card and a number
 * into setup changes, key presses and drag events. Rows are found by the key "*n", which the drag
 * data carries too. Setup changes go straight to the project, past the page, so a test refreshes
 * the page to see them.
 */
#include "RelaysPageFixture.h"

#include "common/ui/ListDragData.h"
#include "pagekit/Containers.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QTest>

using relays::Card;

void RelaysPageFixture::SetUp()
{
    RelayTestBase::SetUp();
    host.programState.replaceSetup(std::make_unique<setup::Setup>(setup::Setup::newWithDefaults()));
    host.page = pagekit::Relays;
    page = std::make_unique<relays::ui::RelaysPage>(host);
    // A fatal failure in SetUp() makes gtest skip the test body, so no test runs on a half-built
    // page.
    ASSERT_TRUE(page->showSetup(project()));
    page->clear();
    QWidget *widget = page->widget();
    widget->resize(1000, 700);
    widget->show();
    // Handles the pending show and layout events first, as row positions depend on the final
    // sizes.
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->refresh(project()));
}

void RelaysPageFixture::TearDown()
{
    // The page is destroyed while the base fixture still stands; resetting is harmless if SetUp()
    // stopped before making it.
    page.reset();
    RelayTestBase::TearDown();
}

setup::Relay RelaysPageFixture::entry(Card card, int n)
{
    // The item is dereferenced directly, so n must exist on the card. give() writes through this
    // returned object, which relies on it referring to the project's data.
    return *relays::entriesOf(project(), card).item(n);
}

void RelaysPageFixture::give(Card card, int n, int code)
{
    // The cast keeps the low 8 bits: 255 stays 255, but 256 would become 0. A failed assertion
    // leaves only this helper, not the calling test.
    ASSERT_TRUE(entry(card, n).SetFunctionCode(quint8(code)));
    ASSERT_TRUE(entry(card, n).SetInUse(true));
}

QTreeWidgetItem *RelaysPageFixture::row(Card card, int n)
{
    return list(card)->itemOfKey(QStringLiteral("*%1").arg(n));
}

void RelaysPageFixture::select(Card card, int n)
{
    list(card)->setCurrentItem(row(card, n));
}

void RelaysPageFixture::pressKey(Card card, Qt::Key key)
{
    QTest::keyClick(list(card), key);
}

namespace {

// Gives viewport coordinates, matching the widget the drag events are sent to.
QPoint pointOf(relays::ui::RelayListWidget *list, QTreeWidgetItem *row)
{
    if (row)
        return list->visualItemRect(row).center();
    // Below the last row: an empty area of the list.
    return QPoint(5, list->viewport()->height() - 3);
}

} // namespace

Qt::DropAction RelaysPageFixture::dragOver(const QMimeData &data, Card card, int n,
                                           Qt::KeyboardModifiers modifiers)
{
    const QPoint at = pointOf(list(card), n ? row(card, n) : nullptr);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(list(card)->viewport(), &enter);
    // A list that refuses the enter event gets no move event, as in a real drag.
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(list(card)->viewport(), &move);
    return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
}

void RelaysPageFixture::drop(const QMimeData &data, Card card, int n, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = pointOf(list(card), n ? row(card, n) : nullptr);
    // As in a real drag, the drop goes to the widget that accepted the entry.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
    // The answer to the enter event is not looked at: the drop follows either way, so refusals are
    // tested with dragOver().
    QCoreApplication::sendEvent(list(card)->viewport(), &enter);
    QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(list(card)->viewport(), &event);
}

std::unique_ptr<QMimeData> RelaysPageFixture::dragOf(Card card, int n)
{
    // The caller owns the data and must keep it alive while events use it, as they hold only a
    // pointer.
    return std::make_unique<common::ui::ListDragMimeData>(QStringLiteral("*%1").arg(n), list(card));
}
