/*
 * Builds small project files in memory, reads them back and checks which records, free slots and
 * chunks are reported. The bytes come from the shared fixture or from a writer fed a fixed part,
 * then records, then chunks, because the record area lies between the fixed part and the chunks.
 * ReadProjectContainer gives both the chunk scan and the record walk; ScanChunks gives the scan
 * alone. The walk follows a non-empty index chunk, and otherwise steps through the area itself. An
 * error policy decides whether a damaged area throws or yields what was read so far.
 */
#include "document/project_file_container.h"
#include "document/print_settings_chunk.h"

#include "helpers/fer_exceptions.h"
#include "project_fixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

using namespace fer;
using namespace fer::test;

namespace {

// Answering false turns a stream error into an EFerFile exception, so a plain read under this
// policy also proves that no such error was raised.
const TStreamErrorPolicy kRefuse = [](int64_t) { return false; };
// Answering true keeps the entries read before the error and leaves area.streamError set.
const TStreamErrorPolicy kKeep = [](int64_t) { return true; };

// Every live record and free slot of the fixture comes back byte for byte.
void ExpectSameSlots(const TFixtureProject& p, const QByteArray& file, const TAreaWalk& walk, bool withFree)
{
    std::vector<TFixtureRecord> expected;
    for (const auto& s : p.records)
        if (withFree || !s.free)
            expected.push_back(s);
    // A fatal assertion leaves only this helper, not the calling test; it is needed here so that
    // the loop cannot index past the shorter list.
    ASSERT_EQ(walk.entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& e = walk.entries[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.type, expected[i].type);
        EXPECT_EQ(e.free, expected[i].free);
        EXPECT_EQ(e.size, expected[i].bytes.size());
        // For a free slot only type, state and size are compared; its content is not.
        if (!e.free) {
            EXPECT_EQ(file.mid(e.offset, e.size), expected[i].bytes);
        }
    }
}

} // namespace

// With an index the entries follow the index order, so the expected list is the live records with
// one free slot put in front.
TEST(ProjectFileContainer, FastSaveRoundTripsEveryRecordAndChunk)
{
    const auto p = BuildFixtureProject(true);
    const auto c = ReadProjectContainer(p.file, kRefuse);
    EXPECT_TRUE(c.area.fromIndex);
    EXPECT_FALSE(c.area.streamError);
    // Index order: the free slot first, then the records in list order.
    ASSERT_FALSE(c.area.entries.empty());
    EXPECT_TRUE(c.area.entries.front().free);
    std::vector<TFixtureRecord> live;
    for (const auto& s : p.records)
        if (!s.free)
            live.push_back(s);
    ASSERT_EQ(c.area.entries.size(), live.size() + 1);
    // The shift by one skips the free slot at the front: live[0] is compared with entry 1.
    for (size_t i = 0; i < live.size(); ++i) {
        const auto& e = c.area.entries[i + 1];
        EXPECT_EQ(e.offset, live[i].offset);
        EXPECT_EQ(p.file.mid(e.offset, e.size), live[i].bytes);
    }
    // The optional is dereferenced unchecked, so this may be called only for tags the fixture is
    // known to contain.
    auto payload = [&](TChunkTag t) { return ChunkPayload(p.file, *c.chunks.Selected(t)); };
    EXPECT_EQ(payload(TChunkTag::ParamImp), p.paramImp);
    EXPECT_EQ(payload(TChunkTag::Coupes), p.coupes);
    EXPECT_EQ(payload(TChunkTag::Bib), p.bib);
    EXPECT_EQ(payload(TChunkTag::Sty), p.sty);
    EXPECT_EQ(payload(TChunkTag::Cfg), p.cfg);
    EXPECT_EQ(payload(TChunkTag::Csf), p.csf);
    EXPECT_FALSE(c.chunks.Selected(TChunkTag::Itineraires));
    // Six payloads are compared above; the seventh chunk is the index itself.
    EXPECT_EQ(c.chunks.met.size(), 7u);
    // What remains after the chunks is exactly the fixed part and the record area.
    const auto& last = p.records.back();
    // The first chunk must start right where the last record ends, with no gap and no overlap.
    EXPECT_EQ(c.chunks.recordAreaEnd, last.offset + last.bytes.size());
}

