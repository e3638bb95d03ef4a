// The calculation's rules held over projects edited at random: each case
// takes a shipped sample, makes a few edits drawn from a table of edit kinds
// (the supply's earthing system and conductors, its HV protection's clearing
// time, its transformer's power and number, a circuit's use, simultaneity,
// cos φ, consumption or length at 0, at a limit or within its range, a
// circuit moved to the other board), saves it and works it as the batch
// does; then
// - a second calculation of the saved project changes no figure of its dump
//   nor of its records;
// - the main board's least fault current is the loop its first circuit
//   starts from at the board (a length of 0), and a sub-board's is its
//   feeder's, under the project's group of standards or, for some cases,
//   under group B.
// The draws come from a fixed seed, case by case; a failure names the seed,
// the case and its edits. FERLAN_FUZZ_CASE=<n> runs case n alone.
#include "batch_work_fixture.h"
#include "earthing_conductors.h"
#include "fault_loop_at_board.h"
#include "stored_records.h"

#include "boards/list_distributions.h"
#include "calcrules/fault_loops.h"
#include "calcrules/max_fault_currents.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "editing/content_propagation.h"
#include "editing/recalc_marks.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"
#include "projectwindow/tree_circuit_drop.h"
#include "sources/source.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace fer;
using namespace fer::test;

