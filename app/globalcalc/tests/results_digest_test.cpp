// Every figure a silent global calculation writes, pinned as digests: the two
// shipped samples, a 500-circuit tree written by the sample writer and the
// benchmarks' generated projects. A change that only makes the calculation
// faster leaves every digest as it is; a change that moves a figure on
// purpose puts the new digest here and says which rule moved it.
#include "sample_sizing_fixture.h"

#include "../../projectwindow/bench/sized_project.h"
#include "../../projectwindow/bench/tree_description.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/sample_project.h"
#include "records/rec_kan.h"
#include "services/folders.h"
#include "upstream/install_upstream.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace fer;
using namespace fer::test;

namespace {

// FNV-1a over bytes.
struct TDigest {
    uint64_t h = 1469598103934665603ull;
    void Add(const void* data, size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    }
    // A record's bytes after its head, but for the GUID made at the record's
    // creation and the dates of its last changes (`skipped`: offset, size).
    template <typename R>
    void AddRecord(const R& rec, std::initializer_list<std::pair<size_t, size_t>> skipped)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&rec);
        std::vector<bool> keep(sizeof rec, true);
        for (size_t i = 0; i < sizeof(TDebRec); ++i)
            keep[i] = false;
        for (const auto& [offset, size] : skipped)
            for (size_t i = offset; i < offset + size; ++i)
                keep[i] = false;
        for (size_t i = 0; i < sizeof rec; ++i)
            if (keep[i])
                Add(bytes + i, 1);
    }
};

// Every circuit, board and busbar trunking record of the project as it stands.
uint64_t RecordsDigest(TMDIChild& doc)
{
    TDigest d;
    for (int i = 1; i <= doc.Circuits().Count(); ++i) {
        TRecCir r{};
        EXPECT_TRUE(doc.LitCir(i, r));
        d.AddRecord(r, {{offsetof(TRecCir, CirEx) + offsetof(TCirEx, GUID), sizeof r.CirEx.GUID},
                        {offsetof(TRecCir, DataHors) + offsetof(TCirDataHors, CirModif), 3 * sizeof(TDateTime)}});
    }
    for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
        TRecTab t{};
        EXPECT_TRUE(doc.LitTab(i, t));
        d.AddRecord(t, {{offsetof(TRecTab, TabEx) + offsetof(TTabEx, GUID), sizeof t.TabEx.GUID},
                        {offsetof(TRecTab, HorsData) + offsetof(TTabHorsData, TabModif), sizeof(TDateTime)}});
    }
    for (int i = 1; i <= doc.KanaPrefs().Count(); ++i) {
        TRecKan k{};
        EXPECT_TRUE(doc.LitKan(i, k));
        d.AddRecord(k, {{offsetof(TRecKan, KanEx) + offsetof(TKanEx, GUID), sizeof k.KanEx.GUID},
                        {offsetof(TRecKan, HorsData) + offsetof(TKanHorsData, KanModif), sizeof(TDateTime)}});
    }
    return d.h;
}

struct ResultsDigest : SampleSizing {
    // The program's defaults too, as the installed program reads them.
    QStringList ConfigFiles() const override { return SampleSizing::ConfigFiles() << QStringLiteral("Pravelo.wpa"); }
    QString CopyShipped(const char* name)
    {
        const QString p = dir.filePath(QStringLiteral("%1.afr").arg(QLatin1String(name)));
        QFile::remove(p);
        EXPECT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/%1.afr").arg(QLatin1String(name)), p));
        return p;
    }
    QString WriteTree(int finals)
    {
        const QString ini = dir.filePath(QStringLiteral("tree%1.ini").arg(finals));
        QFile f(ini);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bench::TreeDescription(finals).toUtf8());
        f.close();
        const QString afr = dir.filePath(QStringLiteral("tree%1.afr").arg(finals));
        QString error;
        EXPECT_TRUE(WriteSampleProject(ini, afr, QString(), &error)) << error.toStdString();
        return afr;
    }
};

constexpr const char* kMoved = "a figure moved: a change meant to move it gives the new digest here, with the rule";

