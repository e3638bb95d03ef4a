// A small project built from real records goes through the container, the
// record lists and both save orders, and comes back byte for byte.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/record_index.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "project_fixture.h"
#include "platform/testing/test_application.h"
#include "studies/routes/list_chemins.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

#include <map>

using namespace fer;
using namespace fer::test;

namespace {

// Builds a small project file in memory from records of each kind plus one deleted slot, loads it
// into a project window's lists, and writes it again in both save orders. The fixture remembers
// each live record's bytes by offset, which lets the fast save be checked in place. The compacting
// save moves records, so it is checked by sequence instead. A test calls Open first, because the
// index and the save order are built from the loaded lists. Bytes stamps the header on a record
// before copying its memory, so each helper's type ends up in the file.
template <typename R>
QByteArray Bytes(R rec, uint8_t type)
{
    rec.DebR = MakeDebRec(type);
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// The GUID is derived from the reference, "TD1" giving "{G-TD1}", which is how the ASI record in
// SetUp points to its board. Passing kRecTransfo makes a transformer of the same layout.
QByteArray Board(const QString& rep, const QString& amont, uint8_t type = kRecTab)
{
    TRecTab t{};
    t.TabData.RepTab.setText(rep);
    t.TabData.CircAmontN.setText(amont);
    t.TabEx.GUID.setText("{G-" + rep + "}");
    return Bytes(t, type);
}

// The type goes both into the record's data and into its header; the header's is what the loading
// sorts by.
QByteArray Circuit(const QString& rep, const QString& tab, uint8_t type)
{
    TRecCir c{};
    c.DataSais.RepCir.setText(rep);
    c.DataSais.TabAmont.setText(tab);
    c.DataSais.TypRecepteur = type;
    c.DataSais.ModeCir = 1;
    return Bytes(c, type);
}

// Reads the records of a file into the project window's lists, as opening does.
void Load(TMDIChild& child, const QByteArray& file, const TAreaWalk& walk)
{
    // The lists are filled in the initializing state and the window becomes operational only at
    // the end; a test expects it to be unmodified after that.
    child.SetDocState(tsInitialize);
    for (const auto& e : walk.entries) {
        // A free slot goes to the free list with its header and offset, and must not reach the
        // record lists, which would count a deleted circuit as live.
        if (e.free) {
            child.ListeLibre().MajIdx(e.header, e.offset, tcl_Add);
            continue;
        }
        QByteArray rec = file.mid(e.offset, e.size);
        void* p = rec.data();
        // The ranges are tested in rising order, so the second branch sees only types above
        // kRecCirLast. Count() + 1 appends at the end, as list positions start at 1.
        if (e.type <= kRecCirLast)
            child.Circuits().MajIdx(child.Circuits().Count() + 1, e.offset, p);
        else if (e.type <= kRecCirAssJdb)
            child.CircuitsAsso().MajIdx(child.CircuitsAsso().Count() + 1, e.offset, p);
        else if (e.type == kRecTab || e.type == kRecTransfo)
            child.Tableaux().MajIdx(child.Tableaux().Count() + 1, e.offset, p);
        else if (e.type == kRecKan)
            child.KanaPrefs().MajIdx(child.KanaPrefs().Count() + 1, e.offset, p);
        else if (e.type == kRecChem)
            child.Chemins().MajIdx(child.Chemins().Count() + 1, e.offset, p);
        else if (e.type == kRecIndice)
            child.Indices().MajIdx(child.Indices().Count() + 1, e.offset, p);
        else if (e.type == kRecASI)
            child.AsiList().MajIdx(child.AsiList().Count() + 1, e.offset, p);
    }
    child.SetDocState(tsOperational);
}

struct RoundTrip : ::testing::Test {
    QTemporaryDir dir;
    QByteArray original;
    std::map<int32_t, QByteArray> liveRecords; // offset -> bytes
    // Offset of the one deleted slot; it is left out of liveRecords.
    int32_t freeSlot = 0;
    QByteArray sty = "STY styles", cfg = QByteArray(500, 'c'), bib = QByteArray(300, 'b');

    void SetUp() override
    {
        platform::test_support::app();
        TProjectFileWriter w;
        // The numbers agree with the records below: 3 circuits, 1 associated circuit, 3 boards
        // with the transformer among them, and one of each other kind.
        w.SetFixedPart(MakeFixedPart({3, 1, 3, 1, 1, 1, 1}));
        TRecIndice ind{};
        ind.Data.Indice.setText("A");
        ind.Data.Objet.setText("Première émission");
        ind.Data.Date = 46000.5;
        TRecKan kan{};
        kan.KanData.RepKan.setText("CP1");
        kan.KanData.CircAmontKan.setText("C3");
        TRecChem chem{};
        chem.ChemData.Tenant.setText("TGBT");
        chem.ChemData.Aboutissant.setText("TD1");
        TRecASI asi{};
        asi.AsiData.GUIDTab.setText("{G-TD1}");
        asi.AsiData.ASI_Repere.setText("ASI1");
        // Shares the name C1 with an ordinary circuit but belongs to TD1, so the two are told
        // apart only by their lists and boards.
        QByteArray ass = Circuit("C1", "TD1", kRecCirAss);
        const QByteArray records[] = {Bytes(ind, kRecIndice),
                                      Board("TGBT", ""),
                                      Circuit("C1", "TGBT", 6),
                                      Board("TD1", "C1"),
                                      Circuit("C2", "TD1", 3),
                                      Board("TR1", "C4", kRecTransfo),
                                      ass,
                                      Bytes(kan, kRecKan),
                                      Circuit("C3", "TGBT", 7),
                                      Bytes(asi, kRecASI),
                                      Bytes(chem, kRecChem)};
        for (const auto& r : records) {
            const int32_t at = w.AppendRecord(r);
            liveRecords[at] = r;
            // Byte 8 of a record is its type, and 3 is that of C2. The dead slot thus lies between
            // live records, where dropping it moves those that follow.
            if (r.at(8) == 3) { // a deleted circuit's slot after the lighting circuit
                QByteArray dead = Circuit("OLD", "TD1", 5);
                const TDebRec h = MakeDebRec(5, -1);
                // Only the header is overwritten; the -1 in it makes the slot free while its type
                // stays 5.
                std::memcpy(dead.data(), &h, sizeof h);
                freeSlot = w.AppendRecord(dead);
            }
        }
        w.AppendChunk(TChunkTag::ParamImp, QByteArray(kSizeOptPrintAfr, '\1'));
        w.AppendChunk(TChunkTag::Bib, bib);
        w.AppendChunk(TChunkTag::Sty, sty);
        w.AppendChunk(TChunkTag::Cfg, cfg);
        original = w.Data();
    }

    // Returns the window and fills `c` with what was read from the container. The work file
    // receives the start of the project up to the end of the record area, so an offset means the
    // same in both. A second Open in one test rewrites that same work file.
    std::unique_ptr<TMDIChild> Open(const QByteArray& file, TProjectContainer& c)
    {
        c = ReadProjectContainer(file, {});
        auto child = std::make_unique<TMDIChild>();
        child->SetTmpFileName(dir.filePath("work.tmp"));
        QFile f(child->TmpFileName());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(file.left(c.chunks.recordAreaEnd));
        f.close();
        Load(*child, file, c.area);
        return child;
    }
};

} // namespace

TEST_F(RoundTrip, ListsHoldEveryRecord)
{
    TProjectContainer c;
    auto child = Open(original, c);
    EXPECT_EQ(child->Circuits().Count(), 3);
    EXPECT_EQ(child->CircuitsAsso().Count(), 1);
    EXPECT_EQ(child->Tableaux().Count(), 3);
    EXPECT_EQ(child->KanaPrefs().Count(), 1);
    EXPECT_EQ(child->Chemins().Count(), 1);
    EXPECT_EQ(child->Indices().Count(), 1);
    EXPECT_EQ(child->AsiList().Count(), 1);
    EXPECT_EQ(child->ListeLibre().libre1, freeSlot);
    // Lists keep the file's order, so TR1, the last board written, is third.
    EXPECT_EQ(child->Tableaux().GetIdx(3)->Recept, kRecTransfo);
    EXPECT_EQ(child->Indices().GetIdx(1)->Ind.Objet.text(), "Première émission");
    // The lookup ignores case: the record holds "{G-TD1}".
    EXPECT_EQ(child->AsiList().NoItemByGUID("{g-td1}"), 1);
    // The associated list's first entry is reported as 32768 (0x8000) and not as 1, which keeps it
    // apart from ordinary circuit numbers.
    EXPECT_EQ(child->CircuitsAsso().NoItem("C1", "TD1"), 32768);
    EXPECT_FALSE(child->AffModified());
}

TEST_F(RoundTrip, FastSaveKeepsTheAreaAndWritesAnIndex)
{
    TProjectContainer c;
    auto child = Open(original, c);
    // NOWHERE matches no distribution and must add no entry: the total stays at 1 free slot plus
    // 11 live records.
    const QStringList tabs{"TGBT", "CP1", "TD1", "TR1", "NOWHERE"};
    const auto entries = BuildRecordIndexEntries(*child, tabs);
    ASSERT_EQ(entries.size(), 1u + 11u);
    EXPECT_TRUE(entries[0].free);
    EXPECT_EQ(entries[0].offset, freeSlot);
    EXPECT_EQ(entries[0].type, 5);
    // The record area is taken over unchanged, free slot included, and the chunks are appended
    // after it.
    TProjectFileWriter w(original.left(c.chunks.recordAreaEnd));
    w.AppendChunk(TChunkTag::ParamImp, QByteArray(kSizeOptPrintAfr, '\1'));
    w.AppendChunk(TChunkTag::Bib, bib);
    w.AppendChunk(TChunkTag::Sty, sty);
    w.AppendChunk(TChunkTag::Cfg, cfg);
    w.AppendChunk(TChunkTag::Index, BuildIndexPayload(entries));
    TProjectContainer saved;
    auto reopened = Open(w.Data(), saved);
    // Shows that the entries came from the index just written and not from walking the records.
    EXPECT_TRUE(saved.area.fromIndex);
    EXPECT_EQ(saved.chunks.recordAreaEnd, c.chunks.recordAreaEnd);
    for (const auto& e : saved.area.entries) {
        if (!e.free) {
            EXPECT_EQ(w.Data().mid(e.offset, e.size), liveRecords.at(e.offset)) << e.offset;
        }
    }
    // Distributions in tab order: TGBT, CP1, TD1, TR1.
    std::vector<uint8_t> types;
    // Entry 0 is the free slot and 1 to 5 are other records; the four distributions hold places 6
    // to 9.
    for (size_t i = 6; i < 10; ++i)
        types.push_back(saved.area.entries[i].type);
    EXPECT_EQ(types, (std::vector<uint8_t>{kRecTab, kRecKan, kRecTab, kRecTransfo}));
    EXPECT_EQ(ChunkPayload(w.Data(), *saved.chunks.Selected(TChunkTag::Sty)), sty);
    EXPECT_EQ(ChunkPayload(w.Data(), *saved.chunks.Selected(TChunkTag::Cfg)), cfg);
    EXPECT_EQ(reopened->ListeLibre().libre1, freeSlot);
}

// Distributions without a tab (hidden tabs, or a tab strip not yet built) are
// still indexed, after those with one, each once: a fast save must not lose them.
TEST_F(RoundTrip, TheIndexKeepsDistributionsThatHaveNoTab)
{
    TProjectContainer c;
    auto child = Open(original, c);
    // TD1 is named twice in the first case but indexed once; the distributions not named follow in
    // list order.
    const std::pair<QStringList, std::vector<uint8_t>> cases[] = {
        {{"TD1", "TD1", "CP1"}, {kRecTab, kRecKan, kRecTab, kRecTransfo}}, // TD1, CP1, then TGBT, TR1
        {{}, {kRecTab, kRecTab, kRecTransfo, kRecKan}},                     // list order: boards, then trunkings
    };
    for (const auto& [tabs, expected] : cases) {
        SCOPED_TRACE(tabs.join(",").toStdString());
        const auto entries = BuildRecordIndexEntries(*child, tabs);
        ASSERT_EQ(entries.size(), 1u + 11u);
        std::vector<uint8_t> types;
        std::set<int32_t> offsets;
        for (size_t i = 6; i < 10; ++i) {
            types.push_back(entries[i].type);
            offsets.insert(entries[i].offset);
        }
        EXPECT_EQ(types, expected);
        // Types alone cannot tell TGBT from TD1, both being kRecTab. Four different offsets prove
        // that none is repeated and none lost.
        EXPECT_EQ(offsets.size(), 4u);
    }
}

TEST_F(RoundTrip, CompactingSaveDropsFreeSlotsAndKeepsEveryRecord)
{
    TProjectContainer c;
    auto child = Open(original, c);
    TProjectFileWriter w;
    w.SetFixedPart(original.left(kFixedPartSize));
    QByteArrayList expected;
    // The order comes from the lists, which do not hold the free slot. Each record's bytes are
    // kept in that order for comparison, since its offset changes.
    for (const auto& e : CompactingRecordOrder(*child)) {
        const QByteArray rec = original.mid(e.offset, TAfrListItems::SizeRec(e.type));
        expected << rec;
        w.AppendLiveRecord(rec);
    }
    w.AppendChunk(TChunkTag::Sty, sty);
    // No index chunk was appended, so the entries come from the record area itself, in the order
    // written.
    const auto saved = ReadProjectContainer(w.Data(), {});
    ASSERT_EQ(saved.area.entries.size(), 11u);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const auto& e = saved.area.entries[i];
        EXPECT_FALSE(e.free);
        EXPECT_EQ(w.Data().mid(e.offset, e.size), expected[i]);
    }
    EXPECT_EQ(saved.area.entries[0].type, kRecIndice);
    EXPECT_EQ(saved.area.entries.back().type, kRecChem);
    // The area shrinks by exactly one circuit record, the size of the deleted slot.
    EXPECT_EQ(saved.chunks.recordAreaEnd, c.chunks.recordAreaEnd - kSizeRecCir); // the free slot is gone
}
