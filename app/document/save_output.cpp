#include "document/save_output.h"

namespace fer {

TSaveOutput::~TSaveOutput()
{
    // The thread writes into the new file through its descriptor: it ends
    // here, before any member (the file among them) goes.
    EndAhead();
}

void TSaveOutput::StopNoting()
{
    if (m_noting == &m_ahead)
        m_noting = nullptr;
}

void TSaveOutput::EndAhead()
{
    StopNoting();
    m_ahead.Abandon();
}

bool TSaveOutput::StartAhead(const QString& workingCopy)
{
    if (m_noting || m_file || m_target.isEmpty() || workingCopy.isEmpty())
        return false;
    m_file.emplace(m_target);
    if (!m_file->Open() || !m_ahead.Start(workingCopy, m_file->File().handle())) {
        m_file.reset();
        return false;
    }
    m_open = true;
    m_noting = &m_ahead;
    return true;
}

bool TSaveOutput::Open()
{
    if (m_open)
        return true;
    m_file.emplace(m_target);
    m_open = m_file->Open();
    return m_open;
}

TWorkingCopyAhead* TSaveOutput::TakeAhead()
{
    StopNoting();
    return m_ahead.Started() ? &m_ahead : nullptr;
}

} // namespace fer
