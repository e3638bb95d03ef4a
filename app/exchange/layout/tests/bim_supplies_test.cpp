// The rules that bring a project's supply into line with a BIM export's, the
// main board a new backup supply gets, the upstream data read for supplies
// fed by another board, and how many times a SPAC use counts its current.
#include "exchange/layout/bim_supplies.h"
#include "exchange/layout/layout_import_run.h"
#include "exchange/layout/layout_source.h"
#include "exchange/layout/tests/bim_tables_fake.h"
#include "platform/jet/jet_tables.h"

#include <QVariant>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The starting record of the update cases. The memset must come before the fields are set, or it
// would wipe them; it also leaves ARecalculer at 0, so a recalculation seen later was asked for by
// the update.
TRecSource Supply()
{
    TRecSource r;
    std::memset(&r, 0, sizeof r);
    r.Repere.setText(QStringLiteral("SRC1"));
    r.NameNorme.setText(QStringLiteral("NFC15100"));
    r.PSource = 630;
    r.Schema = 3;
    r.UTransfo = 400;
    r.NatSource = 1;
    r.NatureAlim = TContenu(2);
    r.LiaisonTrTGBT = TLiaison(1);
    r.PoseG.setText(QStringLiteral("13"));
    r.LTRTGBT = 5;
    r.AmeLiaison = 1;
    r.TypKanTr.setText(QStringLiteral("U1000R2V"));
    // A code, not hertz: the cases below pair 1 with 50 Hz, 2 with 60 Hz and 3 with 0 Hz.
    r.Frequence = 1;
    r.NbSources = r.NbSourceMin = r.NbSourceMax = 1;
    r.GUID.setText(QStringLiteral("{G1}"));
    return r;
}

// The export's view of the same supply: applying it changes nothing.
TSourceBim SameAs(const TRecSource& r)
{
    // Built from the record itself so that each case differs only by its own change. A field that
    // UpdateSupplyRecord starts to compare must be set here too, or its default could count as a
    // change in the other cases.
    TSourceBim b;
    b.SrcRepere = r.Repere.text();
    b.NameNorme = r.NameNorme.text();
    b.SrcPuissance = r.PSource;
    b.SrcSchema = r.Schema;
    b.SrcUTransfo = r.UTransfo;
    b.SrcNature = r.NatSource;
    b.SrcCabContenu = int(r.NatureAlim);
    b.SrcLiaisonTrTGBT = int(r.LiaisonTrTGBT);
    b.SrcModePose = r.PoseG.text();
    b.SrcLTRTGBT = r.LTRTGBT;
    b.SrcAmeLiaison = r.AmeLiaison;
    b.SrcFicherCable = r.TypKanTr.text();
    b.SrcFrequence = 50;
    b.SrcGUID_ = r.GUID.text();
    b.SrcNbSrcMin = b.SrcNbSrcMax = b.SrcNbSrcActives = 1;
    return b;
}

// The cable family rule given to the update: core 2 appends " alu", another core leaves the family
// alone. This makes the expected "U1000R2V alu" depend on nothing but this line.
QString Metal(const QString& family, uint8_t ame) { return family + (ame == 2 ? QStringLiteral(" alu") : QString()); }

} // namespace

