#pragma once

// The text of the transfer dialog's transcript box: which program and unit
// versions met, the port, how the password prompts went and, after a
// successful transfer, a summary of the setup that went across. Lines are
// separated by CR LF; the text never ends with a line break.

#include <QString>
#include <QStringList>

#include <vector>

namespace common {
class Catalogue;
}
namespace setup {
class Setup;
}

namespace unitlink {

class Transcript {
public:
    // Replaces the whole text with one line.
    void reset(const QString &line);
    void append(const QString &line);
    void append(const QStringList &lines);
    // Completes the last line ("Correct password (Control Unit" and ")").
    void completeLast(const QString &tail);

    const QStringList &lines() const { return m_lines; }
    QString text() const { return m_lines.join(QStringLiteral("\r\n")); }

private:
    QStringList m_lines;
};

// "Parvel Version: 3.1.4", or with a setup of another version
// "Parvel Version: 3.1.4   (Engine: 3.1.2)".
QString versionLine(const QString &programVersion, const QString &setupVersion);
// "Control Unit Version: 6.53" ("N/A" when none was read).
QString unitVersionLine(const QString &firmware);
// "Using commport 3".
QString portLine(int port);

namespace transcriptlines {
inline constexpr const char *kUnitPasswordOk = "Correct password (Control Unit";
inline constexpr const char *kUnitPasswordOnly = ")";
inline constexpr const char *kUnitAndSetupPassword = " and setup)";
inline constexpr const char *kUnitPasswordWrong = "Wrong password (Control Unit)";
inline constexpr const char *kCancelledByUser = "Cancelled by user";
inline constexpr const char *kSetupPasswordOk = "Correct password (setup)";
inline constexpr const char *kSetupPasswordWrong = "Wrong password (setup)";
inline constexpr const char *kCancelledTooLate =
    "Cancel came after the setup was written and verified: the Control Unit holds the transmitted setup";
} // namespace transcriptlines

// The summary of a setup after a successful transfer, one line each:
// operation mode, "Password Protected" (firmware 6.39 and later with a
// setup password), the acknowledge setting, the engine maker (from the
// catalogue, "Unknown" without one), the counts of active switch and
// analog inputs, the nominal speed and the counts of speed relays and
// relays in use.
QStringList setupSummaryLines(const setup::Setup &project, const QString &unitFirmware,
                              const common::Catalogue *catalogue);

// After a transmit, one line for each service interval (numbered 0..3, as
// the transmit's questions number them) that the unit held switched off
// and that now counts to the setup's next service:
// "Service 1 (Oil change) was disabled in the Control Unit: enabled, next
// service at 250 hours".
QStringList serviceEnabledLines(const setup::Setup &project, const std::vector<int> &intervals);

} // namespace unitlink