TEST_F(ResultsDigest, TheShippedSamplesAndAWrittenTreeCalculateToTheirDigests)
{
    struct Case {
        const char* name;
        uint64_t digest, again;
    } cases[] = {
        // The boards' current sums are taken at the start of a run: its
        // first run gives the figures a second gives. The samples are written
        // through a save, which balances their phases: their single-phase
        // circuits spread and their boards' phase currents written.
        // The minimum fault currents rounded to the nearest step (they were
        // rounded down), the breakers' let-through energy starting at their
        // band's own, and the balancing's powers in the balance unit (kW, at
        // the board's power factor) outside a calculation as inside it.
        // The selectivity limit of bands that keep apart up to the end of the
        // downstream one is the upstream's instantaneous threshold, not that
        // end: C6 and C7 of TD1, 150 and 180 A become 252 A in Exemple, 150 and
        // 300 A become 320 A in Exemple2.
        // The boards' per-phase and mean installed powers worked again from
        // the run's sums at the board's power factor, as the balancing works
        // them: TGBT's and TD1's mean installed power move by one float step
        // in Exemple (the sample kept them at its phases' power factor).
        // The supply's least fault current to the PE takes the HV network
        // once: its IDG and TGBT's IfMinN, 12 903.81 A, become 15 259.62 A,
        // the least phase-neutral current of the same loop (Exemple2's
        // network, in its given impedances, was counted once already).
        // The receivers' harmonic class "TH ≤ 15 %" (code 1, none before):
        // C3-C5 of Exemple, C5 of Exemple2, whose board feeder breaks three
        // poles (4P3D), no longer four.
        // The main board's device takes the voltage columns of its
        // breaking capacities (ColPdCNominal_N, ColPdCIT_N, ColPdC1TN_N,
        // UColPdC1TN_N), as a sub-board's takes its feeder's: TGBT's record
        // holds them, no figure of the dump moves.
        {"Exemple", 0xe26aff6dde8d588aull, 0xe26aff6dde8d588aull},
        {"Exemple2", 0x5c81aa7f909f5c41ull, 0x5c81aa7f909f5c41ull},
        // The written tree's feeders declared for what their boards draw, and
        // the tripping bands read with the files' bounds in their order (the
        // non-tripping first, the total-clearing second) and a breaker's plain
        // curves in amperes: the upstream clearing times and the selectivity
        // limits of the tree moved with them; its phases balanced by its save.
        // The same three rules moved the tree's figures. The limit rule above
        // moved its 70 final circuits' limits from 90 A (their bands' end) to
        // 500 A, with the selective lengths that follow from them. The boards'
        // powers worked again from the run's sums (above) moved its boards'.
        // Its supply's least fault current to the PE and its main board's
        // IfMinN move as Exemple's (the same supply).
        // Its main board's columns as the samples'.
        {"tree500", 0x5bb8cc3ebbe77e3aull, 0x5bb8cc3ebbe77e3aull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFile(QLatin1String(c.name) == QLatin1String("tree500") ? WriteTree(500) : CopyShipped(c.name));
        ASSERT_GT(doc->Circuits().Count(), 0);
        CalculGlobalAffaire(*doc, false, false);
        EXPECT_EQ(RecordsDigest(*doc), c.digest) << kMoved;
        // A second run starts from what the first wrote.
        CalculGlobalAffaire(*doc, false, false);
        EXPECT_EQ(RecordsDigest(*doc), c.again) << kMoved;
    }
}

// A written tree's boards are each fed by a feeder declared for what they
// draw: every board has current available, none is overloaded.
TEST_F(ResultsDigest, EveryBoardOfAWrittenTreeHasCurrentAvailable)
{
    OpenFile(WriteTree(500));
    CalculGlobalAffaire(*doc, false, false);
    ASSERT_EQ(doc->Tableaux().Count(), 50);
    for (int i = 1; i <= doc->Tableaux().Count(); ++i) {
        TRecTab t{};
        ASSERT_TRUE(doc->LitTab(i, t));
        EXPECT_GT(t.BilanData.SigmaITab, 0) << t.TabData.RepTab.text().toStdString();
        EXPECT_GE(t.BilanData.IDispoTab, 0) << t.TabData.RepTab.text().toStdString() << ": "
                                            << t.BilanData.IAutoriseTab << " A for " << t.BilanData.SigmaITab << " A";
    }
}

// A calculation made as one undo step and undone gives back every record as
// it was, byte for byte, and a run of a project freshly calculated again.
TEST_F(ResultsDigest, UndoAfterACalculationRestoresEveryRecordByteForByte)
{
    for (const char* name : {"Exemple", "tree500"}) {
        SCOPED_TRACE(name);
        OpenFile(QLatin1String(name) == QLatin1String("tree500") ? WriteTree(500) : CopyShipped(name));
        ASSERT_TRUE(doc->FProjectUndo);
        const QByteArray before = StoredCircuitsAndBoards(*doc);
        doc->BeginUndo(QStringLiteral("Calcul"));
        CalculGlobalAffaire(*doc, false, false);
        doc->EndUndo();
        ASSERT_NE(StoredCircuitsAndBoards(*doc), before) << "the run wrote its results";
        doc->FProjectUndo->Journal().Undo(1);
        EXPECT_TRUE(StoredCircuitsAndBoards(*doc) == before);
    }
}

// The digests the calculation benchmarks print for their generated projects.
TEST_F(ResultsDigest, TheBenchmarksGeneratedProjectsCalculateToTheDigestsTheyPrint)
{
    const QString config = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config");
    struct Case {
        int finals;
        uint64_t digest;
    // The minimum fault currents to the nearest step and the let-through energy
    // from the band's own moved them.
    } cases[] = {{50, 0xdcabcf18d19f6a01ull}, {500, 0x40157ad6c5f1d757ull}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finals);
        bench::TGeneratedProject p;
        bench::GenerateSizedProject(p, c.finals, config);
        for (int i = 1; i <= p.child.Circuits().Count(); ++i)
            p.child.Circuits().GetIdx(i)->Etat = 2;
        CalculGlobalAffaire(p.child, false, false);
        EXPECT_EQ(bench::ResultsDigest(p.child), c.digest) << kMoved;
    }
}

} // namespace