TEST(BimSupplies, EachFieldIsTakenOnlyWhenGivenAndDifferent)
{
    struct Case {
        const char* name;
        std::function<void(TSourceBim&)> change;
        bool changed, recalculate;
        std::function<bool(const TRecSource&)> check;
    };
    // Each row gives the edit made to the matching export, the expected return value, the expected
    // recalculation flag and a check of the record. Nature 9 shows that a refused field doesn't
    // block the others: the nature stays 1 while the voltage goes from 400 to 410, so the update
    // still reports a change. Counts of 0 also report a change, although the record ends with the
    // 1s it began with.
    const std::vector<Case> cases = {
        {"nothing", [](TSourceBim&) {}, false, false, [](const TRecSource& r) { return r.PSource == 630; }},
        {"a reference differing in case only", [](TSourceBim& b) { b.SrcRepere = "src1"; }, false, false,
         [](const TRecSource& r) { return r.Repere.text() == "SRC1"; }},
        {"power", [](TSourceBim& b) { b.SrcPuissance = 800; }, true, true,
         [](const TRecSource& r) { return r.PSource == 800; }},
        {"no power given", [](TSourceBim& b) { b.SrcPuissance = 0; }, false, false,
         [](const TRecSource& r) { return r.PSource == 630; }},
        {"earthing system 5 is none", [](TSourceBim& b) { b.SrcSchema = 5; }, false, false,
         [](const TRecSource& r) { return r.Schema == 3; }},
        // Natures 9 and 10 (arrivals) are no supply natures: the rest still applies.
        {"nature 9", [](TSourceBim& b) { b.SrcNature = 9; b.SrcUTransfo = 410; }, true, true,
         [](const TRecSource& r) { return r.NatSource == 1 && r.UTransfo == 410; }},
        {"nature 4", [](TSourceBim& b) { b.SrcNature = 4; }, true, true,
         [](const TRecSource& r) { return r.NatSource == 4; }},
        {"installation method cut to 3", [](TSourceBim& b) { b.SrcModePose = "E13X"; }, true, true,
         [](const TRecSource& r) { return r.PoseG.text() == "E13"; }},
        {"aluminium core: the family follows", [](TSourceBim& b) { b.SrcAmeLiaison = 2; }, true, true,
         [](const TRecSource& r) { return r.AmeLiaison == 2 && r.TypKanTr.text() == "U1000R2V alu"; }},
        {"60 Hz", [](TSourceBim& b) { b.SrcFrequence = 60; }, true, true,
         [](const TRecSource& r) { return r.Frequence == 2; }},
        {"0 Hz", [](TSourceBim& b) { b.SrcFrequence = 0; }, true, true,
         [](const TRecSource& r) { return r.Frequence == 3; }},
        {"counts raised to 1", [](TSourceBim& b) { b.SrcNbSrcActives = b.SrcNbSrcMin = b.SrcNbSrcMax = 0; }, true,
         true, [](const TRecSource& r) { return r.NbSources == 1 && r.NbSourceMin == 1 && r.NbSourceMax == 1; }},
        {"two parallel sources", [](TSourceBim& b) { b.SrcNbSrcMax = b.SrcNbSrcActives = 2; }, true, true,
         [](const TRecSource& r) { return r.NbSources == 2 && r.NbSourceMax == 2; }},
        // A new GUID alone rewrites the supply without a recalculation.
        {"GUID only", [](TSourceBim& b) { b.SrcGUID_ = "{G2}"; }, true, false,
         [](const TRecSource& r) { return r.GUID.text() == "{G2}"; }},
    };
    for (const Case& c : cases) {
        // A new record for each case, since the update writes into it and a change carried over
        // would spoil the next comparison.
        TRecSource rec = Supply();
        TSourceBim bim = SameAs(rec);
        c.change(bim);
        EXPECT_EQ(UpdateSupplyRecord(bim, rec, Metal), c.changed) << c.name;
        EXPECT_EQ(bool(rec.ARecalculer), c.recalculate) << c.name;
        EXPECT_TRUE(c.check(rec)) << c.name;
    }
}

TEST(BimSupplies, ANewBackupSupplyGetsItsOwnMainBoardWhenItCannotShareTheNormalOne)
{
    struct Case {
        const char* name;
        int contenu, schema, voltage;
        const char* repereTGBT;
        const char* board;
    };
    // The normal supply has contents 2, system 3, 400 V and board TGBT. With all three equal, the
    // backup keeps its own board name in capitals (tgbt2 gives TGBT2). A different voltage gives
    // TGBTS only when the name is empty or is the normal board's, whatever its case. Different
    // conductors give TGBTS even when the export names another board, TGBT2.
    const Case cases[] = {
        {"same everything, same board", 2, 3, 400, "TGBT", "TGBT"},
        {"same everything, own board", 2, 3, 400, "tgbt2", "TGBT2"},
        {"other voltage, same board", 2, 3, 410, "tgbt", "TGBTS"},
        {"other voltage, no board", 2, 3, 410, "", "TGBTS"},
        {"other voltage, own board", 2, 3, 410, "TGBT2", "TGBT2"},
        {"other conductors", 1, 3, 400, "TGBT2", "TGBTS"},
        {"other earthing system", 2, 1, 400, "TGBT", "TGBTS"},
    };
    TSourceBim n;
    n.SrcCabContenu = 2;
    n.SrcSchema = 3;
    n.SrcUTransfo = 400;
    n.RepereTGBT = "TGBT";
    for (const Case& c : cases) {
        TSourceBim s;
        s.SrcCabContenu = c.contenu;
        s.SrcSchema = c.schema;
        s.SrcUTransfo = c.voltage;
        s.RepereTGBT = QString::fromLatin1(c.repereTGBT);
        EXPECT_EQ(BackupMainBoardName(n, s), QString::fromLatin1(c.board)) << c.name;
    }
}

namespace {

using layout_tests::TBimTables;

} // namespace

