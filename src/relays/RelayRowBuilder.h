#pragma once

// How a relay row is made from its entry. The Relays page keeps its two
// lists with these routines and the report prints the rows they give, so a
// relay reads the same on screen and on paper.
//
// Three ways to show an entry, from cheap to thorough:
// - showRow: the function's name by the name rule and the picture of its
//   kind (after a fill, a copy or a drop);
// - refreshSelectedRow: the entry's own text exactly as stored, and the
//   picture (after the picker or a clear);
// - refreshRow: the text built anew from the input or speed relay behind
//   the function, with the marks of one that is not active, has no action
//   or is read as a J1939 signal (when the page is shown, before printing,
//   after a drop). It also stores the unmarked text in the entry.

#include "RelayRow.h"

#include <QList>
#include <QString>

#include <optional>

namespace relays {

// The rows of a card's entries in collection order, each shown by showRow.
QList<RelayRow> filledRows(const setup::Setup &project, Card card);

void showRow(RelayRow &row, const setup::Setup &project, const setup::RelayView &entry);
void refreshSelectedRow(RelayRow &row, const setup::Setup &project, const setup::RelayView &entry);
// The picture of the entry's function on the row; also whether its text is
// red (an analog input that is not active), so that a row never keeps the
// mark of the function it had before.
void applyImageRule(RelayRow &row, const setup::Setup &project, const setup::RelayView &entry);

// The full refresh of one row. An entry not in use only loses its tag.
// Returns the unmarked text the entry should now hold, or none when it
// keeps its own.
std::optional<QString> refreshRow(RelayRow &row, const setup::Setup &project, Card card,
                                  const setup::RelayView &entry);

// Full refresh of a card's rows (found by key), storing each entry's
// unmarked text.
common::Status refreshRows(QList<RelayRow> &rows, setup::Setup &project, Card card);

// True while an analog input of the expansion card (6 to 11) is active with
// a wired sensor (input type 2 or below): relay-card entries 12 to 14 share
// its terminals.
bool sharedEntriesTaken(const setup::Setup &project);
// Ghosts (or shows again) relay-card rows 12 to 14.
void ghostSharedRows(QList<RelayRow> &relayCardRows, bool ghost);

// The rows as the Relays page shows them after a full refresh, without
// storing anything in the setup: what the report prints.
QList<RelayRow> rowsAsShown(const setup::Setup &project, Card card);

// Gives the target the source's function (in use, code, text); a move then
// clears the source (not in use, code 0, no text).
common::Status copyEntry(const setup::Relay &source, setup::Relay target, bool move);
// No function: code 0, no text, not in use.
common::Status clearEntry(setup::Relay entry);

RelayRow *findRow(QList<RelayRow> &rows, const QString &key);

} // namespace relays
