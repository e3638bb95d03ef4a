/*
 * Keeps scripted dialog answers and the record of shown dialogs in one process-wide state shared
 * by the static methods.
 */
#include "platform/dialogs/dialog_test_hook.h"

#include <QList>
#include <deque>

namespace platform {

namespace {

struct HookState {
    DialogTestHook::Handler handler;
    std::deque<DialogAnswer> queue;
    QList<DialogSnapshot> shown;
};

HookState& state()
{
    static HookState s;
    return s;
}

} // namespace

void DialogTestHook::setHandler(Handler handler) { state().handler = std::move(handler); }

void DialogTestHook::push(const DialogAnswer& answer) { state().queue.push_back(answer); }

void DialogTestHook::reset()
{
    state().handler = nullptr;
    state().queue.clear();
    state().shown.clear();
}

// With no handler, two pushes serve two dialogs; the third answer() returns nullopt and records
// nothing.
bool DialogTestHook::active() { return state().handler != nullptr || !state().queue.empty(); }

std::optional<DialogAnswer> DialogTestHook::answer(const DialogSnapshot& shown)
{
    if (!active())
        return std::nullopt;
    state().shown.append(shown);
    if (!state().queue.empty()) {
        DialogAnswer a = state().queue.front();
        state().queue.pop_front();
        return a;
    }
    // The queue is empty here, so active() was true because of the handler and the std::function
    // is callable.
    return state().handler(shown);
}

// The reference follows the live list, so reset() empties it for holders too.
const QList<DialogSnapshot>& DialogTestHook::shown() { return state().shown; }

} // namespace platform