TEST(BimSupplies, TheUpstreamDataOfASupplyFedByAnotherBoard)
{
    TBimTables t;
    // Two of the three counts are text that is no number, which exercises the fallbacks: the
    // minimum becomes 1, the maximum is read as 3 and the active count takes that 3.
    t.Add("Source", {"SrcRepere", "SrcNormale", "SrcNature", "RepereTGBT", "NBSourceActMin", "NBSourceActMax", "NBSources"},
          {{"S1", qint64(1), qint64(4), "TGBT", "x", "3", "y"}});
    // Both rows name the same board, so only SrcNormale tells them apart. The backup row holds 9.0
    // throughout, which makes a value taken from the wrong row show at once.
    t.Add("SourceRX", {"SrcNormale", "RepereTGBT", "R1PhPh", "XPh", "RPECumule", "DeltaU", "ULMaxi"},
          {{qint64(1), "TGBT", 2.5, 7.25, 1.5, 0.4, qint64(2)}, {qint64(0), "TGBT", 9.0, 9.0, 9.0, 9.0, qint64(1)}});
    // Only a backup row: the normal side has nothing to find, which the last expectation of this
    // test relies on.
    t.Add("SourceIk", {"SrcNormale", "RepereTGBT", "Ik2Ik3Max", "IsCalcCC"},
          {{qint64(0), "TGBT", 12.5, qint64(1)}});
    TLayoutSource source;
    source.OpenTables(t, QString());
    const std::optional<TSourceBim> s1 = source.Supply("S1");
    // Stops the test here, because the optional is dereferenced just below.
    ASSERT_TRUE(s1);
    // Unreadable counts: 1 for the minimum, then each the one before it.
    EXPECT_EQ(s1->SrcNbSrcMin, 1);
    EXPECT_EQ(s1->SrcNbSrcMax, 3);
    EXPECT_EQ(s1->SrcNbSrcActives, 3);

    TSourceBim bim = *s1;
    // The Source table above has no columns for these three, so they are set by hand; the voltage,
    // contents and earthing checks below read them back.
    bim.SrcCabContenu = 2;
    bim.SrcSchema = 3;
    bim.SrcUTransfo = 400;
    const TRecupDonTab rxN = source.SupplyRX(true, bim, "NFC15100-LONG-NAME");
    // The mode follows the side asked for: 1 for the normal supply, 3 for the backup one.
    EXPECT_EQ(rxN.ModeTab, 1);
    EXPECT_FLOAT_EQ(rxN.R1PhPh_N, 2.5f);
    EXPECT_FLOAT_EQ(rxN.XPh_N, 7.25f);
    // The other side's field must stay at zero, since one record type carries both sides.
    EXPECT_FLOAT_EQ(rxN.R1PhPh_S, 0.0f);
    EXPECT_FLOAT_EQ(rxN.RPECumuleN, 1.5f);
    EXPECT_FLOAT_EQ(rxN.DeltaU_N, 0.4f);
    EXPECT_EQ(rxN.ULMaxi, 2);
    // Both voltages come from the supply's SrcUTransfo, not from the SourceRX row, which has no
    // voltage column.
    EXPECT_EQ(rxN.UsTab, 400);
    EXPECT_EQ(rxN.U0Tab, 400);
    EXPECT_EQ(int(rxN.ContenuTab), 2);
    EXPECT_EQ(rxN.TabNeutre, 3);
    // The name is cut to 12 characters: "NFC15100-" takes nine and "LON" the last three.
    EXPECT_EQ(rxN.NameNormeSrc.text(), "NFC15100-LON");
    // The backup row goes into the backup side.
    const TRecupDonTab rxS = source.SupplyRX(false, bim, QString());
    EXPECT_EQ(rxS.ModeTab, 3);
    EXPECT_FLOAT_EQ(rxS.R1PhPh_S, 9.0f);
    EXPECT_FLOAT_EQ(rxS.R1PhPh_N, 0.0f);
    // No row for another board: zeros, the supply's own voltage kept.
    bim.RepereTGBT = "TD1";
    const TRecupDonTab none = source.SupplyRX(true, bim, QString());
    EXPECT_FLOAT_EQ(none.R1PhPh_N, 0.0f);
    EXPECT_EQ(none.UsTab, 400);

    // Back to the board the tables know; with TD1 left in place the short-circuit row would not be
    // found.
    bim.RepereTGBT = "TGBT";
    const TRecupDonTabIk ikS = source.SupplyIk(false, bim, "N1");
    EXPECT_FLOAT_EQ(ikS.Ik2Ik3Max, 12.5f);
    EXPECT_TRUE(bool(ikS.IsCalcCC));
    EXPECT_EQ(ikS.NameNormeSrc.text(), "N1");
    // No normal row exists in SourceIk, so the result is zero rather than the backup row's 12.5.
    EXPECT_FLOAT_EQ(source.SupplyIk(true, bim, QString()).Ik2Ik3Max, 0.0f);
}

TEST(SpacUses, APhaseFactorOfTheUseOnItsCircuit)
{
    const double r3 = std::sqrt(3.0);
    struct Case {
        int use, circuit;
        double factor;
    };
    // The factor depends on the pair, not on the use alone: use 5 counts once on circuit 1 and
    // three times on circuit 5, and use 6 goes from 1 on circuit 7 to the square root of 3 on
    // circuit 8. The last row holds pairs that count once, among them use 0.
    const Case cases[] = {
        {1, 1, 3},  {2, 10, 3}, {7, 5, 3},            // three-phase uses
        {5, 1, 1},  {6, 7, 1},  {5, 5, 3}, {6, 8, r3}, // phase and neutral
        {8, 3, r3}, {9, 9, 3},  {8, 5, 1},            // two-phase
        {10, 1, 1}, {0, 1, 1},  {5, 10, 1},
    };
    // The cases hold int and are cast only for the call, so a failure prints numbers; a uint8_t
    // would be streamed as a character.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SpacPhaseFactor(uint8_t(c.use), uint8_t(c.circuit)), c.factor)
            << c.use << " on " << c.circuit;
}