namespace {

constexpr uint32_t kSeed = 20260117;
constexpr int kCases = 80;

// The draws of a case: a Mersenne twister (its sequence is the same with
// every library) and the mappings to ranges written here for the same reason.
struct TDraw {
    explicit TDraw(int no) : g(kSeed ^ (uint32_t(no) * 0x9E3779B9u)) {}
    std::mt19937 g;
    uint32_t Below(uint32_t n) { return g() % n; }
    // A value within [lo, hi] rounded to `decimals`, as a user types it.
    double Real(double lo, double hi, int decimals)
    {
        const double v = lo + (hi - lo) * (g() / 4294967296.0);
        return QString::number(v, 'f', decimals).toDouble();
    }
};

std::string Text(double v) { return QString::number(v, 'g', 6).toStdString(); }

// An earthing system: the supply's code and conductors, its boards', and
// what its circuits become: a three-phase circuit with a neutral (3PNT or
// 3PPEN), a single-phase one (PNT, or two phases and PE where there is no
// neutral). A circuit without neutral (3PT) keeps its conductors.
struct TEarthing {
    const char* name;
    uint8_t schema; // 1 IT without neutral, 2 TT, 3 TN, 4 IT with neutral
    TContenu supply, board, three, single;
};
const TEarthing kEarthings[] = {
    {"TN-S", 3, TContenu::tc3PNT, TContenu::tc3PNT, TContenu::tc3PNT, TContenu::tcPNT},
    {"TN-C", 3, TContenu::tc3PPEN, TContenu::tc3PPEN, TContenu::tc3PPEN, TContenu::tcPNT},
    {"TN-C-S", 3, TContenu::tc3PPEN, TContenu::tc3PPEN, TContenu::tc3PNT, TContenu::tcPNT},
    {"TT", 2, TContenu::tc3PNT, TContenu::tc3PNT, TContenu::tc3PNT, TContenu::tcPNT},
    {"IT with neutral", 4, TContenu::tc3PNT, TContenu::tc3PNT, TContenu::tc3PNT, TContenu::tcPNT},
    {"IT without neutral", 1, TContenu::tc3PT, TContenu::tc3PT, TContenu::tc3PT, TContenu::tc2PT},
};

struct TEditContext {
    TMDIChild& doc;
    TDraw& draw;
    std::vector<std::string>& log;
};

TRecSource& Supply(TMDIChild& doc) { return doc.SourceNormale()->FData; }

// A supply's edit: the whole project to recalculate, as after the supply's form.
void SupplyChanged(TMDIChild& doc)
{
    Supply(doc).ARecalculer = true;
    AffaireArecalculer(doc, true);
}

void Earthing(TEditContext& c)
{
    const TEarthing& e = kEarthings[c.draw.Below(std::size(kEarthings))];
    c.log.push_back(std::string("earthing system ") + e.name);
    TMDIChild& doc = c.doc;
    Supply(doc).Schema = e.schema;
    Supply(doc).NatureAlim = e.supply;
    GiveEarthingConductors(doc, e.board, e.schema, e.three, e.single);
    if (::testing::Test::HasFatalFailure())
        return;
    SupplyChanged(doc);
}

void ClearingTime(TEditContext& c)
{
    static const int16_t times[] = {10, 30, 31, 200, 1000};
    const int16_t t = times[c.draw.Below(std::size(times))];
    c.log.push_back("HV protection clearing in " + std::to_string(t) + " ms");
    Supply(c.doc).TFoncHTMax = Supply(c.doc).TFoncHTMin = t;
    SupplyChanged(c.doc);
}

void TransformerPower(TEditContext& c)
{
    static const int16_t powers[] = {100, 160, 250, 400, 630, 800, 1000, 1250, 1600, 2000};
    const int16_t p = powers[c.draw.Below(std::size(powers))];
    c.log.push_back("transformer of " + std::to_string(p) + " kVA");
    Supply(c.doc).PSource = p;
    SupplyChanged(c.doc);
}

void Transformers(TEditContext& c)
{
    const auto n = uint8_t(1 + c.draw.Below(3));
    c.log.push_back(std::to_string(n) + " transformer(s) in parallel");
    TRecSource& s = Supply(c.doc);
    s.NbSources = s.NbSourceMin = s.NbSourceMax = n;
    SupplyChanged(c.doc);
}

// A circuit drawn among all of them, or among those feeding no board.
int DrawnCircuit(TEditContext& c, bool feedersToo)
{
    std::vector<int> among;
    for (int i = 1; i <= c.doc.Circuits().Count(); ++i) {
        TRecCir rec{};
        EXPECT_TRUE(c.doc.LitCir(i, rec));
        if (feedersToo || rec.DataSais.TypRecepteur != 6)
            among.push_back(i);
    }
    return among.empty() ? 0 : among[c.draw.Below(uint32_t(among.size()))];
}

// A circuit's entry changed; written marked to recalculate, as after the
// sheet, or with the state it was saved with, as another program leaves it.
void CircuitEntry(TEditContext& c, const char* field, const std::function<std::string(TRecCir&)>& change)
{
    const int n = DrawnCircuit(c, true);
    ASSERT_GT(n, 0);
    TRecCir rec{};
    ASSERT_TRUE(c.doc.LitCir(n, rec));
    const std::string value = change(rec);
    const bool marked = c.draw.Below(2) == 0;
    c.log.push_back(rec.DataSais.RepCir.text().toStdString() + "'s " + field + " " + value +
                    (marked ? ", to recalculate" : ", state kept"));
    if (marked)
        rec.DataResult.EtatCir = kEtatARecalculer;
    ASSERT_TRUE(c.doc.EcritCir(n, rec, false, nullptr));
    if (marked)
        c.doc.Circuits().GetIdx(n)->Etat = kEtatARecalculer;
}

// A factor at 0, at 1 or within (0, 1).
double Factor(TDraw& d)
{
    switch (d.Below(3)) {
    case 0:
        return 0;
    case 1:
        return 1;
    default:
        return d.Real(0.05, 0.95, 2);
    }
}

void UseFactor(TEditContext& c)
{
    CircuitEntry(c, "use factor", [&](TRecCir& r) {
        r.DataSais.kUtil = float(Factor(c.draw));
        return Text(r.DataSais.kUtil);
    });
}

void Simultaneity(TEditContext& c)
{
    CircuitEntry(c, "simultaneity factor", [&](TRecCir& r) {
        r.DataSais.KSimult = float(Factor(c.draw));
        return Text(r.DataSais.KSimult);
    });
}

void CosPhi(TEditContext& c)
{
    CircuitEntry(c, "cos phi", [&](TRecCir& r) {
        const uint32_t k = c.draw.Below(3);
        r.DataSais.CosPhi = float(k == 0 ? 0.01 : k == 1 ? 1.0 : c.draw.Real(0.3, 0.99, 2));
        return Text(r.DataSais.CosPhi);
    });
}

void Consumption(TEditContext& c)
{
    CircuitEntry(c, "consumption", [&](TRecCir& r) {
        const uint32_t k = c.draw.Below(3);
        const double kw = k == 0 ? 0 : k == 1 ? 0.1 : c.draw.Real(0.5, 60, 1);
        r.DataSais.Consommation.setText(QString::number(kw, 'g', 6) + QStringLiteral("kW"));
        return r.DataSais.Consommation.text().toStdString();
    });
}

void Length(TEditContext& c)
{
    CircuitEntry(c, "length", [&](TRecCir& r) {
        const uint32_t k = c.draw.Below(4);
        r.DataSais.Longueur = int16_t(k == 0 ? 0 : k == 1 ? 1 : k == 2 ? 400 : 2 + c.draw.Below(150));
        r.DataSais.Dist1erRecep = r.DataSais.Longueur;
        return std::to_string(r.DataSais.Longueur) + " m";
    });
}

// A circuit feeding no board dropped on the other board of the tree.
void Move(TEditContext& c)
{
    const int n = DrawnCircuit(c, false);
    ASSERT_GT(n, 0);
    TRecCir rec{};
    ASSERT_TRUE(c.doc.LitCir(n, rec));
    const QString to = rec.DataSais.TabAmont.text().compare(QLatin1String("TGBT"), Qt::CaseInsensitive) == 0
                           ? QStringLiteral("TD1")
                           : QStringLiteral("TGBT");
    c.log.push_back(rec.DataSais.RepCir.text().toStdString() + " moved to " + to.toStdString());
    TCirArray records;
    records.Add(TTRec::from(rec));
    ASSERT_TRUE(TreeDropCircuits(c.doc, to, records, false));
}

struct TEditKind {
    void (*apply)(TEditContext&);
};
const TEditKind kEditKinds[] = {
    {Earthing}, {ClearingTime}, {TransformerPower}, {Transformers}, {UseFactor},
    {Simultaneity}, {CosPhi}, {Consumption}, {Length}, {Move},
};

struct CalculationRulesFuzz : BatchWork {
    // A copy of `sample` with `edits` drawn kinds of edit made and saved.
    QString Edited(const char* sample, int no, int edits, TDraw& draw, std::vector<std::string>& log)
    {
        const QString file =
            CopyInto(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/%1.afr").arg(QLatin1String(sample)),
                     QStringLiteral("case%1").arg(no), QLatin1String(sample));
        TProjectWindow window;
        EXPECT_TRUE(window.Open(file));
        TEditContext c{window.Document(), draw, log};
        for (int i = 0; i < edits && !HasFatalFailure(); ++i)
            kEditKinds[draw.Below(std::size(kEditKinds))].apply(c);
        QString inPlace;
        EXPECT_TRUE(window.Document().WriteFile(inPlace));
        window.Document().SetAffModified(false);
        return file;
    }

