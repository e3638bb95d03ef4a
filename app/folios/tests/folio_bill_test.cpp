// The bills of materials: items of the calculated sample collected, merged and
// counted, the designations of single-core conductors, and the pages of a
// long bill; the residual-current devices of a TT project.
#include "boarddiagram/tests/calculated_sample.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "folios/folio_bill_collection.h"

#include <QProcess>
#include <map>
#include <tuple>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(BillDesignations, ASingleCoreConductorIsNamedByItsStandardTextOrItsSectionWithoutTrailingZeros)
{
    // With no standard text the section itself is printed without trailing zeros, so 16.0 gives
    // "1*16". A text that is given is taken verbatim, which is why "2,5" keeps its comma even
    // though the section beside it is 2.5.
    EXPECT_EQ(TBillCollector::SingleCoreDesignation(QString(), 16.0), QStringLiteral("1*16"));
    EXPECT_EQ(TBillCollector::SingleCoreDesignation(QString(), 2.5), QStringLiteral("1*2.5"));
    EXPECT_EQ(TBillCollector::SingleCoreDesignation(QStringLiteral("2,5"), 2.5), QStringLiteral("1*2,5"));
    // The same first argument 4 gives 1 or 2 depending on the flag alone.
    EXPECT_EQ(TBillCollector::AmeConducteur(4, true), 1);
    EXPECT_EQ(TBillCollector::AmeConducteur(4, false), 2);
    EXPECT_EQ(TBillCollector::AmeConducteur(1, true), 1);
}

// Expected figures are mostly recomputed from the document that the bill is built from, so these
// tests compare the collector with the records rather than with fixed quantities.
class SampleBill : public test::CalculatedSample {
protected:
    void SetUp() override { OpenCopy(); }
    // Kind 0 is used below for the cables and kind 1 for the protections. A cumul of 0 merges
    // equal items over the boards and leaves Distribution empty; 1 keeps a row per board.
    std::vector<TNomenclature> bill(int kind, int cumul)
    {
        TBillOptions o;
        o.TypeNomenclature = kind;
        o.TypeCumul = cumul;
        // Boards are indexed from 1 to Count() inclusive. All of them are passed by their marks,
        // so the bill covers the whole project.
        for (int i = 1; i <= doc->Tableaux().Count(); ++i)
            o.Distributions << doc->Tableaux().GetIdx(i)->Repere.text();
        // This replaces the real label lookup: "OrganeTete" becomes "(tête)" and any other field
        // name comes back unchanged. The tests recognise the rows of head devices by that text in
        // the designation.
        o.Label = [](const QString& field) { return field == QLatin1String("OrganeTete") ? QStringLiteral("(tête)") : field; };
        return TBillCollector(*doc, o).Build();
    }
    // The circuits of the sample with this protection designation and rating.
    int circuitsWith(const QString& family, double rating)
    {
        // An independent recount from the circuit records, used as the quantity a merged row must
        // show.
        int n = 0;
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            TRecCir rec{};
            // Circuits with ProtBase 15 or in state 2 or 16 are left out, as the bill is expected
            // to leave them out. Dropping one of these conditions would make the recount larger
            // than Qtt whenever the sample holds such a circuit.
            if (doc->LitCir(i, rec) && rec.DataSais.ProtBase != 15 &&
                rec.DataForc.ProtFamille1.text().contains(family) && rec.DataForc.ProtCalibre == rating &&
                rec.DataResult.EtatCir != 2 && rec.DataResult.EtatCir != 16)
                ++n;
        }
        return n;
    }
};

