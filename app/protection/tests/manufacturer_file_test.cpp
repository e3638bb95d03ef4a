// The format of a manufacturer file, its short-time-delay flags, the clearing
// of a chosen device and the manufacturers' codes.
#include "catalogues/dta_cons.h"
#include "protection/device_files.h"
#include "protection/manufacturer_file.h"
#include "calculation/c_amont.h"
#include "document/rec_can.h"
#include "records/rec_cir.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(ManufacturerFile, FuseKindsAndOutOfCatalogueDevicesAreFormatOne)
{
    TDtaCons dta;
    TProtFiles pf;
    pf.DtaCons = &dta;
    EXPECT_EQ(GetFormatFicConst(pf, "x.fsb", 7, 0), 1);
    EXPECT_EQ(GetFormatFicConst(pf, "x.dmi", 2, 3), 1);
    EXPECT_EQ(GetFormatFicConst(pf, "x.dmi", 2, 0), 0); // no catalogue list: not found
}

TEST(ManufacturerFile, SelectivityFlags)
{
    struct Case {
        bool formatOne;
        int mode, kind;
        bool delayShown;
        TSelectivityFlags in;
        bool retarde, shown;
        int tempo;
    } cases[] = {
        {false, 0, 2, true, {100, true, true}, false, false, 100}, // modular, other format: cleared, hidden
        {false, 0, 5, true, {0, false, true}, true, false, 0},     // motor breaker: set
        {true, 0, 2, true, {0, false, false}, false, true, 0},     // format 1: the box follows the field
        {true, 0, 7, true, {50, true, true}, false, false, 0},     // a fuse on a sheet: nothing
        {true, 1, 7, true, {50, true, true}, true, true, 50},      // ... in the calculation it keeps it
        {true, 1, 6, true, {50, true, true}, false, true, 50},     // kind 6 is not a delayed kind
        {false, 1, 11, false, {0, false, true}, true, false, 0},
        {false, 1, 10, false, {0, true, true}, false, false, 0},
        {true, 2, 1, true, {80, true, true}, false, false, 0},
        {true, 1, 1, true, {0, true, false}, false, true, 0}, // a flag without delay or box is cleared first
    };
    for (const Case& c : cases) {
        TSelectivityFlags f = c.in;
        InitFlagsSelectivite(c.formatOne, c.mode, c.kind, c.delayShown, f);
        EXPECT_EQ(f.IsCCRetarde, c.retarde) << c.mode << " " << c.kind;
        EXPECT_EQ(f.RequiredBoxShown, c.shown) << c.mode << " " << c.kind;
        EXPECT_EQ(f.Tempo, c.tempo) << c.mode << " " << c.kind;
    }
}

TEST(ManufacturerFile, ClearingTheChoice)
{
    TProtChoice forced{2, "DZC50", 50, 500, 50};
    ClearChoixProt(2, true, forced);
    EXPECT_EQ(forced.ModeChoixProt, 0);
    EXPECT_TRUE(forced.RefInterne.isEmpty());
    EXPECT_EQ(forced.Calibre, 50);
    EXPECT_EQ(forced.InSurch, 50);
    TProtChoice free{2, "DZC50", 50, 500, 50};
    ClearChoixProt(2, false, free);
    EXPECT_EQ(free.Calibre, 0);
    EXPECT_EQ(free.InSurch, 0);
    EXPECT_EQ(free.INCC, 500);
    TProtChoice sw{1, "DZI63", 63, 63, 63};
    ClearChoixProt(11, true, sw);
    EXPECT_EQ(sw.Calibre, 63);
    EXPECT_EQ(sw.INCC, 0);
    EXPECT_EQ(sw.InSurch, 0);
}

TEST(ManufacturerFile, Codes)
{
    EXPECT_EQ(GetCodeConstructeur(1), "ABB");
    EXPECT_EQ(GetCodeConstructeur(14), "FEZ");
    for (int n : {0, 2, 4, 10, 15, -1})
        EXPECT_TRUE(GetCodeConstructeur(n).isEmpty()) << n;
}

TEST(MajDonneesKana, ACircuitWithoutProtectionTakesTheUpstreamDevice)
{
    TCAmont amont;
    amont.FData.INCCA = 800;
    amont.FData.PolProtA = 4;
    amont.FData.ProtUCA = 3;
    amont.FData.IrDiffA = 30;
    amont.FData.TpDiffA = 0;
    amont.FData.ProtCCA = 2;
    amont.FData.UnCir = 400;
    amont.FData.UnProtA = 230;
    amont.FData.KDeclFusA = 0.9f;
    amont.FDataDisjA.RefInterne.setText("DZC40");
    TRecCan can;
    TRecCir cir{};
    cir.DataSais.ProtBase = 15;
    MajDonneesKana(can, &amont, cir);
    EXPECT_EQ(can.ProtFictiveCir, 2);
    EXPECT_EQ(can.UnProtCir, 230);
    EXPECT_EQ(can.INCCX, 800);
    EXPECT_EQ(cir.CtrlX1.ProtNeutre, 4);
    EXPECT_EQ(cir.CtrlX1.zzIrDiff, 30);
    EXPECT_EQ(cir.DataForc.RefInterne.text(), "DZC40");
    EXPECT_FLOAT_EQ(cir.KDeclFus, 0.9f);
    // A circuit with its own device keeps its data.
    TRecCir own{};
    own.DataSais.ProtBase = 1;
    MajDonneesKana(can, &amont, own);
    EXPECT_EQ(can.ProtFictiveCir, 1);
    EXPECT_EQ(can.UnProtCir, 400);
    EXPECT_TRUE(own.DataForc.RefInterne.text().isEmpty());
}
