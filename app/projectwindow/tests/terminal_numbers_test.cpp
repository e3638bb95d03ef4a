// The arithmetic of terminal numbering: ranges, terminals of a conductor
// arrangement or a cable composition, and the runs taken on a block.
#include "projectwindow/terminal_numbers.h"

#include "document/auto_names.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Covers the numbering from text to allocation without needing a project. The cable and
// arrangement functions tell how many terminals a circuit needs, and AllocateBorneRun takes that
// many consecutive numbers from a TAutoName, marks them used and returns them as text such as
// "13-15", the form ParseBorneRange reads. Without optimisation the numbers go on above the last
// one; with it, gaps are filled first.
TEST(TerminalNumbers, RangesReadAsOneNumberOrTwoJoinedByADash)
{
    struct Case {
        const char* text;
        bool ok;
        int first, last;
    };
    for (const Case& c : {Case{"7", true, 7, 7}, Case{"3-5", true, 3, 5}, Case{" 13 - 15 ", true, 13, 15},
                          Case{"abc", false, 0, 0}, Case{"3-x", false, 0, 0}, Case{"", false, 0, 0}}) {
        int first = 0, last = 0;
        EXPECT_EQ(ParseBorneRange(QString::fromLatin1(c.text), first, last), c.ok) << c.text;
        // The two numbers are checked only after a success; after a failure a caller must go by
        // the result alone.
        if (c.ok) {
            EXPECT_EQ(first, c.first) << c.text;
            EXPECT_EQ(last, c.last) << c.text;
        }
    }
}

TEST(TerminalNumbers, CableCompositionsGiveTheirConductorCount)
{
    struct Case {
        const char* text;
        int separator, count;
        bool earth;
    };
    // Positions count from 1, and 0 means no separator. In "2*1x16" the first separator decides,
    // so the count is 2. "G16" has its separator at 1 with no number before it: the count is 0,
    // yet it has an earth core.
    for (const Case& c : {Case{"5G10", 2, 5, true}, Case{"4x16", 2, 4, false}, Case{"3 X 25", 3, 3, false},
                          Case{"2*1x16", 2, 2, false}, Case{"G16", 1, 0, true}, Case{"16", 0, 0, false}}) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(CableSeparatorPos(t), c.separator) << c.text;
        EXPECT_EQ(CableConductorCount(t), c.count) << c.text;
        EXPECT_EQ(CableHasEarthCore(t), c.earth) << c.text;
    }
}

TEST(TerminalNumbers, ConductorArrangementsCountTheProtectiveConductorWhenAsked)
{
    EXPECT_EQ(TerminalsOfContent(TContenu::tc3PNT, true), 5);
    EXPECT_EQ(TerminalsOfContent(TContenu::tc3PNT, false), 4);
    EXPECT_EQ(TerminalsOfContent(TContenu::tcPNT, true), 3);
    EXPECT_EQ(TerminalsOfContent(TContenu::tc3PPEN, true), 4) << "a PEN is one terminal";
    // Some arrangements give 0 even with the protective conductor asked for, so a caller must be
    // ready for a run of no terminals.
    EXPECT_EQ(TerminalsOfContent(TContenu::tc1PT, true), 0);
}

// A block whose numbers 1-4 and 9-12 are taken, the last handed out 12.
TAutoName GappedBlock()
{
    // The gap from 5 to 8 is four wide, enough for the runs of three the tests ask for.
    TAutoName block(135);
    for (int n : {1, 2, 3, 4, 9, 10, 11, 12})
        block.SetUsed(n, true);
    return block;
}

TEST(TerminalNumbers, WithoutOptimisationABlockIsNumberedUpwardFromItsLastNumber)
{
    TAutoName block = GappedBlock();
    int last = 12;
    // The run starts at 12 + 1 and ends at 12 + 3. The last number is passed by reference and
    // moves to 15, which is why the next call starts at 16.
    EXPECT_EQ(AllocateBorneRun(block, 3, last, false), "13-15");
    EXPECT_EQ(last, 15);
    EXPECT_TRUE(block.GetUsed(5) && block.GetUsed(8)) << "the gap is taken and skipped";
    EXPECT_EQ(AllocateBorneRun(block, 1, last, false), "16") << "one terminal: no dash";
}

TEST(TerminalNumbers, WithOptimisationTheFirstGapWideEnoughIsUsed)
{
    {
        TAutoName block = GappedBlock();
        int last = 12;
        // The gap is found although the last number is 12: it does not hold the search back. Three
        // of the four free numbers are taken and 8 stays free for a later single terminal.
        EXPECT_EQ(AllocateBorneRun(block, 3, last, true), "5-7");
        EXPECT_FALSE(block.GetUsed(8));
    }
    // Free 5, 6, 9, 10, 11: 5 and 6 are taken, then given back.
    TAutoName block(135);
    // Numbers 5 and 6 are free but 7 is taken, so a run of three fails there and has to move on to
    // 9.
    for (int n : {1, 2, 3, 4, 7, 8, 12})
        block.SetUsed(n, true);
    int last = 0;
    EXPECT_EQ(AllocateBorneRun(block, 3, last, true), "9-11");
    // Had the failed attempt left 5 and 6 marked as used, a later run of two could not have them.
    EXPECT_FALSE(block.GetUsed(5));
    EXPECT_FALSE(block.GetUsed(6));
    EXPECT_TRUE(block.GetUsed(10));
}

} // namespace
