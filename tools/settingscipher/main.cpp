// parvel-encipher: makes (or checks) the enciphered settings section of the
// configuration catalogue. See docs/catalogue.md.
//
//   parvel-encipher [--key KEY] [FILE]             enciphers FILE (or standard input)
//   parvel-encipher --decipher [--key KEY] [FILE]  deciphers a section's text
//
// Without --key the default key is used: the settings value "SettingsKey" when
// set, else the key the program was built with.

#include "SettingsEncipher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("parvel-encipher"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Enciphers a catalogue settings section (<settings>...</settings>) for the \"internal\" "
        "element, or deciphers such a text."));
    parser.addHelpOption();
    const QCommandLineOption keyOption(QStringLiteral("key"),
                                       QStringLiteral("Key (default: the program's default key)."),
                                       QStringLiteral("key"));
    const QCommandLineOption decipherOption(QStringLiteral("decipher"), QStringLiteral("Decipher instead."));
    parser.addOption(keyOption);
    parser.addOption(decipherOption);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("Input file (default: standard input)."));
    parser.process(app);

    QFile input;
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read standard input\n");
            return 1;
        }
    } else {
        input.setFileName(files.first());
        if (!input.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot open %s: %s\n", qPrintable(files.first()),
                         qPrintable(input.errorString()));
            return 1;
        }
    }
    const QString text = QString::fromLatin1(input.readAll()).trimmed();
    const QString key = parser.value(keyOption);

    common::Result<QString> output = common::Result<QString>::fail(QString());
    if (parser.isSet(decipherOption)) {
        common::SettingsCipher cipher;
        output = cipher.decryptString(text, key);
    } else {
        output = settingscipher::encryptString(text, key);
    }
    if (!output) {
        std::fprintf(stderr, "%s\n", qPrintable(output.error()));
        return 1;
    }
    QTextStream(stdout) << output.value() << Qt::endl;
    return 0;
}