// A damaged print-settings chunk shorter than its record, before the library
// and style chunks: its bytes fill the start of the settings, the rest stays
// zero, and nothing past the chunk's payload is read.
TEST(ProjectFileContainer, AShortPrintSettingsChunkFillsOnlyItsBytes)
{
    TProjectFileWriter w;
    w.SetFixedPart(MakeFixedPart({}));
    w.AppendChunk(TChunkTag::ParamImp, QByteArray(16, '\1'));
    w.AppendChunk(TChunkTag::Bib, "library");
    w.AppendChunk(TChunkTag::Sty, "styles");
    const QByteArray file = w.Data();
    const auto c = ReadProjectContainer(file, kRefuse);
    ASSERT_TRUE(c.chunks.Selected(TChunkTag::ParamImp).has_value());
    const TOptPrintAfr settings = PrintSettingsFromChunk(ChunkPayload(file, *c.chunks.Selected(TChunkTag::ParamImp)));
    // Comparing raw bytes also covers padding and fields that have no name here.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&settings);
    for (size_t i = 0; i < sizeof settings; ++i)
        ASSERT_EQ(bytes[i], i < 16 ? 1 : 0) << "byte " << i;
    // A payload longer than the record gives the record's bytes only.
    const TOptPrintAfr whole = PrintSettingsFromChunk(QByteArray(int(sizeof(TOptPrintAfr)) + 8, '\2'));
    // The last byte of the record being 2 shows that the copy reached the end of the record before
    // the 8 surplus bytes were cut off.
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&whole)[sizeof whole - 1], 2);
    const TOptPrintAfr none = PrintSettingsFromChunk(QByteArray());
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&none)[0], 0);
}

// No index is present, so free slots are found by the walk itself and appear at their place
// between the records, not at the front.
TEST(ProjectFileContainer, WalkWithoutIndexReadsRecordsAndFreeSlotsInFileOrder)
{
    const auto p = BuildFixtureProject(false);
    const auto c = ReadProjectContainer(p.file, kRefuse);
    EXPECT_FALSE(c.area.fromIndex);
    ExpectSameSlots(p, p.file, c.area, true);
}

TEST(ProjectFileContainer, CompactingSaveKeepsLiveRecordsOnly)
{
    const auto p = BuildFixtureProject(false);
    const auto c = ReadProjectContainer(p.file, kRefuse);
    TProjectFileWriter w;
    // The fixed part is taken over unchanged, record counters included, and the second read must
    // accept it although free slots are no longer copied.
    w.SetFixedPart(p.file.left(kFixedPartSize));
    for (const auto& e : c.area.entries)
        if (!e.free) {
            // Records held in memory may still carry the link of a slot they were once in.
            QByteArray record = p.file.mid(e.offset, e.size);
            // Any nonzero link would do: AppendLiveRecord has to clear it, which the last loop
            // checks, while the byte comparison shows that the rest of the record is untouched.
            const int32_t staleLink = 4242;
            std::memcpy(record.data() + offsetof(TDebRec, LibreS), &staleLink, sizeof staleLink);
            w.AppendLiveRecord(record);
        }
    w.AppendChunk(TChunkTag::ParamImp, p.paramImp);
    const auto c2 = ReadProjectContainer(w.Data(), kRefuse);
    ExpectSameSlots(p, w.Data(), c2.area, false);
    for (const auto& e : c2.area.entries)
        EXPECT_EQ(e.header.LibreS, 0);
}

TEST(ProjectFileContainer, FileWithoutChunksIsAllRecordArea)
{
    auto p = BuildFixtureProject(false);
    const auto& last = p.records.back();
    // Cutting at the end of the last record removes all chunks at once; this relies on the fixture
    // listing its records in file order.
    const QByteArray bare = p.file.left(last.offset + last.bytes.size());
    const auto c = ReadProjectContainer(bare, kRefuse);
    EXPECT_TRUE(c.chunks.met.empty());
    EXPECT_EQ(c.chunks.recordAreaEnd, bare.size());
    ExpectSameSlots(p, bare, c.area, true);
}

// Trailers hold either the chunk's start or its length, and duplicates are settled differently for
// each kind. Scanning back from the end meets "new styles" before "old styles" and keeps the first
// met, but for Coupes it meets "second" before "first" and keeps the last met. The views chunk
// must not stop the scan, or the chunks before it would be lost.
TEST(ProjectFileContainer, StartChunkNearestToTheEndWinsLengthChunkNearestToStart)
{
    TProjectFileWriter w;
    w.SetFixedPart(MakeFixedPart({}));
    w.AppendChunk(TChunkTag::Coupes, "first");
    w.AppendChunk(TChunkTag::Sty, "old styles");
    w.AppendChunk(TChunkTag::Coupes, "second");
    w.AppendChunk(TChunkTag::Sty, "new styles");
    w.AppendChunk(TChunkTag::VuesChemins, "ignored views");
    w.AppendChunk(TChunkTag::Dev, "devices");
    const auto scan = ScanChunks(w.Data());
    EXPECT_EQ(ChunkPayload(w.Data(), *scan.Selected(TChunkTag::Sty)), "new styles");
    EXPECT_EQ(ChunkPayload(w.Data(), *scan.Selected(TChunkTag::Coupes)), "first");
    EXPECT_EQ(ChunkPayload(w.Data(), *scan.Selected(TChunkTag::Dev)), "devices");
    // No record was appended, so the area is empty and ends where the fixed part does.
    EXPECT_EQ(scan.recordAreaEnd, kFixedPartSize);
}

