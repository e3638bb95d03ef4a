// The Caps Lock, Num Lock and Insert panels of the status line.
#include "mainwindow/key_state_panels.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(KeyStatePanels, InsertAloneSwitchesTheOverwriteState)
{
    // The keypad modifier only tells where the key is, so it does not stop the switch. Shift, Ctrl
    // and Alt turn Insert into another command and leave the state alone.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool switches;
    } cases[] = {
        {Qt::Key_Insert, Qt::NoModifier, true},
        {Qt::Key_Insert, Qt::KeypadModifier, true}, // the keypad's Ins
        {Qt::Key_Insert, Qt::ShiftModifier, false}, // paste
        {Qt::Key_Insert, Qt::ControlModifier, false}, // copy
        {Qt::Key_Insert, Qt::AltModifier, false},
        {Qt::Key_Delete, Qt::NoModifier, false},
        {Qt::Key_CapsLock, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        // A new object for each case, since a switch kept from the row before would reverse the
        // next result.
        TKeyStatePanels p;
        EXPECT_EQ(p.KeyPressed(c.key, c.modifiers), c.switches) << c.key << " " << int(c.modifiers);
        EXPECT_EQ(p.Overwrite(), c.switches);
        // Texts gives caps, num and insert in that order. The insert text comes from the object's
        // own state, so it shows even when the keyboard's indicators are left at their defaults.
        EXPECT_EQ(p.Texts({})[2], c.switches ? QStringLiteral("INS") : QString());
    }
    TKeyStatePanels twice;
    twice.KeyPressed(Qt::Key_Insert, Qt::NoModifier);
    twice.KeyPressed(Qt::Key_Insert, Qt::NoModifier);
    // The second press switches back, and the panel goes blank again.
    EXPECT_FALSE(twice.Overwrite());
    EXPECT_TRUE(twice.Texts({})[2].isEmpty());
}

TEST(KeyStatePanels, CapsAndNumShowWhatTheKeyboardTellsAndNothingWhenItTellsNothing)
{
    const TKeyStatePanels p;
    struct Case {
        // The three flags are, in order, whether the state is known, Caps Lock and Num Lock. When
        // the first is false the other two are ignored.
        platform::TKeyboardIndicators in;
        QString caps, num;
    } cases[] = {
        {{true, true, false}, QStringLiteral("MAJ"), QString()},
        {{true, false, true}, QString(), QStringLiteral("NUM")},
        {{true, true, true}, QStringLiteral("MAJ"), QStringLiteral("NUM")},
        {{false, true, true}, QString(), QString()}, // not told: blank, never a guess
    };
    for (const Case& c : cases) {
        const auto t = p.Texts(c.in);
        EXPECT_EQ(t[0], c.caps);
        EXPECT_EQ(t[1], c.num);
    }
    // Num Lock's state is read from the keyboard, whereas Insert is tracked by counting presses,
    // so it is not an indicator key.
    EXPECT_TRUE(TKeyStatePanels::IsIndicatorKey(Qt::Key_NumLock));
    EXPECT_FALSE(TKeyStatePanels::IsIndicatorKey(Qt::Key_Insert));
}

TEST(KeyStatePanels, OffscreenTheKeyboardTellsNothing)
{
    // The test programs run without a display server.
    EXPECT_FALSE(platform::ReadKeyboardIndicators().known);
}

} // namespace
