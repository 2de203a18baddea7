#pragma once

// Collects the outcome of member writes that must all run: a refused value
// never stops the members after it, and the first refusal is what the
// caller reports.

#include "common/Result.h"

namespace settings::rules {

class FirstRefusal {
public:
    void operator()(const Status &written)
    {
        if (!written && m_first)
            m_first = written;
    }
    const Status &result() const { return m_first; }

private:
    Status m_first = Status::ok();
};

} // namespace settings::rules