TEST_F(SampleBill, TheProtectionsBillCountsEachDeviceOfTheCircuitsCarryingIt)
{
    TRecCir c3{}, c4{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C4"), c4));
    const std::vector<TNomenclature> items = bill(1, 0);
    ASSERT_FALSE(items.empty());
    for (const TRecCir* c : {&c3, &c4}) {
        const QString family = c->DataForc.ProtFamille1.text();
        const double rating = c->DataForc.ProtCalibre;
        SCOPED_TRACE(c->DataSais.RepCir.text().toStdString());
        // find_if stops at the first match, and a head device may have the same kind, family and
        // rating as a circuit's breaker. Rows labelled "(tête)" are therefore excluded, or the
        // quantity compared below could be that of another row.
        const auto it = std::find_if(items.begin(), items.end(), [&](const TNomenclature& n) {
            return n.TypProt == 1 && n.DesiProt.startsWith(family) && n.Calibre == rating &&
                   !n.DesiProt.contains(QLatin1String("(tête)"));
        });
        ASSERT_NE(it, items.end()) << family.toStdString() << " " << rating;
        EXPECT_EQ(it->Qtt, circuitsWith(family, rating));
        EXPECT_TRUE(it->Distribution.isEmpty()) << "merged over the distributions";
    }
    // Sorted by device kind, then catalogue, designation and rating.
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_LE(items[i - 1].TypProt, items[i].TypProt);
}

TEST_F(SampleBill, PerDistributionTheCablesOfEachBoardAreItemsOfTheirOwn)
{
    const std::vector<TNomenclature> merged = bill(0, 0);
    TRecCir c3{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
    // C3 must have phase conductors with a section and a cable type. Otherwise an empty cable bill
    // could come from the sample's data instead of from the collector.
    ASSERT_GT(c3.DataForc.NBCPH * c3.DataForc.SPH, 0) << int(c3.DataSais.CabMode);
    ASSERT_FALSE(c3.DataResult.Cable.text().isEmpty());
    const std::vector<TNomenclature> perBoard = bill(0, 1);
    ASSERT_FALSE(merged.empty());
    // Splitting by board may add rows but must not change the sum. For example, an item of 40 m
    // used for 25 m on one board and 15 m on another becomes two rows that still total 40.
    long total = 0, totalPerBoard = 0;
    for (const TNomenclature& n : merged)
        total += n.Qtt;
    for (const TNomenclature& n : perBoard) {
        totalPerBoard += n.Qtt;
        EXPECT_FALSE(n.Distribution.isEmpty()) << n.TypeCbl.toStdString() << " " << n.Desi.toStdString() << " " << n.NoDist;
    }
    EXPECT_EQ(total, totalPerBoard) << "the same metres, split by board";
    EXPECT_GE(perBoard.size(), merged.size());
    // Rows of one board stay together because NoDist never decreases from one row to the next.
    for (size_t i = 1; i < perBoard.size(); ++i)
        EXPECT_LE(perBoard[i - 1].NoDist, perBoard[i].NoDist);
}

// The supply's link to TGBT is the cables the project holds: single-core
// 1*240 for its two runs of three phases, its neutrals and its protective
// conductors, all copper, as many metres as conductors times its length.
TEST_F(SampleBill, TheSupplyLinkIsItsSingleCoreConductorsOfTheirMetal)
{
    const TSourceData* s = doc->SourceNormale();
    ASSERT_TRUE(s);
    const TRecSource& g = s->FData;
    // The count below treats each conductor as a separate single-core one, which only holds for
    // this laying mode, so the test stops if the sample uses another.
    ASSERT_EQ(int(g.CabMode), int(TModePol::UNI_Trefle));
    // NbPHG is the number of runs per phase, hence the factor of 3; neutrals and protective
    // conductors are already totals. With 2 runs, 2 neutrals and 1 protective conductor this gives
    // 6 + 2 + 1 = 9, and a 10 m link would then count 90 m.
    const int conductors = g.NbPHG * 3 + g.NbNEG + g.NBTG;
    const std::vector<TNomenclature> items = bill(0, 0);
    const auto it = std::find_if(items.begin(), items.end(), [&](const TNomenclature& n) {
        // The designation is built by the collector's own function, so the search follows its
        // choice between the standard text and the formatted section.
        return n.Desi == TBillCollector::SingleCoreDesignation(g.SPhNorme.text(), g.SPHG);
    });
    // Used only in the failure message, where it lists each row as type, designation, metal and
    // quantity.
    QStringList rows;
    for (const TNomenclature& n : items)
        rows << QStringLiteral("%1 %2 %3 %4").arg(n.TypeCbl, n.Desi).arg(n.Ame).arg(n.Qtt);
    ASSERT_NE(it, items.end()) << rows.join('|').toStdString();
    EXPECT_EQ(it->Qtt, conductors * g.LTRTGBT);
    EXPECT_EQ(it->Ame, g.AmeLiaison);
    EXPECT_EQ(it->TypeCbl, g.TypKanTr.text());
}

// A circuit whose residual-current device stands apart from its breaker
// counts that device as a row of its own, of its sensitivity.
TEST_F(SampleBill, ASeparateResidualCurrentDeviceIsARowOfItsOwn)
{
    // Counts rows, not devices: a row of kind 7 with a quantity of 2 would still count once.
    const auto rcds = [](const std::vector<TNomenclature>& items) {
        return std::count_if(items.begin(), items.end(), [](const TNomenclature& n) { return n.TypProt == 7; });
    };
    // The sample starts with no such row, so the one found after the edit can only come from C3.
    EXPECT_EQ(rcds(bill(1, 0)), 0);
    TRecCir c3{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
    // EcritCir takes the former record along with the new one, so the copy has to be made before
    // any field is changed.
    const TRecCir before = c3;
    c3.DataSais.ProtUC = 3;
    c3.CtrlX1.zzIrDiff = 30;
    c3.ConfHarmoV5.DDRSepare = true;
    ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), c3, &before));
    const std::vector<TNomenclature> items = bill(1, 0);
    // A fatal check, because the iterator found next is dereferenced without being compared with
    // end().
    ASSERT_EQ(rcds(items), 1);
    const auto it = std::find_if(items.begin(), items.end(), [](const TNomenclature& n) { return n.TypProt == 7; });
    EXPECT_EQ(it->DesiProt, QStringLiteral("30 mA"));
    // The separate device has no rating of its own in the bill: it takes the rating of the
    // circuit's breaker, and the circuit's poles on the next line.
    EXPECT_EQ(it->Calibre, double(c3.DataForc.ProtCalibre));
    EXPECT_EQ(it->PNeutre, c3.CtrlX1.ProtNeutre);
    EXPECT_EQ(it->Qtt, 1);
    // The breaker is still counted.
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const TNomenclature& n) {
        return n.TypProt == 1 && n.DesiProt.startsWith(c3.DataForc.ProtFamille1.text()) &&
               n.Calibre == double(c3.DataForc.ProtCalibre);
    }));
}

