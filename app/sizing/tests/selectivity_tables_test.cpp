// Selectivity without curves: two breakers in the makers' selectivity tables
// (with the sub-selectivity by setting), two fuses by their ratings, and the
// tables of one upstream never answering for another.
#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "catalogues/dta_cons.h"
#include "document/coordination_tables.h"
#include "sizing/selectivity_evaluation.h"
#include "sizing/selectivity_sides.h"
#include "sizing/selectivity_tables.h"
#include "platform/files/disk_lookups.h"
#include "services/folders.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

namespace fer::calctest {
namespace {

struct Item {
    uint16_t first, second;
    double value;
};

// A table file of 12-byte items (two codes, one value), sorted by codes.
void WriteTable(const QString& path, const std::vector<Item>& items)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const Item& i : items) {
        char b[12];
        b[0] = char(i.first & 0xFF), b[1] = char(i.first >> 8);
        b[2] = char(i.second & 0xFF), b[3] = char(i.second >> 8);
        std::memcpy(b + 4, &i.value, 8);
        f.write(b, 12);
    }
}

class SelectivityTables : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        fer().Amont = TTRec::from(TnBoard("TD1", ""));
        ASSERT_TRUE(dir.isValid());
        window->FOptCalc.OptCalcProt.AvecSel = 1;
        can().IsSelCCPossible = true;
        can().GIkIcuIcmN.IkMax = 20.1f;
        // Upstream: a 100 A curve-C breaker at its rating, table code 10.
        TDonAmont& a = up();
        a.ProtA = 2;
        a.INSurA = 100;
        a.CalibreA = 100;
        a.INCCA = 1000;
        window->FAmont->FDataDisjA.NoSelect = 10;
    }
    void TearDown() override
    {
        CoordLists(can()).ListSelec.Clear();
        CoordLists(can()).FListSubSelec.Clear();
        LecteurCourbesSelectivite() = &LitLimitesCourbes;
        CalcFixture::TearDown();
    }
    TDonAmont& up() { return window->FAmont->FData; }
    int Messages(const QString& part) const
    {
        return int(std::count_if(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(part); }));
    }
    void LoadSel(const std::vector<Item>& items, const std::vector<Item>& sub = {})
    {
        // A table of the same name is kept once read: each load starts afresh.
        CoordLists(can()).ListSelec.Clear();
        CoordLists(can()).FListSubSelec.Clear();
        const QString sel = dir.filePath("dz400.sel");
        WriteTable(sel, items);
        CoordLists(can()).ListSelec.LoadFromFile(sel);
        if (!sub.empty()) {
            const QString sbs = dir.filePath("dz400.sbs");
            WriteTable(sbs, sub);
            CoordLists(can()).FListSubSelec.LoadFromFile(sbs);
        }
    }
    // A curve-C breaker of 40 A (table code 20) on a 3PNT circuit of TD1, 100 m.
    TRecCir Breaker()
    {
        TRecCir rec = MultiCoreCircuit("C1", "TD1", 10);
        rec.DataSais.ProtBase = 2;
        rec.DataSais.Longueur = 100;
        rec.DataSais.NbRecept = 1;
        rec.DataSais.ModeCir = 1;
        rec.DataForc.INSUR = 40;
        rec.DataForc.INCC = 400;
        rec.DataResult.ICCMaxAv = 2.1f;
        rec.DataResult.ICCMaxAm = 20.1f;
        return rec;
    }
    const TLigneSel row{10, 20, 100, 40};
    QTemporaryDir dir;
};

