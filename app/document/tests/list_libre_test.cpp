/*
 * Frees and takes record slots in a working copy held in memory, and checks that the list of free
 * slots agrees with the link in each freed slot's header. The fixture appends four circuit-sized
 * records; Free hands one to the list, and MajIdx with tcl_Delete or GetRecLibre takes one out
 * again. ExpectChainMatchesList then walks the headers from libre1 beside the list. The owner logs
 * the writes, so the tests can also tell which headers were relinked and under which undo type.
 */
#include "document/list_libre.h"

#include "memory_owner.h"
#include "document/project_file_container.h"
#include "document/record_types.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace fer;
using namespace fer::test;

namespace {

// A working copy with `count` circuit records after the fixed part.
struct ChainFixture : ::testing::Test {
    // Declared before the list, which keeps a pointer to it, so that it is destroyed after the
    // list.
    TMemoryOwner owner;
    TListLibre libre{&owner};
    std::vector<int32_t> offsets;

    void SetUp() override
    {
        libre.OnGetFileSize = [this] { return owner.AfrFileSize(); };
        // Record i gets type 1 + i and filler bytes i; all four have the same size, so each slot
        // can serve for any of them.
        for (int i = 0; i < 4; ++i) {
            offsets.push_back(static_cast<int32_t>(owner.file.size()));
            QByteArray rec(kSizeRecCir, char(i));
            const TDebRec h = MakeDebRec(static_cast<uint8_t>(1 + i));
            std::memcpy(rec.data(), &h, sizeof h);
            owner.file.append(rec);
        }
    }

    TDebRec HeaderAt(int32_t offset) const
    {
        TDebRec h{};
        ReadDebRec(owner.file, offset, h);
        return h;
    }

    // The chain from libre1 through the headers equals the list, in order.
    void ExpectChainMatchesList()
    {
        // An emptied list leaves libre1 at 0, not -1, so the walk starts from -1 itself and the
        // last check holds for an empty chain too.
        int32_t at = libre.Count() ? libre.libre1 : -1;
        for (int i = 1; i <= libre.Count(); ++i) {
            const TIdxLibres item = libre.Items(i);
            ASSERT_EQ(at, item.Position) << i;
            EXPECT_EQ(HeaderAt(at).LibreS, item.Suivant);
            at = item.Suivant;
        }
        EXPECT_EQ(at, -1);
    }

    // Here i counts from 0, while libre.Items counts from 1. The header is read back from the
    // file, so a slot freed twice comes with the link it got the first time.
    void Free(int i) { libre.MajIdx(HeaderAt(offsets[i]), offsets[i], tcl_Add); }
};

} // namespace

TEST_F(ChainFixture, AddingSlotsLinksTheirHeadersWithoutMarkingModified)
{
    Free(0);
    Free(2);
    Free(3);
    EXPECT_FALSE(owner.modified);
    EXPECT_EQ(libre.libre1, offsets[0]);
    ExpectChainMatchesList();
    // Slots 0, 2 and 3 were freed, so the second item is record 2, whose type is 1 + 2 = 3.
    EXPECT_EQ(libre.Items(2).TypeRec, 3);
    for (const auto& w : owner.writes) {
        EXPECT_EQ(w.size, 9);
        EXPECT_EQ(w.typUndo, kUndoLibre);
    }
}

TEST_F(ChainFixture, TakingTheFirstSlotRewritesNoHeader)
{
    Free(0);
    Free(1);
    owner.writes.clear();
    EXPECT_TRUE(libre.MajIdx(TDebRec{}, offsets[0], tcl_Delete));
    EXPECT_TRUE(owner.writes.empty());
    // No header precedes the first slot, so moving libre1 on to the second is enough.
    EXPECT_EQ(libre.libre1, offsets[1]);
    ExpectChainMatchesList();
}

TEST_F(ChainFixture, TakingALaterSlotRelinksThePreviousOne)
{
    Free(0);
    Free(1);
    Free(2);
    owner.writes.clear();
    EXPECT_TRUE(libre.MajIdx(TDebRec{}, offsets[1], tcl_Delete));
    // The chain was 0, 1, 2: the header of slot 0 must now skip to slot 2, and that is the one
    // write. Taking slot 1 again returns false, as it has left the chain.
    ASSERT_EQ(owner.writes.size(), 1u);
    EXPECT_EQ(owner.writes[0].offset, offsets[0]);
    EXPECT_EQ(owner.writes[0].typUndo, kUndoLibreTaken);
    EXPECT_EQ(HeaderAt(offsets[0]).LibreS, offsets[2]);
    ExpectChainMatchesList();
    EXPECT_FALSE(libre.MajIdx(TDebRec{}, offsets[1], tcl_Delete));
}

