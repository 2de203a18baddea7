#pragma once

// Files that never end, for tests of readers that must refuse them. Each
// guard keeps a test from hanging when a reader does wait on such a file.

#include <QString>

#include <functional>

namespace testenv {

// A FIFO that this test holds open for writing without ever writing: a
// reader that waits on it can be released by release() (end of file).
class HeldFifo {
public:
    explicit HeldFifo(const QString &path);
    ~HeldFifo();
    HeldFifo(const HeldFifo &) = delete;
    HeldFifo &operator=(const HeldFifo &) = delete;

    const QString &path() const { return m_path; }
    bool isValid() const { return m_fd >= 0; }
    void release();

private:
    QString m_path;
    int m_fd = -1;
};

// Runs work on its own thread and tells whether it ended on its own; when
// it has not ended within kHangMs it waits on the file, and release() lets
// it end before this returns.
bool endsOnItsOwn(const std::function<void()> &work, const std::function<void()> &release);

} // namespace testenv