// A TT project whose every circuit asks for a residual-current device that
// the catalogue gives apart from the breaker: its protections bill lists those
// devices, one for each circuit that holds one.
class TTBill : public SampleBill {
public:
    // Declared again here, this hides any function of the same name in the base, and GoogleTest
    // runs it once before the first TTBill test. The project is thus written and calculated once
    // for the whole suite.
    static void SetUpTestSuite()
    {
        platform::test_support::app();
        s_dir = std::make_unique<QTemporaryDir>();
        s_file = s_dir->filePath("copy.afr");
        QProcess writer;
        // Starting from the system environment keeps everything the writer inherits. The offscreen
        // platform lets Qt run without a display, and TMPDIR sends temporary files into the
        // suite's own directory.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), s_dir->path());
        writer.setProcessEnvironment(env);
        writer.start(QStringLiteral(FERLAN_SAMPLE_WRITER),
                     {QStringLiteral(FERLAN_TEST_DATA_DIR "/tt.ini"), QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"),
                      s_file, s_file});
        // waitForFinished also returns false when the process could not start or is still running
        // after two minutes, so the exit code is read only once the process has ended. On failure
        // the calculation is skipped and the writer's error output is kept in s_error.
        if (!writer.waitForFinished(120000) || writer.exitCode() != 0)
            s_error = QStringLiteral("not written: ") + QString::fromLocal8Bit(writer.readAllStandardError());
        else
            s_error = test::CalculateInBatch(*s_dir, s_file);
    }
};

