#pragma once

// Everything the report sections read: the setup, the catalogue and the
// texts that come from the program's surroundings (message library,
// settings, the user, the clock). The sections read nothing else, so a
// test fills this by hand and gets the same report every time.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace common {
class Catalogue;
}
namespace setup {
class Setup;
}

namespace report {

struct ReportSources {
    const setup::Setup *setup = nullptr;
    // Engine makers; null prints every maker as "Unknown".
    const common::Catalogue *catalogue = nullptr;
    // The unit's display languages by number (the message library's names).
    QStringList displayLanguages;
    // The Main page's last-known-status text; empty when never transferred.
    QString lastKnownStatus;
    QString userName;  // who prints
    QString ownerName; // the installation's owner and company (footer)
    QString companyName;
    QDateTime printTime;
    QString webAddress; // the maker's web site (Modbus summary)
};

// The sources of a report printed now by this program: languages from the
// message library, owner and company from the installation, the user
// logged on, the current time and the built-in web address.
ReportSources programSources(const setup::Setup &setup, const common::Catalogue *catalogue,
                             const QString &lastKnownStatus);

} // namespace report
