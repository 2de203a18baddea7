#include "LogDownload.h"

#include "CommPortList.h"
#include "common/ProgramSettingsValues.h"

namespace unitlink {

namespace {

constexpr char kEscape = 27;
constexpr char kLetters[] = {'I', 'C', 'L'};
constexpr int kSections = 3;

} // namespace

LogDownload::LogDownload(QObject *parent)
    : QObject(parent), m_now([] { return QDateTime::currentDateTime(); })
{
    m_silence.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, and a slow unit pausing just
    // under the silence would lose the rest of its section.
    m_silence.setTimerType(Qt::PreciseTimer);
    connect(&m_silence, &QTimer::timeout, this, &LogDownload::sectionEnded);
    connect(&m_port, &QSerialPort::readyRead, this, &LogDownload::takeArrival);
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // A port that vanished (adapter pulled, line hung up) hears nothing
        // more: the download ends at once, cut off where it stood, and
        // does not wait for silence. A hung-up line shows first as a read
        // that fails, and goes on failing at every look.
        const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                          error == QSerialPort::WriteError;
        if (gone && isRunning()) {
            m_answers.cutAtSection = m_section;
            m_port.close();
            finish();
        }
    });
}

LogDownload::~LogDownload()
{
    cancel();
}

common::Status LogDownload::start()
{
    if (isRunning())
        return common::Status::fail(QStringLiteral("A download is running already."));
    const int port = common::programsettings::getCommPort();
    if (port == 0)
        return common::Status::fail(QStringLiteral("No communication port is chosen."));
    const QString device = serialPortDevice(port);
    if (device.isEmpty())
        return common::Status::fail(QStringLiteral("COM%1 does not exist on this computer.").arg(port));
    m_port.setPortName(device);
    if (!m_port.open(QIODevice::ReadWrite))
        return common::Status::fail(
            QStringLiteral("COM%1 (%2) cannot be opened: %3").arg(port).arg(device, m_port.errorString()));
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::OddParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_port.clear();
    m_answers = {};
    m_progress = {};
    m_started = logTimestamp(m_now());
    m_section = 0;
    request();
    return common::Status::ok();
}

void LogDownload::cancel()
{
    m_silence.stop();
    m_section = -1;
    if (m_port.isOpen())
        m_port.close();
}

QByteArray *LogDownload::section()
{
    switch (m_section) {
    case 0:
        return &m_answers.information;
    case 1:
        return &m_answers.counters;
    case 2:
        return &m_answers.log;
    default:
        return nullptr;
    }
}

void LogDownload::request()
{
    const char bytes[] = {kEscape, kLetters[m_section]};
    m_port.write(bytes, sizeof bytes);
    emit requested(m_section);
    // Nothing at all within the silence also ends the answer.
    restartSilence();
}

void LogDownload::restartSilence()
{
    if (m_silenceMs > 0)
        m_silence.start(m_silenceMs);
}

void LogDownload::endAnswer()
{
    m_silence.stop();
    sectionEnded();
}

void LogDownload::takeArrival()
{
    const QByteArray bytes = m_port.readAll();
    QByteArray *answer = section();
    if (!answer || bytes.isEmpty())
        return;
    answer->append(bytes);
    restartSilence();
    m_progress.arrival();
    emit arrived();
}

void LogDownload::sectionEnded()
{
    if (!isRunning())
        return;
    if (++m_section < kSections && m_port.isOpen()) {
        request();
        return;
    }
    finish();
}

void LogDownload::finish()
{
    m_silence.stop();
    m_section = -1;
    if (m_port.isOpen())
        m_port.close();
    emit finished(unitLogText(m_started, m_answers, logTimestamp(m_now())));
}

} // namespace unitlink
