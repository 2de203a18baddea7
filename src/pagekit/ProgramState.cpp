/*
 * Owns the setup, the catalogue and the two signal maps; replacing one destroys the old object, so
 * references taken earlier must not be used afterwards. The setup and both maps exist from
 * construction on, the catalogue only once it is set.
 */
#include "ProgramState.h"

#include "common/Catalogue.h"
#include "common/SignalMap.h"
#include "setup/Setup.h"

namespace pagekit {

ProgramState::ProgramState()
    : m_setup(std::make_unique<setup::Setup>()), m_analogSignals(std::make_unique<common::SignalMap>()),
      m_switchSignals(std::make_unique<common::SignalMap>())
{
}

ProgramState::~ProgramState() = default;

setup::Setup &ProgramState::setup()
{
    return *m_setup;
}

const setup::Setup &ProgramState::setup() const
{
    return *m_setup;
}

void ProgramState::replaceSetup(std::unique_ptr<setup::Setup> setup)
{
    // A null setup is ignored and the open one stays, because setup() dereferences without a
    // check.
    if (setup)
        m_setup = std::move(setup);
}

void ProgramState::startNewSetup()
{
    replaceSetup(std::make_unique<setup::Setup>());
}

void ProgramState::setCatalogue(std::unique_ptr<common::Catalogue> catalogue)
{
    m_catalogue = std::move(catalogue);
}

void ProgramState::releaseCatalogue()
{
    m_catalogue.reset();
}

void ProgramState::resetSignalMaps()
{
    m_analogSignals = std::make_unique<common::SignalMap>();
    m_switchSignals = std::make_unique<common::SignalMap>();
}

} // namespace pagekit
