#pragma once

// Collects the outcome of member writes that must all run: a refused value
// never stops the members after it, and the first refusal is what the
// caller reports.

#include "common/Result.h"

namespace settings::rules {

class FirstRefusal {
public:
    void operator()(const common::Status &written)
    {
        if (!written && m_first)
            m_first = written;
    }
    const common::Status &result() const { return m_first; }

private:
    common::Status m_first = common::Status::ok();
};

} // namespace settings::rules