TEST(ProjectFileContainer, UnknownTrailerEndsChunkHandling)
{
    TProjectFileWriter w;
    w.SetFixedPart(MakeFixedPart({}));
    w.AppendChunk(TChunkTag::Cfg, "cfg");
    // The explicit length keeps the zero bytes of the literal: four for the tag, four for the
    // value. As the scan starts at the end of the file, this trailer hides the valid Cfg chunk in
    // front of it, and the whole file counts as record area.
    w.Data().append("ABCD\x05\0\0\0", 8);
    const auto scan = ScanChunks(w.Data());
    EXPECT_TRUE(scan.met.empty());
    EXPECT_EQ(scan.recordAreaEnd, w.Data().size());
}

TEST(ProjectFileContainer, BadSignatureIsRefused)
{
    auto p = BuildFixtureProject();
    // The last variant differs from a good signature in its fourth byte only, so all four bytes
    // have to be compared.
    for (const QByteArray& sig : {QByteArray("kW4\0", 4), QByteArray("PAC\0", 4), QByteArray("kW5X", 4)}) {
        QByteArray f = p.file;
        f.replace(0, 4, sig);
        EXPECT_THROW(ReadProjectContainer(f, kRefuse), EFerBadFile);
    }
    // Three bytes are too few to hold a signature, and must be refused rather than read past.
    EXPECT_THROW(ReadProjectContainer(QByteArray("kW5"), kRefuse), EFerBadFile);
}

TEST(ProjectFileContainer, TruncatedFixedPartIsRefused)
{
    auto p = BuildFixtureProject();
    EXPECT_THROW(ReadProjectContainer(p.file.left(kFixedPartSize - 1), kRefuse), EFerBadFile);
    // The signature is still intact in these 100 bytes, so the refusal must come from the length.
    EXPECT_THROW(ReadProjectContainer(p.file.left(100), kRefuse), EFerBadFile);
}

