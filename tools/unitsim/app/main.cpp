// parvel-unitsim: a simulated unit on a new pseudo-terminal, for trying the
// program without a unit. Prints the device path and serves until it is
// interrupted; docs/link-protocol.md tells the options.
#include "common/ProgramSettingsValues.h"
#include "unitsim/SimulatedUnit.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

struct Option {
    const char *name;
    const char *help;
    const char *value; // nullptr for a switch
};

// Adding an option takes a row here and a read under the same name in main. The ranges are checked
// there, and the defaults in these texts only repeat main's, so both places change together.
const Option kOptions[] = {
    {"link", "Also make <path> a symbolic link to the device.", "path"},
    {"memory", "Load the unit's memory from <file> (when it exists) and save it there at the end.", "file"},
    {"firmware", "Firmware version major.minor (default 6.53).", "version"},
    {"hardware", "Hardware version (default 3).", "number"},
    {"engine-state", "Engine state, 0 = stopped (default 0).", "number"},
    {"engine-hours", "Engine hours (default 0).", "number"},
    {"address", "The unit's address on the line (default 1).", "number"},
    {"paced", "Pass bytes no faster than the line at 9600 baud, 8O1.", nullptr},
    {"command-delay", "Milliseconds the unit takes to carry out a command (default 1000).", "ms"},
    {"select-port", "Point the program's COM<n> at the device and make it the program's port.", "n"},
    {"silent", "Fault: never answer.", nullptr},
    {"vanish-after", "Fault: the port disappears when <n> requests (log requests too) were served.", "n"},
    {"corrupt-rate", "Fault: share of replies (0..1) with a damaged byte.", "rate"},
    {"drop-rate", "Fault: share of requests (0..1) left without reply.", "rate"},
    {"lose-reply", "Fault: the reply to request <n> (from 0, of those carried out) is lost.", "n"},
    {"lose-replies", "Fault: with --lose-reply, this many replies in a row are lost (default 1).", "count"},
    {"slow", "Fault: replies come <ms> late (all, or those --slow-rate or --slow-reply choose).", "ms"},
    {"slow-rate", "Fault: with --slow, share of replies (0..1) that come late (default 1).", "rate"},
    {"slow-reply", "Fault: with --slow, only the reply to request <n> (counted as --lose-reply) is late.",
     "n"},
    {"slow-replies", "Fault: with --slow-reply, this many replies in a row are late (default 1).", "count"},
    {"busy-rate", "Fault: share of requests (0..1) answered \"busy\" (exception 6), not carried out.",
     "rate"},
    {"unheard-request", "Fault: request <n> (from 0, of those that reached the unit) is not heard.", "n"},
    {"unheard-requests",
     "Fault: with --unheard-request, this many requests in a row are not heard (default 1).", "count"},
    {"drifting-word", "Fault: this word changes after every read or write of it.", "address"},
    {"refuse-unlock", "Fault: the unlock value never reads back.", nullptr},
    {"keep-command-byte", "Fault: commands are never carried out.", nullptr},
    {"log-bursts", "Fault: send log answers in pieces of <bytes> bytes.", "bytes"},
    {"log-burst-gap", "Fault: milliseconds between two pieces of a log answer.", "ms"},
    {"mute-log-after", "Fault: leave log requests unanswered once <n> were answered.", "n"},
    {"strict", "Refuse addresses beyond the firmware's setup image.", nullptr},
    {"seed", "Seed of the corrupt, drop, slow and busy choices (default 1).", "n"},
};

int fail(const QString &text)
{
    std::fprintf(stderr, "parvel-unitsim: %s\n", qPrintable(text));
    return 1;
}

} // namespace