TEST_F(TTBill, TheProtectionsBillListsTheResidualCurrentDevices)
{
    int separate = 0;
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        TRecCir rec{};
        // An unreadable circuit ends the test here, whereas circuitsWith() passes over it, because
        // the totals below are compared with the full circuit count.
        ASSERT_TRUE(doc->LitCir(i, rec));
        if (rec.ConfHarmoV5.DDRSepare && rec.DataResult.EtatCir != 2 && rec.DataResult.EtatCir != 16)
            ++separate;
    }
    // Confirms the premise of the fixture: each circuit has a separate device and none is in state
    // 2 or 16. The last check relies on it when it expects as many breakers as circuits.
    EXPECT_EQ(separate, doc->Circuits().Count());
    const std::vector<TNomenclature> items = bill(1, 0);
    int rcds = 0, breakers = 0;
    for (const TNomenclature& n : items) {
        // Quantities are added instead of rows, since equal devices share a row: one row with Qtt
        // 2 stands for two devices.
        rcds += n.TypProt == 7 ? n.Qtt : 0;
        breakers += n.TypProt == 1 && !n.DesiProt.contains(QLatin1String("(tête)")) ? n.Qtt : 0;
        if (n.TypProt == 7) {
            EXPECT_TRUE(n.DesiProt.endsWith(QLatin1String(" mA"))) << n.DesiProt.toStdString();
        }
    }
    EXPECT_EQ(rcds, separate);
    EXPECT_EQ(breakers, doc->Circuits().Count());
}

// Devices of one kind, rating, sensitivity and poles are one row with their
// count, whatever the curve of the breaker each one follows: two of the
// project's 30 mA devices rated 63 A on four poles follow breakers of two curves.
TEST_F(TTBill, EqualResidualCurrentDevicesAreOneRowWithTheirCount)
{
    // The breaker's curve is left out of the key, so devices that differ only by the curve they
    // follow fall under the same entry.
    struct Key {
        QString sensitivity;
        double rating;
        int poles, kind;
        bool operator<(const Key& o) const
        {
            // std::map orders its entries by this comparison. It must use the same four members as
            // the equality below, or two different keys could be merged into one.
            return std::tie(sensitivity, rating, poles, kind) < std::tie(o.sensitivity, o.rating, o.poles, o.kind);
        }
        // Needed for comparing the two maps as a whole, which compares their keys with ==.
        bool operator==(const Key& o) const = default;
    };
    std::map<Key, int> circuits;
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(i, rec));
        if (!rec.ConfHarmoV5.DDRSepare || rec.DataResult.EtatCir == 2 || rec.DataResult.EtatCir == 16)
            continue;
        // The sensitivity is fixed at 30 mA for every circuit, so a row of another sensitivity
        // would make the final map comparison fail.
        ++circuits[Key{QStringLiteral("30 mA"), double(rec.DataForc.ProtCalibre), int(rec.CtrlX1.ProtNeutre),
                       int(rec.DataSais.ProtUC)}];
    }
    // Two tallies are needed: two rows of one device and one row of two devices both give a count
    // of 2, and only the number of rows tells them apart.
    std::map<Key, int> rows, counts;
    for (const TNomenclature& n : bill(1, 0)) {
        if (n.TypProt != 7)
            continue;
        const Key key{n.DesiProt, n.Calibre, int(n.PNeutre), int(n.Diff)};
        ++rows[key];
        counts[key] += n.Qtt;
    }
    // Without any row the loop below would pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const auto& [key, number] : rows)
        EXPECT_EQ(number, 1) << key.sensitivity.toStdString() << " " << key.rating << " A " << key.poles << "P";
    EXPECT_EQ(counts, circuits);
    // The parentheses around the key keep the preprocessor from splitting the macro's arguments at
    // its commas. Indexing adds a zero entry for a missing key, so this comes after the comparison
    // of the maps.
    EXPECT_EQ(counts[(Key{QStringLiteral("30 mA"), 63.0, 4, 3})], 2);
}

} // namespace