    // The main board's least fault current against its first circuit's loop
    // at the board, and every sub-board's against its feeder's.
    static void FaultLoopsHold(TMDIChild& d)
    {
        const TRecSource& s = Supply(d);
        int boards = 0;
        for (int i = 1; i <= d.Tableaux().Count(); ++i) {
            TRecTab tab{};
            d.Tableaux().GetItems(i, tab);
            const QString board = tab.TabData.RepTab.text();
            const QString feeder = tab.TabData.CircAmontN.text();
            SCOPED_TRACE(board.toStdString());
            if (feeder.compare(s.Repere.text(), Qt::CaseInsensitive) != 0) {
                TRecCir f{};
                ASSERT_TRUE(d.LitCir(feeder, f)) << feeder.toStdString();
                EXPECT_FLOAT_EQ(f.CtrlX1.ID, tab.IfMinN) << "a sub-board's least fault current is its feeder's";
                continue;
            }
            ++boards;
            QString first;
            for (int k = 1; k <= d.Circuits().Count() && first.isEmpty(); ++k) {
                TRecCir rec{};
                ASSERT_TRUE(d.LitCir(k, rec));
                if (rec.DataSais.TabAmont.text().compare(board, Qt::CaseInsensitive) == 0)
                    first = rec.DataSais.RepCir.text();
            }
            ASSERT_FALSE(first.isEmpty()) << "the main board feeds a circuit";
            const float start = LeastFaultCurrentAtTheBoard(d, first);
            if (s.Schema == 2) {
                EXPECT_EQ(tab.IfMinN, 0) << "no fault loop in TT";
                EXPECT_EQ(start, 0);
            } else {
                EXPECT_GT(start, 0);
            }
            EXPECT_FLOAT_EQ(tab.IfMinN, s.IDG);
            // Slower than 30 ms, the supply's own figure takes its link hotter: never above.
            if (s.TFoncHTMax <= 30)
                EXPECT_NEAR(tab.IfMinN, start, start * 1e-6) << first.toStdString();
            else
                EXPECT_LE(tab.IfMinN, start * (1 + 1e-6)) << first.toStdString();
        }
        EXPECT_EQ(boards, 1) << "one main board";
    }