TEST_F(ChainFixture, ChainStaysConsistentThroughDeletesAndReuse)
{
    for (int i = 0; i < 4; ++i)
        Free(i);
    EXPECT_EQ(libre.GetRecLibre(MakeDebRec(5), 5), offsets[0]); // same size as a circuit
    libre.MajIdx(TDebRec{}, offsets[2], tcl_Delete);
    ExpectChainMatchesList();
    // A slot freed again goes to the tail, not back to its place by offset: the chain is now 1, 3,
    // 2, so slot 3 follows slot 1. Slot 0 was taken, hence -1 for its successor.
    Free(2);
    ExpectChainMatchesList();
    EXPECT_EQ(libre.Count(), 3);
    EXPECT_TRUE(libre.IsLibre(offsets[3]));
    EXPECT_EQ(libre.LibreSuivant(offsets[1]), offsets[3]);
    EXPECT_EQ(libre.LibreSuivant(offsets[0]), -1);
}

TEST_F(ChainFixture, OnlyASlotOfTheSameSizeIsReused)
{
    Free(1);
    const auto end = static_cast<int32_t>(owner.file.size());
    // No free slot has the size of this type, so the end of the file is returned and the slot
    // stays listed for a record that fits.
    EXPECT_EQ(libre.GetRecLibre(MakeDebRec(kRecChem), kRecChem), end);
    EXPECT_EQ(libre.Count(), 1);
    EXPECT_EQ(libre.GetRecLibre(MakeDebRec(kRecCirAss), kRecCirAss), offsets[1]);
    EXPECT_EQ(libre.Count(), 0);
    EXPECT_EQ(libre.libre1, 0);
}

TEST_F(ChainFixture, SlotPastTheEndIsDroppedAndTheRecordAppended)
{
    Free(3);
    owner.file.truncate(offsets[3]); // the working copy lost its tail
    // After the truncation this offset is both the lost slot's and the new end of the file.
    EXPECT_EQ(libre.PremRecLibre(1), offsets[3]);
    EXPECT_EQ(libre.Count(), 0);
}

TEST_F(ChainFixture, SlotInsideTheFixedPartIsNeverUsed)
{
    libre.MajIdx(MakeDebRec(1), 100, tcl_Add);
    EXPECT_EQ(libre.PremRecLibre(1), owner.AfrFileSize());
    EXPECT_EQ(libre.Count(), 0);
}

TEST_F(ChainFixture, WhileInitialisingNewRecordsGoToTheEnd)
{
    owner.state = tsInitialize;
    Free(0);
    // In this state a slot can still be added to the list but is not handed out, even when its
    // size fits.
    EXPECT_EQ(libre.GetRecLibre(MakeDebRec(1), 1), owner.AfrFileSize());
    EXPECT_EQ(libre.Count(), 1);
}

TEST_F(ChainFixture, PendingDeletionIsSetAsideWhileRelinking)
{
    Free(0);
    owner.itemToDel = {3, 8};
    TItemToDel seen{};
    // The relink of the previous slot runs without the pending deletion.
    libre.OnWriteItem = [&](const void* item, int32_t size, uint16_t typ, int32_t seek) {
        if (seek == offsets[0])
            seen = owner.itemToDel;
        // The callback receives the type before the offset; WriteAff takes them the other way
        // round.
        return owner.WriteAff(item, size, seek, typ);
    };
    Free(1);
    EXPECT_EQ(seen.Item, 0);
    EXPECT_EQ(owner.itemToDel.Item, 3);
}

TEST(ListLibre, IgnoresSlotsBeyondItsCapacity)
{
    TMemoryOwner owner;
    TListLibre libre(&owner);
    owner.file.resize(kFixedPartSize + 9 * (kListLibreMaxItems + 1));
    // Offers one slot more than the list can hold, each 9 bytes after the last so that the headers
    // do not overlap.
    for (int i = 0; i <= kListLibreMaxItems; ++i)
        libre.MajIdx(MakeDebRec(kRecLibre), kFixedPartSize + 9 * i, tcl_Add);
    EXPECT_EQ(libre.Count(), kListLibreMaxItems);
}

// Freeing a slot twice (a damaged index listing it twice, a record deleted
// twice) must not chain it twice: it would be given to two new records.
TEST_F(ChainFixture, ASlotAlreadyChainedIsNotChainedAgain)
{
    Free(0);
    Free(1);
    EXPECT_FALSE(libre.MajIdx(HeaderAt(offsets[0]), offsets[0], tcl_Add));
    EXPECT_EQ(libre.Count(), 2);
    ExpectChainMatchesList();
    EXPECT_EQ(libre.GetRecLibre(MakeDebRec(1), 1), offsets[0]);
    EXPECT_FALSE(libre.IsLibre(offsets[0]));
    EXPECT_EQ(libre.GetRecLibre(MakeDebRec(1), 1), offsets[1]);
}
