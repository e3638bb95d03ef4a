// The state a project window is shown in, kept from one opening to the next.
#include "projectwindow/child_window_state.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// An empty optional means that nothing is to be saved, which is not the same as saving cwsNormal.
// The active flag outweighs the state: {false, cwsMaximized} gives nothing although a maximised
// active window is kept.
TEST(ChildWindowState, OnlyTheActiveWindowNotMinimisedKeepsItsState)
{
    struct Case {
        bool active;
        int current;
        std::optional<int> saved;
    } cases[] = {
        {true, cwsNormal, cwsNormal},
        {true, cwsMaximized, cwsMaximized},
        {true, cwsMinimized, std::nullopt},
        {false, cwsMaximized, std::nullopt},
        {false, cwsNormal, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChildWindowStateToSave(c.active, c.current), c.saved) << c.active << " " << c.current;
}

TEST(ChildWindowState, OnlyTheOnlyWindowTakesTheStoredStateAndNeverMinimised)
{
    // The stored number is checked as well as the flag: 7 with the only window comes back empty,
    // just as minimised does, instead of being passed on as a state.
    struct Case {
        bool only;
        int stored;
        std::optional<int> taken;
    } cases[] = {
        {true, cwsMaximized, cwsMaximized}, {true, cwsNormal, cwsNormal},       {true, cwsMinimized, std::nullopt},
        {true, 7, std::nullopt},            {false, cwsMaximized, std::nullopt}, {false, cwsNormal, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChildWindowStateToRestore(c.only, c.stored), c.taken) << c.only << " " << c.stored;
}

} // namespace
