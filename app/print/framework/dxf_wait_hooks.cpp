/*
 * Routes the DXF writer's begin, progress, cancel and end callbacks to the printing wait window,
 * once InstallDxfWaitHooks has handed them over.
 */
#include "print/framework/dxf_wait_hooks.h"

#include "dxfexport/dxf_page_writer.h"
#include "print/framework/wait_window.h"

namespace fer {

void InstallDxfWaitHooks()
{
    TDxfWaitHooks h;
    h.begin = [](const QString& message) { DebutAttente(message, true); };
    h.progress = [](int percent) { AttenteProgression(QString(), percent); };
    h.cancelled = [] { return AttenteAnnulee(); };
    h.end = [](bool all) { FinAttente(all); };
    SetDxfWaitHooks(h);
}

} // namespace fer
