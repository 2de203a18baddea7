#include "StartupOptions.h"

#include "common/CommandLine.h"

namespace mainwindow {

namespace {

const QString kExpert = QStringLiteral("-q");
const QString kTransmit = QStringLiteral("-t");
const QString kPrint = QStringLiteral("-p");
const QString kOpen = QStringLiteral("-f");
const QString kDebug = QStringLiteral("-debug");
const QString kDebugComm = QStringLiteral("-debugcomm");

} // namespace

StartupOptions StartupOptions::fromArguments(const QStringList &arguments)
{
    using common::hasOption;
    const QStringList options{kExpert, kTransmit, kPrint, kOpen, kDebug, kDebugComm};
    const auto value = [&](const QString &option) { return common::optionValue(arguments, option, options); };

    StartupOptions result;
    result.expert = hasOption(arguments, kExpert);
    // "-t" wins over "-p", and either one ends the program after its run,
    // so nothing else on the line is looked at.
    if (hasOption(arguments, kTransmit)) {
        result.run = Run::Transmit;
        result.runFile = value(kTransmit);
        return result;
    }
    if (hasOption(arguments, kPrint)) {
        result.run = Run::Print;
        result.runFile = value(kPrint);
        return result;
    }
    if (hasOption(arguments, kOpen))
        result.openFile = value(kOpen);
    result.debugComm = hasOption(arguments, kDebugComm);
    // Communication debugging includes the ordinary debug mode.
    result.debugInfo = result.debugComm || hasOption(arguments, kDebug);
    return result;
}

} // namespace mainwindow
