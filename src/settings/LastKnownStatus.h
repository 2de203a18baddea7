#pragma once

// The line that tells when the setup last went to or came from a unit, and
// which unit generation that was. The Main page, the report and the
// transfers show the same words.

#include <QString>

namespace setup {
class Setup;
}

namespace settings {

// The unit generation a firmware version belongs to: 1 below "4", 3 from
// "6" on, else 2. The program's one generation rule.
int unitGeneration(const QString &firmware);

// "" for a setup never transferred, else "Last known status: At <date and
// time> received from Torvo 60 R<g> version <v>" (" transmitted to" after
// a transmit).
QString lastKnownStatusText(const setup::Setup &project);

} // namespace settings