TEST_F(SelectivityTables, ATableRowDecidesWithoutCurves)
{
    const struct {
        double value; // kA in the table, 0 no row for the pair
        uint8_t cc;
        float limit; // A
        const char* text;
        bool curves;
        int noSolution;
    } rows[] = {
        {25, 1, 25000, "1", false, 0},       // above the circuit's maximum current: total
        {1.5, 1, 1500, "I<1.50kA", false, 0}, // below the end current: a limit
        {3, 1, 3000, "2", false, 0},         // above the end current: selective for the length
        {0, 3, 0, "3", true, 1},             // no solution: the curves (none here) decide
    };
    for (const auto& r : rows) {
        shown.clear();
        std::vector<Item> items = {{10, 12, 9}, {11, 20, 4}};
        if (r.value != 0)
            items.insert(items.begin() + 1, Item{10, 20, r.value});
        LoadSel(items);
        int readings = 0;
        LecteurCourbesSelectivite() = [&](TProjectDocument&, const TRecCir&) {
            ++readings;
            return TLimitesCourbes{};
        };
        TRecCir rec = Breaker();
        bool tables = false, courbes = false;
        EvalueSelectiviteCir(*window, rec, &row, false, tables, courbes);
        EXPECT_EQ(rec.CirConformite.TypeSelCC, r.cc) << r.value;
        EXPECT_EQ(rec.DataResult.Selectivite.text(), r.text) << r.value;
        EXPECT_EQ(courbes, r.curves) << r.value;
        EXPECT_EQ(tables, !r.curves) << r.value;
        EXPECT_EQ(readings, r.curves ? 1 : 0) << r.value;
        EXPECT_EQ(Messages("Le fabricant ne donne aucune solution de sélectivité dans la table"), r.noSolution);
        if (!r.curves) {
            EXPECT_EQ(rec.CirConformite.TypeCalcSel, 1) << "established without curves";
        }
    }
}

TEST_F(SelectivityTables, NotSelectiveInTheTableStopsAtTheUpstreamMagneticThreshold)
{
    LoadSel({{10, 20, -2}});
    TRecCir rec = Breaker();
    const TResTableSel r = SelectiviteTableCoord(*window, rec, row, 0.8, 20.1);
    EXPECT_EQ(r.Code, 2);
    EXPECT_NEAR(r.Limite, 800, 1e-9) << "the first given current";
    const TResTableSel sansSeuil = SelectiviteTableCoord(*window, rec, row, 0, 20.1);
    EXPECT_NEAR(sansSeuil.Limite, 20100, 1e-6) << "else the second";
    bool tables = false, courbes = false;
    EvalueSelectiviteCir(*window, rec, &row, false, tables, courbes);
    EXPECT_EQ(rec.CirConformite.TypeSelCC, 2);
    EXPECT_FALSE(courbes);
    EXPECT_FALSE(rec.CirConformite.Selec_Magn);
    EXPECT_NE(rec.DataResult.Selectivite.text(), "1");
}

TEST_F(SelectivityTables, SettingsOutsideTheRowLeaveItToTheCurves)
{
    LoadSel({{10, 20, 25}});
    TRecCir rec = Breaker();
    rec.DataForc.INSUR = 32;   // the row holds for the 40 A rating
    rec.DataForc.INCC = 630;   // and 100/40 = 2.5 > 1000/630: the ratio does not hold either
    LecteurCourbesSelectivite() = [](TProjectDocument&, const TRecCir&) { return TLimitesCourbes{}; };
    bool tables = false, courbes = false;
    EvalueSelectiviteCir(*window, rec, &row, false, tables, courbes);
    EXPECT_TRUE(courbes);
    EXPECT_FALSE(tables);
    EXPECT_EQ(rec.CirConformite.TypeSelCC, 3) << "no chart: not determined, never the table's total";

    // The magnetic settings as far apart as the ratings: the row still holds.
    TRecCir reglee = Breaker();
    reglee.DataForc.INSUR = 32;
    reglee.DataForc.INCC = 320;
    EvalueSelectiviteCir(*window, reglee, &row, false, tables, courbes);
    EXPECT_FALSE(courbes);
    EXPECT_EQ(reglee.DataResult.Selectivite.text(), "1");
}

