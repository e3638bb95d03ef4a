// The format of a manufacturer file, its short-time-delay flags, the clearing
// of a chosen device and the manufacturers' codes.
#include "catalogues/dta_cons.h"
#include "protection/device_files.h"
#include "protection/manufacturer_file.h"
#include "calculation/c_amont.h"
#include "document/rec_can.h"
#include "records/rec_cir.h"
#include "records/device_records.h"
#include "device_file_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

namespace {

// A breaker whose first seven pole arrangements and least residual current
// make a file without a format in its header one of format 0; else 2.
TTypDIS FirstRecord(bool formatZero)
{
    TTypDIS d{};
    d.RefInterne.setText("DZC40");
    d.Technologie = 2;
    d.Calibre = 40;
    for (int i = 1; i <= 7; ++i)
        d.Poles.set(i, Bool8{std::uint8_t(formatZero || i != 3 ? 1 : 0)});
    d.IrDiff_Min = 1;
    return d;
}

bool WriteBreakers(const fer::testing::DeviceFolder& dir, const QString& name, std::int16_t format, bool formatZero)
{
    TEnTeteDis h = fer::testing::DeviceHeader(name.mid(name.lastIndexOf('.')).toLower());
    h.FormatType = format;
    return WriteCatalogueFile(dir.Path() + name, h, fer::testing::RecordBytes(std::vector<TTypDIS>{FirstRecord(formatZero)}));
}

} // namespace

// A format asked for again answers as the file asked afresh: for the same
// file, kind and mode, and again after the file was read anew.
TEST(ManufacturerFile, AFormatAskedAgainIsTheFilesFormat)
{
    fer::testing::DeviceFolder dir;
    ASSERT_TRUE(WriteBreakers(dir, "mod.dmi", 0, false));
    ASSERT_TRUE(WriteBreakers(dir, "all.dmi", 0, true));
    ASSERT_TRUE(WriteBreakers(dir, "gen.dug", 4, false));
    TDtaCons dta;
    TProtFiles pf;
    pf.DtaCons = &dta;
    pf.RepBase = dir.Path();
    struct Step {
        const char* what;
        std::function<void()> before;
        const char* file;
        int kind;
        std::uint8_t mode;
        std::int32_t format;
    };
    const std::vector<Step> steps{
        {"first asking", [] {}, "mod.dmi", 2, 0, 2},
        {"asked again", [] {}, "mod.dmi", 2, 0, 2},
        {"another mode that answers alike", [] {}, "mod.dmi", 2, 1, 2},
        {"mode 3", [] {}, "mod.dmi", 2, 3, 1},
        {"back to mode 0", [] {}, "mod.dmi", 2, 0, 2},
        {"another kind of the same slot", [] {}, "mod.dmi", 3, 0, 2},
        {"a kind that is no breaker", [] {}, "mod.dmi", 7, 0, 1},
        {"another file", [] {}, "all.dmi", 2, 0, 0},
        {"the first file again", [] {}, "mod.dmi", 2, 0, 2},
        {"the file rewritten and read again",
         [&] {
             ASSERT_TRUE(WriteBreakers(dir, "mod.dmi", 0, true));
             dta.Pdj.Fic.clear();
             ASSERT_EQ(ChargeFicConstCount(pf, "mod.dmi", 2), 1);
         },
         "mod.dmi", 2, 0, 0},
        {"a format in the header", [] {}, "gen.dug", 1, 0, 4},
        {"a missing file", [] {}, "none.dmi", 2, 0, 0},
    };
    TFileFormatAsked asked;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        EXPECT_EQ(asked.Of(pf, step.file, step.kind, step.mode), step.format);
        EXPECT_EQ(GetFormatFicConst(pf, step.file, step.kind, step.mode), step.format);
    }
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
