/*
 * Holds one state for the whole process behind static functions: the handler that stands in for
 * the print windows, the snapshots it was given and, on request, the pages played. Without a
 * handler, nothing is recorded.
 */
#include "platform/print/print_test_hook.h"

namespace platform {

namespace {

struct HookState {
    PrintTestHook::Handler handler;
    QList<PrintSnapshot> shown;
    QList<PrintedPage> pages;
    bool keepPages = false;
};

HookState& state()
{
    static HookState s;
    return s;
}

} // namespace

void PrintTestHook::setHandler(Handler handler) { state().handler = std::move(handler); }

void PrintTestHook::reset()
{
    state().handler = nullptr;
    state().shown.clear();
    state().pages.clear();
    state().keepPages = false;
}

bool PrintTestHook::active() { return state().handler != nullptr; }

std::optional<PrintAnswer> PrintTestHook::answer(const PrintSnapshot& shown)
{
    if (!active())
        return std::nullopt;
    // Recorded before the handler runs, so a handler that reads shown() finds the window it is
    // answering as the last entry.
    state().shown.append(shown);
    return state().handler(shown);
}

const QList<PrintSnapshot>& PrintTestHook::shown() { return state().shown; }

void PrintTestHook::keepPrintedPages() { state().keepPages = true; }

void PrintTestHook::pagePrinted(const TMetafile& page, const QRectF& target)
{
    if (active() && state().keepPages)
        state().pages.append(PrintedPage{page, target});
}

const QList<PrintedPage>& PrintTestHook::printedPages() { return state().pages; }

} // namespace platform