TEST(ProjectFileContainer, TrailersPointingOutsideTheFileAreRefused)
{
    struct Case {
        const char* tag;
        int32_t value;
    };
    const Case cases[] = {
        {"QMI", 7},       // length below its own trailer
        {"QMI", 1 << 30}, // length beyond the file
        {"QMI", -5},
        {"EPC", kFixedPartSize + 100}, // length reaching into the fixed part
        {"Sty", kFixedPartSize - 1},   // start inside the fixed part
        {"Cfg", 1 << 30},              // start after the trailer
        {"$CsF", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        TProjectFileWriter w;
        w.SetFixedPart(MakeFixedPart({}));
        // Filler of 40 bytes plus the 8-byte trailer leaves room for lengths from 8 to 48, so the
        // values above are refused for themselves and not for want of space.
        w.Data().append(QByteArray(40, 'x'));
        // Zero-filled so that a three-letter tag gets a zero fourth byte.
        char trailer[8] = {};
        std::memcpy(trailer, c.tag, strlen(c.tag));
        std::memcpy(trailer + 4, &c.value, 4);
        w.Data().append(trailer, 8);
        EXPECT_THROW(ScanChunks(w.Data()), EFerBadFile);
    }
}

TEST(ProjectFileContainer, EmptyIndexChunkCountsAsNoIndex)
{
    auto p = BuildFixtureProject(false);
    TProjectFileWriter w(p.file);
    // Trusting an index with no entries would make the project look empty, so the reader must fall
    // back to walking the area.
    w.AppendChunk(TChunkTag::Index, {});
    const auto c = ReadProjectContainer(w.Data(), kRefuse);
    EXPECT_FALSE(c.area.fromIndex);
    ExpectSameSlots(p, w.Data(), c.area, true);
}

TEST(ProjectFileContainer, BusbarRecordIsSteppedOverWithBoardSize)
{
    TProjectFileWriter w;
    // One counter is set but two records are appended, and both must come back.
    w.SetFixedPart(MakeFixedPart({1, 0, 0, 0, 0, 0, 0}));
    w.AppendRecord(MakeRecord(kRecJdb, 1));
    const auto cirOffset = w.AppendRecord(MakeRecord(2, 2));
    const auto c = ReadProjectContainer(w.Data(), kRefuse);
    ASSERT_EQ(c.area.entries.size(), 2u);
    EXPECT_EQ(c.area.entries[0].size, 6657);
    // The second record is found only if the step over the first is exactly 6657 bytes.
    EXPECT_EQ(c.area.entries[1].offset, cirOffset);
}

TEST(ProjectFileContainer, GarbageBeforeARecordIsResynchronised)
{
    TProjectFileWriter w;
    w.SetFixedPart(MakeFixedPart({1, 0, 1, 0, 0, 0, 0}));
    w.AppendRecord(MakeRecord(kRecTab, 1));
    w.Data().append(QByteArray(13, '\x7F')); // a header of no known type
    const auto cir = w.AppendRecord(MakeRecord(5, 2));
    // The refusing policy shows that skipping to the next record mark is not reported as a stream
    // error; the 13 bytes simply produce no entry.
    const auto c = ReadProjectContainer(w.Data(), kRefuse);
    ASSERT_EQ(c.area.entries.size(), 2u);
    EXPECT_EQ(c.area.entries[1].offset, cir);
}

TEST(ProjectFileContainer, UnreadableAreaAsksAndKeepsWhatWasRead)
{
    TProjectFileWriter w;
    // The counters promise two records while one follows, which makes the reader look on into the
    // zero bytes.
    w.SetFixedPart(MakeFixedPart({2, 0, 0, 0, 0, 0, 0}));
    w.AppendRecord(MakeRecord(1, 1));
    w.Data().append(QByteArray(20, '\0')); // no "$DR$" anywhere after
    int asked = 0;
    // The comma expression counts the call and then answers true, so one question is expected for
    // one damaged place.
    const auto c = ReadProjectContainer(w.Data(), [&](int64_t) { return ++asked, true; });
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(c.area.streamError);
    EXPECT_EQ(c.area.entries.size(), 1u);
    EXPECT_THROW(ReadProjectContainer(w.Data(), kRefuse), EFerFile);
}

TEST(ProjectFileContainer, TruncatedLastRecordIsAStreamErrorNotARead)
{
    auto p = BuildFixtureProject(false);
    const auto& last = p.records.back();
    // One byte is missing from the last record, so it must be dropped whole while those before it
    // are kept.
    const QByteArray cut = p.file.left(last.offset + last.bytes.size() - 1);
    const auto c = ReadProjectContainer(cut, kKeep);
    EXPECT_TRUE(c.area.streamError);
    EXPECT_EQ(c.area.entries.size(), p.records.size() - 1);
}

TEST(ProjectFileContainer, LiveFreeSlotAndBlockCodesAreRefused)
{
    for (uint8_t code : {kRecLibre, kRecSchType}) {
        TProjectFileWriter w;
        w.SetFixedPart(MakeFixedPart({1, 0, 0, 0, 0, 0, 0}));
        w.AppendRecord(MakeRecord(code, 1));
        // The keeping policy is used on purpose: these codes on a live record throw even when the
        // caller is willing to keep a partial result.
        EXPECT_THROW(ReadProjectContainer(w.Data(), kKeep), EFerFile) << int(code);
    }
}

TEST(ProjectFileContainer, IndexEntriesOutsideTheAreaAreNotFollowed)
{
    auto p = BuildFixtureProject(false);
    TProjectFileWriter w(p.file);
    // Appending the index behind the existing chunks does not move the end of the record area, so
    // this value stays valid for the new file.
    const auto areaEnd = static_cast<int32_t>(ScanChunks(p.file).recordAreaEnd);
    w.AppendChunk(TChunkTag::Index, BuildIndexPayload({
                                        {100, 3, true},          // free slot inside the fixed part: dropped
                                        {areaEnd + 50, 3, true}, // free slot past the end: dropped
                                        {p.records[0].offset, p.records[0].type, false},
                                        {areaEnd - 10, kRecTab, false}, // record running past the end
                                    }));
    const auto c = ReadProjectContainer(w.Data(), kKeep);
    // The error comes from the live record, which has only 10 bytes left before the area ends. The
    // valid record listed before it is kept.
    EXPECT_TRUE(c.area.streamError);
    ASSERT_EQ(c.area.entries.size(), 1u);
    EXPECT_EQ(c.area.entries[0].offset, p.records[0].offset);
}

TEST(ProjectFileContainer, IndexListsRecordsOutOfFileOrder)
{
    auto p = BuildFixtureProject(false);
    TProjectFileWriter w(p.file);
    // Only listed records are reported, in the order listed: the fixture's record 1 is left out
    // and does not come back.
    w.AppendChunk(TChunkTag::Index, BuildIndexPayload({{p.records[2].offset, p.records[2].type, false},
                                                       {p.records[0].offset, p.records[0].type, false}}));
    const auto c = ReadProjectContainer(w.Data(), kRefuse);
    ASSERT_EQ(c.area.entries.size(), 2u);
    EXPECT_EQ(c.area.entries[0].offset, p.records[2].offset);
    EXPECT_EQ(c.area.entries[1].offset, p.records[0].offset);
}

TEST(ProjectFileContainer, IndexedFreeSlotOverALiveRecordIsNotChained)
{
    auto p = BuildFixtureProject(false);
    TProjectFileWriter w(p.file);
    const auto& live = p.records[1];
    // The free slot is listed before the record it lies in, so the overlap can be judged only once
    // the live records are known. It is then dropped without a stream error, as the refusing
    // policy shows.
    w.AppendChunk(TChunkTag::Index, BuildIndexPayload({
                                        {live.offset + 100, 3, true}, // inside a live record
                                        {live.offset, live.type, false},
                                    }));
    const auto c = ReadProjectContainer(w.Data(), kRefuse);
    ASSERT_EQ(c.area.entries.size(), 1u);
    EXPECT_FALSE(c.area.entries[0].free);
}

// A damaged index that lists one free slot twice, or two overlapping free
// slots, would hand one place of the file to two records.
TEST(ProjectFileContainer, IndexedFreeSlotsOverlappingEachOtherAreChainedOnce)
{
    auto p = BuildFixtureProject(false);
    TProjectFileWriter w(p.file);
    const auto& slot = p.records[1];
    w.AppendChunk(TChunkTag::Index, BuildIndexPayload({
                                        {slot.offset, slot.type, true},
                                        {slot.offset, slot.type, true},       // listed twice
                                        {p.records[0].offset, kRecTab, true}, // runs into the first
                                    }));
    // The live records are not listed: the slot above is the only one in use.
    const auto c = ReadProjectContainer(w.Data(), kRefuse);
    // Of three listed slots one remains, at the offset listed first, although the dropped
    // board-type slot starts lower in the file.
    ASSERT_EQ(c.area.entries.size(), 1u);
    EXPECT_TRUE(c.area.entries[0].free);
    EXPECT_EQ(c.area.entries[0].offset, slot.offset);
}

TEST(ProjectFileContainer, IndexListingOneRecordTwiceIsAStreamError)
{
    auto p = BuildFixtureProject(false);
    TProjectFileWriter w(p.file);
    const auto& live = p.records[1];
    w.AppendChunk(TChunkTag::Index, BuildIndexPayload({
                                        {live.offset, live.type, false},
                                        {live.offset, live.type, false},
                                        {p.records[0].offset, p.records[0].type, false},
                                    }));
    // Unlike a repeated free slot, which is dropped quietly, a repeated live record goes to the
    // error policy.
    EXPECT_THROW(ReadProjectContainer(w.Data(), kRefuse), EFerFile);
    const auto c = ReadProjectContainer(w.Data(), kKeep);
    EXPECT_TRUE(c.area.streamError);
    // The walk stops at the repeat, so the third entry is not read although it is valid in itself.
    ASSERT_EQ(c.area.entries.size(), 1u);
    EXPECT_EQ(c.area.entries[0].offset, live.offset);
}

// A damaged index whose walk ends early (the rest kept) still checks its free
// slots, which come first, against the records read.
TEST(ProjectFileContainer, FreeSlotsAreCheckedWhenAnIndexedWalkEndsEarly)
{
    auto p = BuildFixtureProject(false);
    TProjectFileWriter w(p.file);
    const auto areaEnd = static_cast<int32_t>(ScanChunks(p.file).recordAreaEnd);
    const auto& live = p.records[1];
    w.AppendChunk(TChunkTag::Index, BuildIndexPayload({
                                        {p.records[0].offset, kRecTab, true}, // runs into the live record
                                        {live.offset, live.type, false},
                                        {areaEnd - 10, kRecTab, false}, // ends the walk
                                    }));
    // The third entry ends the walk with only 10 bytes left in the area. Without the overlap check
    // after that, the result would hold two entries sharing bytes, the free slot and the live
    // record.
    const auto c = ReadProjectContainer(w.Data(), kKeep);
    EXPECT_TRUE(c.area.streamError);
    ASSERT_EQ(c.area.entries.size(), 1u);
    EXPECT_FALSE(c.area.entries[0].free);
    EXPECT_EQ(c.area.entries[0].offset, live.offset);
}