// Settings are read and checked first, then the unit is set up, then serving starts with the stop
// signals blocked; after the wait the order is stop, remove the link, save. Setting up before
// start means the first request already meets the chosen faults and state.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("parvel-unitsim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Torvo 60 unit on a new pseudo-terminal."));
    parser.addHelpOption();
    for (const Option &o : kOptions)
        parser.addOption(o.value
                             ? QCommandLineOption(QString::fromLatin1(o.name), QString::fromLatin1(o.help),
                                                  QString::fromLatin1(o.value))
                             : QCommandLineOption(QString::fromLatin1(o.name), QString::fromLatin1(o.help)));
    // Ends the program itself on --help or an unknown option.
    parser.process(app);
    // An absent option returns its fallback without the range check, so a fallback may lie outside
    // the range: vanish-after is off at -1, though a typed value must be 0 or more. A bad value
    // clears ok and is still returned, so nothing may act on the values before ok is tested.
    const auto number = [&](const char *name, long long fallback, long long low, long long high, bool &ok) {
        if (!parser.isSet(QString::fromLatin1(name)))
            return fallback;
        bool parsed = false;
        const long long value = parser.value(QString::fromLatin1(name)).toLongLong(&parsed);
        ok = ok && parsed && value >= low && value <= high;
        return value;
    };
    const auto rate = [&](const char *name, bool &ok) {
        if (!parser.isSet(QString::fromLatin1(name)))
            return 0.0;
        bool parsed = false;
        const double value = parser.value(QString::fromLatin1(name)).toDouble(&parsed);
        // Text that does not parse and values outside 0 to 1 clear ok; NaN fails the comparisons
        // too.
        ok = ok && parsed && value >= 0.0 && value <= 1.0;
        return value;
    };

    bool ok = true;
    unitsim::SimulatedUnit::Options options;
    // 1 to 247 are the addresses Modbus gives to single units; 0 is the broadcast.
    options.address = static_cast<int>(number("address", 1, 1, 247, ok));
    options.paced = parser.isSet(QStringLiteral("paced"));
    unitsim::Faults faults;
    faults.silent = parser.isSet(QStringLiteral("silent"));
    faults.vanishAfterRequests = static_cast<int>(number("vanish-after", -1, 0, 1 << 30, ok));
    faults.corruptRate = rate("corrupt-rate", ok);
    faults.dropRate = rate("drop-rate", ok);
    faults.loseRepliesFrom = static_cast<int>(number("lose-reply", -1, 0, 1 << 30, ok));
    faults.loseReplies = static_cast<int>(number("lose-replies", 1, 1, 1 << 30, ok));
    faults.slowMs = static_cast<int>(number("slow", 0, 0, 60000, ok));
    // The rate helper falls back to 0.0, which would leave --slow on its own without a late reply,
    // hence the separate default of 1.0.
    faults.slowRate = parser.isSet(QStringLiteral("slow-rate")) ? rate("slow-rate", ok) : 1.0;
    faults.slowFrom = static_cast<int>(number("slow-reply", -1, 0, 1 << 30, ok));
    faults.slowCount = static_cast<int>(number("slow-replies", 1, 1, 1 << 30, ok));
    faults.busyRate = rate("busy-rate", ok);
    faults.unheardFrom = static_cast<int>(number("unheard-request", -1, 0, 1 << 30, ok));
    faults.unheard = static_cast<int>(number("unheard-requests", 1, 1, 1 << 30, ok));
    faults.driftingWord =
        static_cast<int>(number("drifting-word", -1, 0, unitsim::UnitModel::kWords - 1, ok));
    faults.refuseUnlock = parser.isSet(QStringLiteral("refuse-unlock"));
    faults.keepCommandByte = parser.isSet(QStringLiteral("keep-command-byte"));
    faults.strict = parser.isSet(QStringLiteral("strict"));
    faults.logBurstBytes = static_cast<int>(number("log-bursts", 0, 1, 1 << 20, ok));
    faults.logBurstGapMs = static_cast<int>(number("log-burst-gap", 0, 0, 60000, ok));
    faults.muteLogAfter = static_cast<int>(number("mute-log-after", -1, 0, 1 << 30, ok));
    faults.seed = static_cast<std::uint32_t>(number("seed", 1, 0, 0xFFFFFFFFLL, ok));
    const int hardware = static_cast<int>(number("hardware", 3, 0, 255, ok));
    const int engineState = static_cast<int>(number("engine-state", 0, 0, 0xFFFF, ok));
    const auto engineHours = static_cast<std::uint32_t>(number("engine-hours", 0, 0, 0xFFFFFFFFLL, ok));
    const int commandDelay = static_cast<int>(number("command-delay", 1000, 0, 60000, ok));
    const int selectPort = static_cast<int>(number("select-port", 0, 1, 32, ok));
    const QStringList firmware = parser.value(QStringLiteral("firmware")).split(QLatin1Char('.'));
    int major = 6, minor = 53;
    if (parser.isSet(QStringLiteral("firmware"))) {
        bool majorOk = false, minorOk = false;
        // The parts are whole numbers, not a decimal fraction: 6.5 is minor 5 and differs from
        // 6.50. With a lone 6, value(1) gives an empty string and the parse fails; 6.53.1 fails on
        // the size.
        major = firmware.value(0).toInt(&majorOk);
        minor = firmware.value(1).toInt(&minorOk);
        ok = ok && firmware.size() == 2 && majorOk && minorOk && major >= 0 && major < 256 && minor >= 0 &&
             minor < 256;
    }
    // One test covers all the values above, before a unit or a pseudo-terminal exists.
    if (!ok)
        return fail(QStringLiteral("an option's value is out of range (see --help)."));

    unitsim::SimulatedUnit sim(options);
    auto &unit = sim.unit();
    unit.setFirmware(major, minor);
    unit.setHardwareVersion(hardware);
    unit.setEngineState(engineState);
    unit.setEngineHours(engineHours);
    unit.setCommandDelay(std::chrono::milliseconds(commandDelay));
    unit.setFaults(faults);
    const QString memory = parser.value(QStringLiteral("memory"));
    // A missing file is no error: the memory keeps its initial words and the file is made at the
    // end. The file holds only memory words, so loading leaves the firmware, hardware and engine
    // values set above as they are.
    if (!memory.isEmpty() && QFile::exists(memory))
        if (const common::Status loaded = unit.loadMemory(memory); !loaded)
            return fail(loaded.error());

    // The serving thread inherits the blocked stop signals, so they all
    // reach the wait below and the memory is saved.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, s);
    // The mask has to be set before start, as a thread takes it over when created. A signal that
    // arrives before the wait stays pending and ends the loop there.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    if (const common::Status started = sim.start(); !started)
        return fail(started.error());
    const QString link = parser.value(QStringLiteral("link"));
    if (!link.isEmpty()) {
        // QFile::link does not replace an existing name, so a link left from an earlier run has to
        // go first.
        QFile::remove(link);
        if (!QFile::link(sim.devicePath(), link))
            return fail(QStringLiteral("cannot make the link %1.").arg(link));
    }
    if (selectPort > 0) {
        // The link is preferred because its name can stay the same from run to run, while the
        // system picks the device's.
        common::programsettings::setCommDevice(selectPort, link.isEmpty() ? sim.devicePath() : link);
        common::programsettings::setCommPort(selectPort);
    }
    // Printed once the link and the port setting are in place, so a script that waits for this
    // line can use them.
    std::printf("%s\n", qPrintable(sim.devicePath()));
    // Into a pipe stdout is buffered, and without the flush the path would not come out while the
    // program serves.
    std::fflush(stdout);

    const timespec tick{0, 200 * 1000 * 1000};
    // sigtimedwait returns a signal's number, which ends the loop, or -1 after 200 ms, when
    // running is asked again. A vanished port is thus noticed within about a fifth of a second.
    while (sim.running() && sigtimedwait(&stopSignals, nullptr, &tick) < 0) {
    }
    // Serving has to end before the save, or a late request could change the memory that is being
    // saved.
    sim.stop();
    if (!link.isEmpty())
        QFile::remove(link);
    // Also reached when the port vanished, so the memory is saved then too; a failed save makes
    // the exit code 1.
    if (!memory.isEmpty())
        if (const common::Status saved = unit.saveMemory(memory); !saved)
            return fail(saved.error());
    return 0;
}
