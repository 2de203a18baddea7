/*
 * Answers for the current project by asking the callback for the setup at each call, so a setup
 * that was replaced or has gone is noticed; without one the queries give false or an empty text.
 * Loading takes two steps: loadCandidate reads the file into a separate setup, then adoptCandidate
 * moves it into the current one or discardCandidate drops it.
 */
#include "SetupDocument.h"

#include "setup/Setup.h"

namespace mainwindow::projectfiles {

SetupDocument::SetupDocument(CurrentSetup current) : m_current(std::move(current)) {}

// Defined here because destroying the unique_ptr needs the complete Setup type, which the header
// only declares.
SetupDocument::~SetupDocument() = default;

bool SetupDocument::hasSetup() const
{
    return m_current() != nullptr;
}

bool SetupDocument::changed() const
{
    const setup::Setup *s = m_current();
    return s && s->changed();
}

bool SetupDocument::hasFile() const
{
    const setup::Setup *s = m_current();
    return s && s->hasFile();
}

QString SetupDocument::filePath() const
{
    const setup::Setup *s = m_current();
    return s ? s->filePath() : QString();
}

QString SetupDocument::fileName() const
{
    const setup::Setup *s = m_current();
    return s ? s->fileName() : QString();
}

QString SetupDocument::savedByVersion() const
{
    const setup::Setup *s = m_current();
    return s ? s->savedByVersion() : QString();
}

QString SetupDocument::savedBy() const
{
    const setup::Setup *s = m_current();
    return s ? s->mainSettings().SavedBy() : QString();
}

QString SetupDocument::libraryVersion() const
{
    return setup::Setup::version();
}

LoadAttempt SetupDocument::loadCandidate(const QString &path)
{
    // A candidate still waiting from an earlier load is dropped here.
    m_candidate = std::make_unique<setup::Setup>();
    const common::Status loaded = m_candidate->loadFile(path);
    LoadAttempt attempt;
    attempt.loaded = loaded.isOk();
    attempt.reason = loaded.error();
    // Tag and version are read after a failed load too, and must be read before the reset below
    // destroys the candidate.
    attempt.formatTag = m_candidate->formatTag();
    attempt.savedByVersion = m_candidate->savedByVersion();
    if (!loaded)
        m_candidate.reset();
    return attempt;
}

void SetupDocument::adoptCandidate()
{
    // With no current setup there is nothing to move into, and the candidate is dropped all the
    // same.
    setup::Setup *s = m_current();
    if (m_candidate && s)
        *s = std::move(*m_candidate);
    m_candidate.reset();
}

void SetupDocument::discardCandidate()
{
    m_candidate.reset();
}

common::Status SetupDocument::saveFile(const QString &path)
{
    setup::Setup *s = m_current();
    if (!s)
        return common::Status::fail(QStringLiteral("There is no project to save."));
    return s->saveFile(path);
}

} // namespace mainwindow::projectfiles