    // The saved project opened again: its second calculation against the
    // dump and the records it was saved with, then the fault loops, under
    // group B when `groupB` (in memory: the group is the standard's). A
    // supply the run refuses (a forced link too small for its transformer,
    // say) leaves its boards as they were: no fault loop is compared then.
    // True when the fault loops were compared.
    bool SecondCalculation(const QString& file, bool groupB)
    {
        TProjectWindow window;
        EXPECT_TRUE(window.Open(file));
        TMDIChild& child = window.Document();
        const QMap<QString, QByteArray> saved = Results(child);
        ExportRecords(nullptr, file, true, &child, false);
        CalculGlobalAffaire(child, false, false);
        ExportRecords(nullptr, file, false, &child, false);
        const QMap<QString, QByteArray> again = Results(child);
        const QByteArray savedDump = WithoutDates(Bytes(Stem(file) + QStringLiteral(".Ref")));
        const QByteArray againDump = WithoutDates(Bytes(Stem(file) + QStringLiteral(".Tst")));
        EXPECT_FALSE(savedDump.isEmpty());
        EXPECT_TRUE(savedDump == againDump) << "first difference: " << FirstDifference(savedDump, againDump);
        const QStringList differing = Differences(saved, again);
        EXPECT_TRUE(differing.isEmpty()) << differing.join(u'\n').toStdString();
        if (groupB) {
            child.FRecCan.DefVar.CODE_NORME = 101;
            SupplyChanged(child);
            CalculGlobalAffaire(child, false, false);
        }
        const bool compared = !child.FCalculEchoue;
        if (compared)
            FaultLoopsHold(child);
        child.SetAffModified(false);
        return compared;
    }
};

TEST_F(CalculationRulesFuzz, EditedSamplesHoldTheFaultLoopsAndASecondCalculation)
{
    const char* const samples[] = {"Exemple", "Exemple2"};
    const char* only = std::getenv("FERLAN_FUZZ_CASE");
    const int alone = only ? std::atoi(only) : 0;
    int cases = 0, compared = 0;
    for (int no = 1; no <= kCases; ++no) {
        if (alone > 0 && no != alone)
            continue;
        TDraw draw(no);
        const char* sample = samples[draw.Below(std::size(samples))];
        const int edits = 1 + int(draw.Below(4));
        const bool groupB = draw.Below(4) == 0;
        std::vector<std::string> log;
        const bool before = HasFailure();
        const std::string head = "seed " + std::to_string(kSeed) + ", case " + std::to_string(no) +
                                 " (FERLAN_FUZZ_CASE=" + std::to_string(no) + "): " + sample +
                                 (groupB ? ", fault loops under group B" : "");
        SCOPED_TRACE(head);
        const QString file = Edited(sample, no, edits, draw, log);
        std::string what = "edits";
        for (const std::string& e : log)
            what += "; " + e;
        SCOPED_TRACE(what);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(InProcess(file)) << "the first calculation and its save";
        ++cases;
        compared += SecondCalculation(file, groupB) ? 1 : 0;
        ASSERT_FALSE(HasFatalFailure());
        // One failing case is enough to replay.
        if (!before && HasFailure())
            break;
    }
    // Most edits leave a project the run calculates.
    if (alone == 0 && !HasFailure()) {
        EXPECT_EQ(cases, kCases);
        EXPECT_GE(compared, kCases * 2 / 3) << "fault loops compared in " << compared << " cases";
    }
    printf("%d cases, their fault loops compared in %d\n", cases, compared);
}

} // namespace