TEST_F(SelectivityTables, AnUpstreamBelowItsRatingTakesTheRowOfItsSetting)
{
    up().INSurA = 80;
    TRecCir rec = Breaker();
    // The maker's row for an 80 A setting (code 11) answers, without warning.
    LoadSel({{10, 20, 8}, {11, 20, 5}}, {{10, 63, 13}, {10, 80, 11}});
    TResTableSel r = SelectiviteTableCoord(*window, rec, row, 0, 20.1);
    EXPECT_EQ(r.Code, 1);
    EXPECT_NEAR(r.Limite, 5000, 1e-6);
    EXPECT_FALSE(r.VerifierReglageAmont);
    EXPECT_EQ(Messages("Vérifier que le réglage du disjoncteur amont"), 0);
    // Without a row for the setting, the rating's answer comes with the warning.
    shown.clear();
    LoadSel({{10, 20, 8}}, {{10, 63, 13}});
    r = SelectiviteTableCoord(*window, rec, row, 0, 20.1);
    EXPECT_EQ(r.Code, 1);
    EXPECT_NEAR(r.Limite, 8000, 1e-6);
    EXPECT_TRUE(r.VerifierReglageAmont);
    EXPECT_EQ(Messages("Vérifier que le réglage du disjoncteur amont"), 1);
    // The reinforced coordination the choice found takes precedence.
    can().WithCoordSelRenf = true;
    can().LimFilSelRenfCir = 12;
    r = SelectiviteTableCoord(*window, rec, row, 0, 20.1);
    EXPECT_EQ(r.Code, 1);
    EXPECT_NEAR(r.Limite, 12000, 1e-6);
    can().WithCoordSelRenf = false;
}

TEST_F(SelectivityTables, TheTablesOfAnotherUpstreamNeverAnswer)
{
    // Tables left by an earlier circuit: the step forgets them when the
    // circuit's device file has none behind this upstream device.
    LoadSel({{10, 20, 25}});
    ASSERT_TRUE(TablesSelectiviteUtilisables(*window));
    LecteurCourbesSelectivite() = [](TProjectDocument&, const TRecCir&) { return TLimitesCourbes{}; };
    TRecCir rec = Breaker();
    CalculSelectiviteAmonts(*window, rec, &row);
    EXPECT_FALSE(TablesSelectiviteUtilisables(*window));
    EXPECT_NE(rec.DataResult.Selectivite.text(), "1");
    EXPECT_EQ(rec.CirConformite.TypeSelCC, 3);
}

