/*
 * Compares each entry with the combo's rows by text and data together and appends it when no row
 * matches, so rows already there keep their places.
 */
#include "CatalogueListsCombo.h"

#include <QComboBox>

namespace settings::ui::cataloguelists {

void addMissingEntries(QComboBox &combo, const QList<common::ComboEntry> &entries)
{
    for (const common::ComboEntry &entry : entries) {
        bool held = false;
        for (int i = 0; i < combo.count() && !held; ++i)
            held = combo.itemText(i) == entry.text && combo.itemData(i) == entry.data;
        if (!held)
            combo.addItem(entry.text, entry.data);
    }
}

} // namespace settings::ui::cataloguelists
