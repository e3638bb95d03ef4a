/*
 * Queues reported lines and empties the queue into the log of whichever document the target
 * returns at that moment, keeping their order.
 */
#include "mainwindow/unattended_log.h"

#include "document/project_document.h"
#include "platform/dialogs/unattended.h"
#include "projectwindow/log_dial.h"

namespace fer {

namespace {

TLogDial* LogOf(const TUnattendedLog::Target& target)
{
    TProjectDocument* doc = target ? target() : nullptr;
    return doc ? doc->LogDial() : nullptr;
}

} // namespace

void TUnattendedLog::Add(const QString& line)
{
    m_waiting << line;
    Flush();
}

bool TUnattendedLog::Flush()
{
    TLogDial* log = LogOf(m_target);
    if (!log)
        return false;
    // The queue is emptied before writing, so a line added meanwhile starts a new one.
    const QStringList lines = std::exchange(m_waiting, {});
    for (const QString& l : lines)
        log->AddLogLine(TLogDial::WarningLine(QString(), l), mtCustom);
    return true;
}

void TUnattendedLog::Install()
{
    // The sink holds a bare `this`: Uninstall must come before destruction.
    platform::Unattended::setSink([this](const QString& line) { Add(line); });
}

void TUnattendedLog::Uninstall() { platform::Unattended::setSink(nullptr); }

} // namespace fer
