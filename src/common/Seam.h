#pragma once
// One shape for every place where the program reaches something a test must
// answer (a message box, a dialog, the desktop, the unit) or where one
// subsystem reaches another: a seam holds its default, `install` puts another
// answer in force until the returned guard ends, and a call asks the answer
// in force. Guards end in the reverse order of their installs.

#include <functional>
#include <utility>

namespace common {

// Puts the former answer of a seam back when it ends; movable, so the
// program can keep the guards of its start-up for the whole run.
class [[nodiscard]] SeamGuard {
public:
    SeamGuard() = default;
    explicit SeamGuard(std::function<void()> restore) : m_restore(std::move(restore)) {}
    SeamGuard(SeamGuard &&other) noexcept : m_restore(std::exchange(other.m_restore, {})) {}
    SeamGuard &operator=(SeamGuard &&other) noexcept
    {
        if (this != &other) {
            restore();
            m_restore = std::exchange(other.m_restore, {});
        }
        return *this;
    }
    SeamGuard(const SeamGuard &) = delete;
    SeamGuard &operator=(const SeamGuard &) = delete;
    ~SeamGuard() { restore(); }

private:
    void restore()
    {
        if (auto restoring = std::exchange(m_restore, {}))
            restoring();
    }

    std::function<void()> m_restore;
};

template <typename T> class Seam {
public:
    Seam() = default;
    explicit Seam(T fallback) : m_current(std::move(fallback)) {}
    Seam(const Seam &) = delete;
    Seam &operator=(const Seam &) = delete;

    // Puts answer in force until the guard ends.
    SeamGuard install(T answer)
    {
        return SeamGuard([this, former = std::exchange(m_current, std::move(answer))]() mutable {
            m_current = std::move(former);
        });
    }

    // The answer in force.
    const T &get() const { return m_current; }
    explicit operator bool() const { return static_cast<bool>(m_current); }

    template <typename... Args> decltype(auto) operator()(Args &&...args) const
    {
        return std::invoke(m_current, std::forward<Args>(args)...);
    }

private:
    T m_current{};
};

} // namespace common
