#pragma once

// Puts the engine-bus read entries into a page's list.

#include "common/ComboSink.h"

#include <QList>

class QComboBox;

namespace settings::ui::cataloguelists {

// Appends each entry the list does not hold yet (same text and item data),
// so a list asked again after every new setup never holds one twice.
void addMissingEntries(QComboBox &combo, const QList<common::ComboEntry> &entries);

} // namespace settings::ui::cataloguelists
