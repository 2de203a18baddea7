#pragma once

// The serial link to the unit: Modbus RTU on a serial port (libmodbus).
// The unit's words are holding registers, its parameters input registers;
// docs/link-protocol.md tells the whole protocol. Every user makes a link,
// sets it up in the order of the members below, opens it, does its
// exchanges and closes it (the destructor closes too). Every operation
// returns its value or the reason it failed; nothing throws.

#include "common/Result.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

typedef struct _modbus modbus_t;

namespace unitlink {

class SerialLink {
public:
    using Words = std::vector<std::uint16_t>;

    // The largest runs one request carries (Modbus function 3 and 16).
    static constexpr int kMaxReadWords = 125;
    static constexpr int kMaxWriteWords = 123;
    // The probe kind the routines use: is a unit there at all.
    static constexpr int kProbeUnit = 8;
    // Wait between two bytes of one reply before it counts as broken off.
    static constexpr int kByteTimeoutMs = 100;
    // The longest wait for a line that keeps sending to fall quiet before
    // the next request; a line still busy then fails the request.
    static constexpr int kSettleLimitMs = 5000;

    SerialLink();
    ~SerialLink();
    SerialLink(const SerialLink &) = delete;
    SerialLink &operator=(const SerialLink &) = delete;

    // True between a successful open() and close().
    bool isOpen() const;

    // Line settings "baud,parity,data bits,stop bits", parity n, e or o:
    // the unit's are "9600,o,8,1" (the default).
    void setSettings(const QString &text);

    // The port COMn (see CommPortList.h); read back for transcripts.
    int port() const;
    void setPort(int n);
    // Opens this device path instead of the one behind COMn.
    void setDevice(const QString &device);

    // OptionA: the unit's reply time in milliseconds, counted from the
    // moment the request has left the line to the first byte of the reply.
    void setOptionA(int replyMs);
    // A reply time asked afresh before every try, in place of OptionA until
    // setOptionA() is called again. Tests use it: their simulated unit knows
    // which replies it will leave unanswered, so only those are waited for
    // briefly, and every other one as long as a hang takes.
    void setReplyTimeSource(std::function<int()> replyMs);
    // OptionB: further tries of an exchange whose reply did not come or
    // came damaged; a refusal by the unit is never tried again.
    void setOptionB(int retries);
    // OptionC: the factor on OptionA (0 counts as 1); the transfer gives the
    // unit more time than a quick look does.
    void setOptionC(int factor);

    // Opens and flushes the port, with the unit's address from the
    // "UnitAddress" setting.
    common::Status open();

    // Status: true writes every frame to standard error, for a look at the
    // line; false (what the program uses) keeps quiet.
    void setStatus(bool tracing);

    // Closes the port; nothing happens when it is not open. When a reply
    // may still be on its way, it first waits for the line to fall quiet, so
    // that the next link on the port does not take that reply for its own.
    void close();

    // Word operations at a word address. Runs longer than one request
    // carries are split; a run stops at the first failed request.
    common::Status writeWord(int address, std::uint16_t value);
    common::Status writeWords(int address, const Words &words);
    common::Status writeBlock(int address, const Words &words);
    common::Result<std::uint16_t> readWord(int address);
    common::Result<Words> readWords(int address, int count);
    common::Result<Words> readBlock(int address, int count);

    // Parameter n: input registers 2n (high word) and 2n + 1 (low word).
    common::Result<std::uint32_t> readParameter(int number);

    // Whether a unit answers: kind kProbeUnit reads the firmware version
    // parameter; any other kind is refused.
    common::Result<std::uint16_t> probe(int kind);

    // The error number (errno or libmodbus code) of the last exchange that
    // failed; 0 while none did. Debug mode shows it beside the reason.
    int lastError() const { return m_lastError; }

private:
    template <typename Exchange>
    common::Status exchange(const QString &what, int requestBytes, Exchange &&run);
    void applyTimeout(int requestBytes);
    common::Status settleLine();

    modbus_t *m_ctx = nullptr;
    QString m_settings = QStringLiteral("9600,o,8,1");
    int m_port = 0;
    QString m_device;
    int m_replyMs = 240;
    std::function<int()> m_replySource;
    int m_retries = 0;
    int m_factor = 1;
    int m_baud = 9600;
    int m_bitsPerChar = 11;
    bool m_tracing = false;
    int m_lastError = 0;
    // A request went unanswered or its reply came damaged: a (late) reply
    // to it may still come, and no request goes out before the line has
    // been quiet for a reply time.
    bool m_unsettled = false;
};

} // namespace unitlink