// Within a run the tables of the same devices are loaded once: the lists are
// then as a loading outside any run leaves them, for the same devices again,
// after another upstream device's loading came between, and in the next run
// after something else emptied them.
TEST_F(SelectivityTables, TheTablesOfTheSameDevicesAreLoadedOnceARunAsTheyWouldBeEveryTime)
{
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(dir.path() + QLatin1Char('/'));
    WriteTable(dir.filePath("dz380.sel"), {{10, 20, 25}});
    WriteTable(dir.filePath("dz380.sbs"), {{10, 80, 11}});
    TRecCir rec = Breaker();
    rec.CtrlX1.FicConst.setText("dz.dug");
    up().UnCir = 400;
    TListSelec& sel = CoordLists(can()).ListSelec;
    const auto state = [&] {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(sel.Trouvee())
            .arg(sel.TablesDiscordantes())
            .arg(sel.Count())
            .arg(sel.Name())
            .arg(CoordLists(can()).FListSubSelec.Count());
    };
    // The state a loading outside any run leaves, for each upstream file.
    const QStringList upstream{"dz.dug", "ab.dug", "dz.dug", "dz.dug", "", "dz.dug"};
    QStringList expected;
    for (const QString& f : upstream) {
        up().FicProtA = f;
        ChargeTablesSelectivite(*window, rec, *window->FAmont);
        expected << state();
    }
    ASSERT_TRUE(expected[0].startsWith("1 0 1 ")) << expected[0].toStdString();
    ASSERT_NE(expected[1], expected[0]);
    for (int run = 0; run < 2; ++run) {
        const platform::DiskLookupScope scope;
        for (int i = 0; i < upstream.size(); ++i) {
            up().FicProtA = upstream[i];
            ChargeTablesSelectivite(*window, rec, *window->FAmont);
            EXPECT_EQ(state(), expected[i]) << run << " " << i;
            EXPECT_EQ(sel.LimSel(10, 20), upstream[i] == "dz.dug" ? 25 : 0) << run << " " << i;
        }
        // Emptied between two runs: the next run loads them again.
        sel.Clear();
        CoordLists(can()).FListSubSelec.Clear();
    }
    // A changed option or circuit within the run loads again as well.
    {
        const platform::DiskLookupScope scope;
        up().FicProtA = "dz.dug";
        ChargeTablesSelectivite(*window, rec, *window->FAmont);
        EXPECT_EQ(state(), expected[0]);
        TRecCir other = rec;
        other.CtrlX1.FicConst.setText("ab.dug");
        ChargeTablesSelectivite(*window, other, *window->FAmont);
        EXPECT_EQ(state(), expected[1]) << "another maker's device below";
        ChargeTablesSelectivite(*window, rec, *window->FAmont);
        EXPECT_EQ(state(), expected[0]);
    }
    Folders().SetRepBase(saved);
}

TEST_F(SelectivityTables, FusesByTheirRatings)
{
    const struct {
        uint8_t up, down;
        float inUp, inDown;
        uint8_t cc, thermal;
    } rows[] = {
        {7, 7, 100, 63, 1, 1},  // gG 100 over gG 63: the table (ratio 1.59)
        {7, 7, 100, 80, 2, 2},  // 1.25: not selective
        {7, 7, 32, 20, 1, 1},   // 1.6
        {7, 9, 100, 63, 1, 3},  // the downstream relay: thermal not determined
        {7, 16, 100, 50, 3, 3}, // gG 100 over aM 50: r = 2 < 2.5, not in the table
        {7, 16, 100, 32, 1, 3},
        {16, 7, 63, 50, 1, 3},  // aM 63 over gG 50: the table
        {16, 16, 63, 40, 1, 3},
        {7, 1, 100, 10, 3, 3},  // a breaker downstream: not by ratings
    };
    for (const auto& r : rows) {
        up().ProtA = r.up;
        up().INCCA = r.inUp;
        TRecCir rec = Breaker();
        rec.DataSais.ProtBase = r.down;
        rec.DataForc.INCC = r.inDown;
        SelectiviteFusibles(*window, rec);
        EXPECT_EQ(rec.CirConformite.TypeSelCC, r.cc) << int(r.up) << "/" << int(r.down) << " " << r.inDown;
        EXPECT_EQ(rec.CtrlX1.SelTherm, r.thermal) << int(r.up) << "/" << int(r.down) << " " << r.inDown;
    }
    // Two devices in parallel upstream count together: 2 × gG 50 over gG 63.
    up().ProtA = 7;
    up().INCCA = 50;
    up().NbreMinProtParalA = 2;
    TRecCir rec = Breaker();
    rec.DataSais.ProtBase = 7;
    rec.DataForc.INCC = 63;
    SelectiviteFusibles(*window, rec);
    EXPECT_EQ(rec.CirConformite.TypeSelCC, 1);
}

