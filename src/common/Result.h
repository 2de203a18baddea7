#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace common {

// The outcome of a file or link operation: a value, or the reason it failed.
// Only windows turn a reason into a message for the user.
template <typename T> class Result {
public:
    static Result ok(T value) { return Result(std::move(value), QString()); }
    static Result fail(QString reason) { return Result(std::nullopt, std::move(reason)); }

    bool isOk() const { return m_value.has_value(); }
    explicit operator bool() const { return isOk(); }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }
    const QString &error() const { return m_error; }

private:
    Result(std::optional<T> value, QString error) : m_value(std::move(value)), m_error(std::move(error)) {}
    std::optional<T> m_value;
    QString m_error;
};

// The outcome of an operation that yields nothing but success or a reason.
class Status {
public:
    static Status ok() { return Status(QString(), true); }
    static Status fail(QString reason) { return Status(std::move(reason), false); }

    bool isOk() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString &error() const { return m_error; }

private:
    Status(QString error, bool ok) : m_error(std::move(error)), m_ok(ok) {}
    QString m_error;
    bool m_ok;
};

} // namespace common
