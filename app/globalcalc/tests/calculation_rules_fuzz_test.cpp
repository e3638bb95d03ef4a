// The calculation's rules held over projects edited at random: each case
// takes a shipped sample, sets its supply in its dialog (a nature, an
// earthing system, conductors and numbers of sources drawn from what the
// dialog offers, "Calculer", OK), makes a few edits drawn from a table of
// edit kinds (the supply again; a backup supply added in its dialog the same
// way; the HV protection's
// clearing time, the transformer's power; a circuit's use, simultaneity,
// cos φ, consumption or length at 0, at a limit or within its range, a
// circuit moved to the other board), saves it and works it as the batch
// does; then
// - the opening of the saved project changes none of its records (a figure
//   the opening would fill is the calculation's to write);
// - a second calculation of the saved project changes no figure of its dump
//   nor of its records;
// - every fault figure a supply hands down is the one its users take: the
//   main board's least fault current is the loop its first circuit starts
//   from at the board (a length of 0), a sub-board's is its calculated
//   feeder's, the board holds the supply's largest currents, and the head
//   device's breaking current is what the other sources of the group give
//   through it with the network once, worked from the supply's loops, never
//   more than the whole group gives; under the project's group of standards
//   or, for some cases, under group B.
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
#include "calculation/supply_contents.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"
#include "sources/source_form_rules.h"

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

// A value drawn among those a list offers.
template <class T>
const T& Drawn(TDraw& d, const std::vector<T>& among)
{
    return among[d.Below(uint32_t(among.size()))];
}

// What the boards and circuits take after the supply's conductors, as a
// designer gives them: the boards and a three-phase circuit the supply's
// with a protective conductor, a single-phase one phase, neutral and PE
// where the supply has a neutral, else two phases and PE.
void ConductorsAfterTheSupply(TMDIChild& doc)
{
    const TRecSource& s = Supply(doc);
    const TContenu c = ContenuAvecPE(s.NatureAlim);
    const TContenu single = ContenuANeutre(c) ? TContenu::tcPNT : TContenu::tc2PT;
    const bool monophase = c == TContenu::tcPNT || c == TContenu::tcPN;
    GiveEarthingConductors(doc, c, s.Schema, monophase ? single : c, single);
}

// The supply's dialog as a user works it: `edit` makes its changes on the
// dialog's model, then "Calculer" and OK (its questions answered as the
// batch answers them).
void InTheDialog(TEditContext& c, bool normal, const std::function<void(TGenFormModel&)>& edit)
{
    ExecGenForm = [&](TGenForm& form) {
        edit(form.Model());
        form.BtnCalculClick();
        return true;
    };
    c.doc.EditSource(normal);
    ExecGenForm = nullptr;
}

// The numbers of sources in parallel the dialog offers (for the largest
// currents, then the least among them), for a supply that has them.
void NumbersOfSources(TEditContext& c, TGenFormModel& m)
{
    if (genform::EstNatureAmont(m.Record().NatSource))
        return;
    const int n = 1 + int(c.draw.Below(TGenFormModel::kNbSourcesMax));
    const int least = 1 + int(c.draw.Below(uint32_t(n)));
    m.SetNbSourceMax(n);
    QString message;
    m.SetNbSourceMin(least, message);
    c.log.push_back(std::to_string(n) + " source(s) in parallel, " + std::to_string(least) + " for the least currents");
}

// The nature and the conductors drawn among those the dialog offers.
void NatureAndConductors(TEditContext& c, TGenFormModel& m, bool schema)
{
    const TValeurListe nature = Drawn(c.draw, m.NaturesPermises());
    m.SetNature(nature.first);
    c.log.push_back("nature " + nature.second.toStdString());
    if (schema) {
        std::vector<TValeurListe> schemas;
        const TLstMask hidden = m.Datasets().Masque(QStringLiteral("Schema"));
        for (const TValeurListe& v : TGenFormModel::Schemas())
            if (!(hidden & TLstMask(genform::Bit(v.first))))
                schemas.push_back(v);
        const TValeurListe e = Drawn(c.draw, schemas);
        m.SetSchema(e.first);
        c.log.push_back("earthing system " + e.second.toStdString());
    }
    const std::vector<TValeurListe> contenus = m.Contenus();
    if (!contenus.empty()) {
        const TValeurListe k = Drawn(c.draw, contenus);
        m.SetContenu(k.first);
        c.log.push_back("conductors " + k.second.toStdString());
    }
    NumbersOfSources(c, m);
}

void SupplyDialog(TEditContext& c)
{
    c.log.push_back("the supply's dialog:");
    InTheDialog(c, true, [&](TGenFormModel& m) { NatureAndConductors(c, m, true); });
    ConductorsAfterTheSupply(c.doc);
    SupplyChanged(c.doc);
}