TEST_F(SelectivityTables, AFuseUnderAFuseIsDecidedWithoutTheChart)
{
    up().ProtA = 7;
    up().INCCA = 100;
    up().INSurA = 100;
    int readings = 0;
    LecteurCourbesSelectivite() = [&](TProjectDocument&, const TRecCir&) {
        ++readings;
        return TLimitesCourbes{};
    };
    TRecCir rec = Breaker();
    rec.DataSais.ProtBase = 7;
    rec.DataForc.INSUR = 63;
    rec.DataForc.INCC = 63;
    bool tables = false, courbes = false;
    EvalueSelectiviteCir(*window, rec, nullptr, true, tables, courbes);
    EXPECT_EQ(readings, 0);
    EXPECT_EQ(rec.CirConformite.TypeSelCC, 1);
    EXPECT_EQ(rec.DataResult.Selectivite.text(), "1");
    // An upstream behind a voltage ratio goes to the chart.
    up().KUA = 1.5;
    TRecCir autre = rec;
    EvalueSelectiviteCir(*window, autre, nullptr, true, tables, courbes);
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(autre.CirConformite.TypeSelCC, 3);
}


// The short-circuit setting of the circuit's breaker on each upstream side,
// on the shipped moulded-case catalogue.
class SelectivitySides : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
        fer().Amont = TTRec::from(TnBoard("TD1", ""));
        for (auto* side : {&window->FAmont, &window->FAmontS}) {
            *side = std::make_unique<TCAmont>();
            (*side)->FSchemaA = 3;
            (*side)->FData.ProtA = 1;
            (*side)->FData.INSurA = 630;
            (*side)->FData.CalibreA = 630;
            (*side)->FData.INCCA = 6300;
        }
        can().ProtFictiveCir = 1;
        // The device files' slots, as the protection choice leaves them.
        can().DtaCons = std::make_shared<TDtaCons>();
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        LecteurCourbesSelectivite() = &LitLimitesCourbes;
        CalcFixture::TearDown();
    }
    // DZE250 (electronic, short-time pick-up 1.5 to 10 × Ir) set at Ir 200 A and 2500 A.
    TRecCir Breaker()
    {
        TRecCir rec = MultiCoreCircuit("C1", "TD1", 95);
        rec.DataSais.ProtBase = 1;
        rec.DataSais.ModeCir = 2;
        rec.DataSais.Longueur = 50;
        rec.DataSais.NbRecept = 1;
        rec.CtrlX1.FicConst.setText("DiziBoitiers.dug");
        rec.DataForc.RefInterne.setText("DZE250");
        rec.DataForc.ProtCalibre = 250;
        rec.DataForc.INSUR = 200;
        rec.DataForc.INCC = 2500;
        rec.DataResult.ICCMaxAm = 10;
        rec.DataResult.ICCMaxAv = 5;
        return rec;
    }
    QString saved;
};

TEST_F(SelectivitySides, AnAutomaticBreakerIsSetAgainForEachSideAForcedOneNever)
{
    // The chart reads selective on both sides: the backup side is evaluated too.
    LecteurCourbesSelectivite() = [](TProjectDocument&, const TRecCir&) {
        TLimitesCourbes l;
        l.Lues = true;
        l.LimTh = l.LimCC = 0;
        return l;
    };
    const struct {
        bool forced;
        float incc; // A after the step
    } rows[] = {
        {false, 300}, // the lowest step, 1.5 × Ir, fitted below both upstream thresholds
        {true, 2500}, // a forced device keeps its setting
    };
    for (const auto& r : rows) {
        TRecCir rec = Breaker();
        rec.DataForc.ProtecForce = r.forced;
        CalculSelectiviteAmonts(*window, rec, nullptr);
        EXPECT_FLOAT_EQ(rec.DataForc.INCC, r.incc) << r.forced;
        EXPECT_EQ(rec.DataSais.ModeCir, 2);
    }
    // A breaker its device file does not hold keeps the chosen setting, never 0.
    TRecCir absent = Breaker();
    absent.DataForc.RefInterne.setText("INCONNU");
    CalculSelectiviteAmonts(*window, absent, nullptr);
    EXPECT_FLOAT_EQ(absent.DataForc.INCC, 2500);
}

} // namespace
} // namespace fer::calctest
