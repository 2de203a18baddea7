/*
 * Looks FcInit up among the libraries already loaded and runs it on a thread, which is joined at
 * most once.
 */
#include "FontWarmUp.h"

#include <dlfcn.h>

namespace app {

FontWarmUp::FontWarmUp()
{
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        m_thread = std::thread(init);
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace app