// A backup supply for the main board, in its dialog: its nature, conductors
// and sources drawn as the normal supply's, its earthing system the normal
// supply's (a board fed by both has one).
void BackupDialog(TEditContext& c)
{
    c.log.push_back("a backup supply in its dialog:");
    InTheDialog(c, false, [&](TGenFormModel& m) {
        QString message;
        if (c.doc.TabSuivCir(m.Record().Repere.text()).compare(QLatin1String("TGBT"), Qt::CaseInsensitive) != 0)
            m.RaccordeTableau(QStringLiteral("TGBT"), [](const QString&) { return true; }, message);
        NatureAndConductors(c, m, false);
    });
    SupplyChanged(c.doc);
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
    {SupplyDialog}, {BackupDialog}, {ClearingTime}, {TransformerPower}, {UseFactor},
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
        // The supply first, as the dialog makes it; then the edits drawn.
        SupplyDialog(c);
        for (int i = 0; i < edits && !HasFatalFailure(); ++i)
            kEditKinds[draw.Below(std::size(kEditKinds))].apply(c);
        QString inPlace;
        EXPECT_TRUE(window.Document().WriteFile(inPlace));
        window.Document().SetAffModified(false);
        return file;
    }

    // The three-phase current the other sources of a group give through one
    // incomer, the network once (A), worked from the supply's loops as its
    // record hands them (those of the group in service, the network once):
    // one source's loop is the group's less the network, times the sources
    // in service; the others' is that over one fewer, the network added
    // again. 0 where the record's loops are not worked so (forced or given
    // loops, a DC supply, single-phase conductors, group B).
    static double OtherSourcesThreePhase(const TMDIChild& d, const TRecSource& s)
    {
        const uint8_t nat = s.NatSource;
        if (s.ImpedGforce || !(nat == 1 || nat == 2 || nat == 5 || nat == 6 || nat == 7) ||
            d.FRecCan.DefVar.NrmFrequence == 0 || !genform::EstGroupeA(d.FRecCan.DefVar.CODE_NORME))
            return 0;
        const int c = int(s.NatureAlim);
        if (!((c >= 1 && c <= 4) || c == 7))
            return 0;
        const bool reseau = nat != 2 && !s.IsHTEnParallele;
        const double xq = reseau ? double(s.XQMin) : 0, rq = reseau ? double(s.RQMin) : 0;
        const int n = std::max<int>(s.NbSourceMax, 1), others = n >= 2 ? n - 1 : 1;
        const double x = (s.XPhG - xq) * n / others + xq;
        const double r = (s.R0PhPhG - rq) * n / others + rq;
        const double u = s.UaVide / std::sqrt(3.0) * d.FRecCan.COEF_C_MAX;
        const double z = std::hypot(x, r / 2);
        return z > 1e-9 ? u / z : 0;
    }

    // A supply's figures against their users: its main board's (the
    // largest currents, the least fault current of the side), the least
    // fault current the board's first circuit starts from, and what one
    // incomer breaks. True when the supply feeds the board `tab` on side
    // `backup`.
    static void SupplyFiguresHold(TMDIChild& d, const TRecSource& s, const TRecTab& tab, bool backup)
    {
        SCOPED_TRACE(backup ? "the backup supply" : "the normal supply");
        const TTabNSData& ns = tab.NSData;
        EXPECT_FLOAT_EQ(backup ? tab.IfMinS : tab.IfMinN, s.IDG);
        // A single-phase supply's largest current is its phase-neutral one.
        const int k = int(s.NatureAlim);
        if (!(k == 5 || k == 6 || k == 10 || k == 11)) {
            EXPECT_FLOAT_EQ(backup ? ns.ICCMaxTabTriS : ns.ICCMaxTabTriN, s.ICCMaxG);
        }
        EXPECT_FLOAT_EQ(backup ? ns.ICCMaxTabMonoS : ns.ICCMaxTabMonoN, s.ICCMaxMonoG);
        if (s.Schema == 2) {
            EXPECT_EQ(s.IDG, 0) << "no fault loop in TT";
        }
        // What one incomer breaks: at least the three-phase current of the
        // others with the network once, never more than the whole group gives.
        const double others = OtherSourcesThreePhase(d, s);
        if (others > 0) {
            EXPECT_GE(s.IkForIcu, others * (1 - 1e-5)) << "the other sources through one incomer";
        }
        const double l = s.Schema == 1 ? 2 / std::sqrt(3.0) : 1;
        const double group = std::max({double(s.ICCMaxG), double(s.ICCMaxMonoG), l * s.IfMaxG});
        if (group > 0) {
            EXPECT_LE(s.IkForIcu, group * (1 + 1e-5)) << "never more than the group";
        }
    }

    // The main board's least fault current against its first circuit's loop
    // at the board, and every sub-board's against its feeder's; the
    // supplies' figures against their users.
    static void FaultLoopsHold(TMDIChild& d)
    {
        const TRecSource& s = Supply(d);
        const TRecSource* backup = d.SecoursExiste() ? &d.FSecours->FData : nullptr;
        int boards = 0;
        for (int i = 1; i <= d.Tableaux().Count(); ++i) {
            TRecTab tab{};
            d.Tableaux().GetItems(i, tab);
            const QString board = tab.TabData.RepTab.text();
            const QString feeder = tab.TabData.CircAmontN.text();
            SCOPED_TRACE(board.toStdString());
            if (feeder.compare(s.Repere.text(), Qt::CaseInsensitive) != 0) {
                TRecCir f{};
                if (feeder.isEmpty())
                    continue; // a board of the backup supply alone
                ASSERT_TRUE(d.LitCir(feeder, f)) << feeder.toStdString();
                // A feeder the run refuses (no device found, say) leaves its
                // board marked to recalculate with the figures it had.
                const uint8_t state = f.DataResult.EtatCir;
                if (state != 0 && state != 4 && state != 8)
                    continue;
                EXPECT_FLOAT_EQ(f.CtrlX1.ID, tab.IfMinN) << "a sub-board's least fault current is its feeder's";
                continue;
            }
            ++boards;
            SupplyFiguresHold(d, s, tab, false);
            const bool both = backup &&
                              tab.TabData.CircAmontS.text().compare(backup->Repere.text(), Qt::CaseInsensitive) == 0;
            if (both)
                SupplyFiguresHold(d, *backup, tab, true);
            QString first;
            for (int k = 1; k <= d.Circuits().Count() && first.isEmpty(); ++k) {
                TRecCir rec{};
                ASSERT_TRUE(d.LitCir(k, rec));
                if (rec.DataSais.TabAmont.text().compare(board, Qt::CaseInsensitive) == 0)
                    first = rec.DataSais.RepCir.text();
            }
            ASSERT_FALSE(first.isEmpty()) << "the main board feeds a circuit";
            TRecCir rec{};
            ASSERT_TRUE(d.LitCir(first, rec));
            // A circuit without protective conductor has no fault loop to compare.
            if (!ContenuAPE(rec.DataSais.CabContenu))
                continue;
            const float start = LeastFaultCurrentAtTheBoard(d, first);
            // Where both supplies feed the board, its circuits start from the smaller.
            float least = tab.IfMinN;
            if (both && tab.IfMinS > 0 && (least <= 0 || tab.IfMinS < least))
                least = tab.IfMinS;
            if (s.Schema == 2) {
                EXPECT_EQ(start, 0) << "no fault loop in TT";
                continue;
            }
            // A supply given by its currents or loops at an upstream board, or
            // a battery, keeps the figure given for it.
            const auto worked = [](const TRecSource& g) {
                return g.NatSource == 1 || g.NatSource == 2 || (g.NatSource >= 5 && g.NatSource <= 7);
            };
            if (!worked(s) || (both && !worked(*backup)))
                continue;
            // A single-phase or two-phase supply without PE may close no loop
            // at all: then neither does the board.
            if (start == 0 && least == 0 && !ContenuAPE(tab.HorsData.ContenuTab))
                continue;
            EXPECT_GT(start, 0);
            // Slower than 30 ms, the supply's own figure takes its link hotter
            // (a quarter more resistance at most): never above, never below
            // four fifths of it.
            const bool hot = s.TFoncHTMax > 30 || (both && backup->TFoncHTMax > 30);
            if (!hot) {
                EXPECT_NEAR(least, start, start * 1e-6) << first.toStdString();
            } else {
                EXPECT_LE(least, start * (1 + 1e-6)) << first.toStdString();
                EXPECT_GE(least, 0.8 * start) << first.toStdString();
            }
        }
        EXPECT_EQ(boards, 1) << "one main board";
    }

    // The saved project opened again: its second calculation against the
    // dump and the records it was saved with, then the fault loops, under
    // group B when `groupB` (in memory: the group is the standard's); first,
    // the records the opening gives against those the save left (`left`). A
    // supply the run refuses (a forced link too small for its transformer,
    // say) leaves its boards as they were: no fault loop is compared then.
    // True when the fault loops were compared.
    bool SecondCalculation(const QString& file, const QMap<QString, QByteArray>& left, bool groupB)
    {
        TProjectWindow window;
        EXPECT_TRUE(window.Open(file));
        TMDIChild& child = window.Document();
        const QMap<QString, QByteArray> saved = Results(child);
        const QStringList opened = Differences(left, saved);
        EXPECT_TRUE(opened.isEmpty()) << "the opening changed: " << opened.join(u'\n').toStdString();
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
        QMap<QString, QByteArray> left;
        ASSERT_TRUE(InProcess(file, &left)) << "the first calculation and its save";
        ++cases;
        compared += SecondCalculation(file, left, groupB) ? 1 : 0;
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


